// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of Kolvaro: wood, lettering, the seven, the task
// illustrations and the icons. Same input, same pictures, every run.

#include "indexed.h"
#include "lettering.h"
#include "numeral.h"
#include "tasks.h"
#include "wood.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

// Runs as a command line tool that fills two folders, one with the game's pictures and one with
// icons. main checks the arguments and fonts, creates the folders and then calls the make
// functions one after another. Those build images through the wood, lettering, numeral and task
// code and save them as JPEG, GIF, ICO or PNG. Results of the writes pass through check, which
// records a failure in a shared flag that decides the exit code.
constexpr int TransparentIndex = 8;
// Stored in the palette's transparent entry of the GIFs. toIndexed also measures colours against
// it, so changing it changes which ones are pulled toward Rim.
const QRgb FieldGrey = qRgb(128, 128, 128);
const QColor Rim(44, 18, 6);

// Once set it stays set; main reads it after the last picture.
bool failed = false;

// Reports a failure but lets the run go on, so one run names each picture that could not be
// written.
void check(bool ok, const QString &name)
{
    if (!ok) {
        std::fprintf(stderr, "picturegen: cannot write %s\n", qPrintable(name));
        failed = true;
    }
}

// JPEG has no transparency, so the picture is brought to an opaque format before writing.
void saveJpeg(const QImage &image, const QDir &dir, const QString &name)
{
    QImageWriter writer(dir.filePath(name), "jpeg");
    writer.setQuality(92);
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(false);
    check(writer.write(image.convertToFormat(QImage::Format_RGB32)), name);
}

void saveGif(const QImage &lettering, const QDir &dir, const QString &name)
{
    check(writeGif(toIndexed(lettering, Rim, TransparentIndex, FieldGrey), dir.filePath(name)), name);
}

CarveStyle textStyle(double pixelSize)
{
    CarveStyle s;
    s.outline = std::clamp(pixelSize / 16.0, 0.9, 2.2);
    s.bevel = std::clamp(pixelSize / 14.0, 0.8, 2.6);
    const double drop = std::clamp(pixelSize / 14.0, 1.0, 3.0);
    s.shadow = {drop, drop};
    return s;
}

// Returns the carved picture; saveGif does the indexing. For text of several lines, lineFactor
// should equal the one given to fitSize, or the spacing differs from what was measured.
QImage textGif(const QStringList &text, const QString &family, const QString &style, double pixelSize,
               QSize size, const QRectF &box, double lineFactor = 1.2)
{
    return Lettering::copper(text, Lettering::font(family, style, pixelSize), size, box,
                             pixelSize * lineFactor, textStyle(pixelSize));
}

void makeWood(const QDir &dir)
{
    saveJpeg(Wood::burl(QSize(550, 380), 11, Wood::background()), dir, QStringLiteral("background.jpg"));
    saveJpeg(Wood::buttonFace(QSize(139, 89), 21), dir, QStringLiteral("button.jpg"));
    saveJpeg(Wood::buttonFace(QSize(120, 47), 23), dir, QStringLiteral("about-button.jpg"));
    saveJpeg(Wood::framedPanel(QSize(287, 246), 12, 31), dir, QStringLiteral("rules-backdrop.jpg"));
    // Calmer and darker than the other panels: the about texts and the small
    // credit line sit on it and must stay easy to read.
    WoodTone calm = Wood::panel();
    // The tone starts as a copy of the panel's, so fields not set here keep the panel's values.
    calm.contrast = 0.4;
    calm.brightness = -0.13;
    calm.eyeDensity = 0.4;
    QImage about = Wood::burl(QSize(363, 249), 41, calm);
    // Works on the picture in place, so it has to come before the save.
    Wood::bevel(about, 3, 0.5, false);
    saveJpeg(about, dir, QStringLiteral("about-backdrop.jpg"));
}

void makeTitle(const QDir &dir)
{
    const QSize size(150, 118);
    const QFont big = Lettering::font(QStringLiteral("URW Bookman"), QStringLiteral("Demi"), 36);
    // The point is the top of the arc: the middle of the word has its baseline at y = 50 and the
    // ends hang lower.
    QPainterPath path = Lettering::arc(QStringLiteral("Kolvaro"), big, QPointF(73, 50), 140);
    const QFont small = Lettering::font(QStringLiteral("C059"), QStringLiteral("Bold"), 22);
    const Lettering::Block tagline = Lettering::lines({QStringLiteral("hra pro dva")}, small,
                                                       QRectF(0, 70, 132, 36), 22); // clear of the rules panel, which covers x >= 136 below y = 80
    CarveStyle style;
    style.outline = 1.6;
    style.bevel = 2.4;
    style.shadow = {2.5, 2.5};
    style.extrude = 1.5;
    // The fill has the size of the whole picture, not of the word, so wood and path share the same
    // coordinates.
    const QImage fill = Wood::burl(size, 57, Wood::carving(), 0.5);
    QImage word = carve(path, size, fill, style);
    const QImage line = carve(tagline.path, size, copperFill(size, tagline.lineBoxes), textStyle(22));
    {
        // The painter lives in its own block so that painting on word has ended before saveGif
        // reads it.
        QPainter p(&word);
        p.drawImage(0, 0, line);
    }
    saveGif(word, dir, QStringLiteral("title.gif"));
}

void makeSeven(const QDir &dir)
{
    CarveStyle style;
    style.outline = 2.0;
    style.bevel = 6.0;
    style.depth = 1.0;
    style.shadow = {4, 4};
    style.extrude = 5;
    saveGif(Numeral::carvedSeven(QSize(141, 144), QRectF(22, 10, 98, 120), style), dir,
            QStringLiteral("seven.gif"));

    // Outline and depth carry over from the larger seven; only bevel, shadow and extrusion shrink
    // with the picture.
    CarveStyle iconStyle = style;
    iconStyle.bevel = 4.5;
    iconStyle.shadow = {3, 3};
    iconStyle.extrude = 4;
    const QImage icon = Numeral::carvedSeven(QSize(106, 109), QRectF(16, 6, 74, 94), iconStyle);
    // Black in the transparent entry matters here: an icon's masked pixels are combined with the
    // background by XOR, and only black leaves it unchanged.
    check(writeIco(toIndexed(icon, Rim, 0, qRgb(0, 0, 0)), dir.filePath(QStringLiteral("kolvaro.ico"))),
          QStringLiteral("kolvaro.ico"));
}

void makeTexts(const QDir &dir)
{
    const QString body = QStringLiteral("P052"), bold = QStringLiteral("Bold");
    const QString display = QStringLiteral("URW Bookman"), demi = QStringLiteral("Demi");

    // With a single line the line factor has no effect, as fitSize multiplies it by the number of
    // further lines, here 0.
    const double heading = Lettering::fitSize({QStringLiteral("Pravidla:")}, display, demi, QSizeF(184, 46), 1, 44);
    saveGif(textGif({QStringLiteral("Pravidla:")}, display, demi, heading, QSize(221, 71), QRectF(26, 14, 184, 48)),
            dir, QStringLiteral("rules-heading.gif"));

    const QStringList rules1 = {QStringLiteral("Padne-li v kterémkoli"), QStringLiteral("okénku sedmička"),
                                QStringLiteral("nebo její násobek,")};
    const QStringList rules2 = {QStringLiteral("obrázek ti ukáže,"), QStringLiteral("co udělat partnerovi.")};
    // Both halves of the rules take the smaller of the two fitting sizes, so they look like one
    // text although they are separate pictures.
    const double rules = std::min(Lettering::fitSize(rules1, body, bold, QSizeF(349, 110), 1.2, 30),
                                  Lettering::fitSize(rules2, body, bold, QSizeF(215, 72), 1.2, 30));
    saveGif(textGif(rules1, body, bold, rules, QSize(359, 118), QRectF(4, 3, 351, 112)), dir,
            QStringLiteral("rules-text-1.gif"));
    saveGif(textGif(rules2, body, bold, rules, QSize(223, 79), QRectF(3, 3, 217, 73)), dir,
            QStringLiteral("rules-text-2.gif"));

    const QStringList note1 = {QStringLiteral("Kolvaro je hra pro dva."), QStringLiteral("Stiskni Hra a nech čísla"),
                               QStringLiteral("rozhodnout, co přijde.")};
    const QStringList note2 = {QStringLiteral("Buďte k sobě něžní,"), QStringLiteral("smějte se a hrajte spolu."),
                               QStringLiteral("Ať vás hra baví!")};
    // The notes are set tighter than the rules. The same 1.15 goes to fitSize and textGif; at 20
    // pixels it puts baselines 23 apart.
    const double notes = std::min(Lettering::fitSize(note1, body, bold, QSizeF(336, 82), 1.15, 26),
                                  Lettering::fitSize(note2, body, bold, QSizeF(312, 80), 1.15, 26));
    saveGif(textGif(note1, body, bold, notes, QSize(346, 97), QRectF(4, 1, 338, 82), 1.15), dir,
            QStringLiteral("about-note-1.gif"));
    saveGif(textGif(note2, body, bold, notes, QSize(322, 95), QRectF(4, 13, 314, 80), 1.15), dir,
            QStringLiteral("about-note-2.gif"));

    const QStringList credit = {QStringLiteral("Kolvaro 1.00 · © 2026")};
    const double creditSize = Lettering::fitSize(credit, body, bold, QSizeF(183, 26), 1, 18);
    saveGif(textGif(credit, body, bold, creditSize, QSize(191, 32), QRectF(3, 2, 185, 27)), dir,
            QStringLiteral("credit.gif"));
}

void makeTasks(const QDir &dir)
{
    // Yields seven pictures, task-7.jpg to task-49.jpg, one for each multiple of seven in that
    // range.
    for (int n = 7; n <= 49; n += 7)
        saveJpeg(Tasks::picture(n, QSize(364, 243)), dir, QStringLiteral("task-%1.jpg").arg(n));
}

void makeIcons(const QDir &dir)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sub = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        // Saving an image does not create folders, so the path must exist first. The single
        // argument fills both places: 48 gives hicolor/48x48/apps.
        dir.mkpath(sub);
        const QString name = sub + QStringLiteral("/cz.kolvaro.Kolvaro.png");
        // The seven is requested anew for each size instead of scaling one picture down.
        check(Numeral::iconSeven(size).convertToFormat(QImage::Format_ARGB32).save(dir.filePath(name), "png"), name);
    }
}

// The browser's installed app: its icons at the sizes a phone asks for, and
// a maskable one whose seven sits on the page's purple inside the circle a
// launcher may cut out of it.
void makeWebIcons(const QDir &dir)
{
    dir.mkpath(QStringLiteral("web"));
    for (int size : {192, 512}) {
        const QString name = QStringLiteral("web/kolvaro-%1.png").arg(size);
        check(Numeral::iconSeven(size).convertToFormat(QImage::Format_ARGB32).save(dir.filePath(name), "png"), name);
    }
    constexpr int size = 512;
    // Multiplying before dividing keeps the integer arithmetic useful: 1536 / 5 gives 307, and the
    // margin below becomes (512 - 307) / 2 = 102.
    constexpr int inner = size * 3 / 5;
    QImage maskable(size, size, QImage::Format_ARGB32);
    // Covers the whole square with an opaque colour before the seven is drawn, so no transparent
    // corner remains.
    maskable.fill(QColor(64, 0, 64));
    QPainter painter(&maskable);
    painter.drawImage((size - inner) / 2, (size - inner) / 2, Numeral::iconSeven(inner));
    // Painting must be finished before the image is saved.
    painter.end();
    const QString name = QStringLiteral("web/kolvaro-maskable-512.png");
    check(maskable.save(dir.filePath(name), "png"), name);
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts and text need the application object, so it is created before anything else.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("pictures"), QStringLiteral("Folder for the game's pictures."));
    parser.addPositionalArgument(QStringLiteral("icons"), QStringLiteral("Folder for the desktop and web app icons."));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // showHelp ends the process with code 1, so the indexing of args below finds exactly two
    // entries.
    if (args.size() != 2)
        parser.showHelp(1);

    // Stops before a folder is made, since Qt would otherwise substitute other fonts and the
    // measured sizes would change.
    if (!Lettering::loadFonts()) {
        std::fprintf(stderr, "picturegen: the URW base 35 fonts are missing\n");
        return 1;
    }
    QDir pictures(args[0]);
    QDir icons(args[1]);
    // Creates the folder itself together with missing parents; an existing one is fine.
    pictures.mkpath(QStringLiteral("."));
    icons.mkpath(QStringLiteral("."));

    makeWood(pictures);
    makeTitle(pictures);
    makeSeven(pictures);
    makeTexts(pictures);
    makeTasks(pictures);
    makeIcons(icons);
    makeWebIcons(icons);
    // A nonzero code lets a calling build notice that at least one picture is missing.
    return failed ? 1 : 0;
}
