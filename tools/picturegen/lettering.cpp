// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lettering.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Lettering {

// Turns text into painter paths, straight or along an arc, and finds the size at which text fits a
// box. loadFonts has to run first, since font looks families up in the application's font
// database. fitSize and lines measure the outlines of the glyphs rather than their advances, so
// side bearings do not push a line off centre. copper joins the steps, handing the path and its
// line boxes on to be filled and carved.
bool loadFonts()
{
    const QString dir = QStringLiteral("/usr/share/fonts/opentype/urw-base35/");
    bool ok = true;
    // The call stands before "&& ok" so that the remaining fonts are still registered after one
    // fails.
    for (const char *name : {"C059-Bold.otf", "C059-Roman.otf", "URWBookman-Demi.otf", "URWBookman-DemiItalic.otf", "P052-Bold.otf"})
        ok = QFontDatabase::addApplicationFont(dir + QLatin1String(name)) >= 0 && ok;
    return ok;
}

QFont font(const QString &family, const QString &style, double pixelSize)
{
    QFont f = QFontDatabase::font(family, style, 12);
    // Replaces the 12 points asked for above. Sizes round to whole pixels, so 29.5 and 30 both
    // give 30.
    f.setPixelSize(std::max(1, int(pixelSize + 0.5)));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

Block lines(const QStringList &text, const QFont &font, const QRectF &box, double lineHeight)
{
    Block block;
    const QFontMetricsF metrics(font);
    for (int i = 0; i < text.size(); ++i) {
        QPainterPath line;
        line.addText(0, 0, font, text[i]);
        const QRectF ink = line.boundingRect();
        const double baseline = i * lineHeight;
        line.translate(-ink.center().x(), baseline);
        block.path.addPath(line);
        block.lineBoxes.append(QRectF(-ink.width() / 2, baseline - metrics.capHeight(), ink.width(),
                                      metrics.capHeight() + metrics.descent() * 0.6));
    }
    // Centre the ink; capital height and the baseline set the vertical middle.
    const double top = -metrics.capHeight();
    const double bottom = (text.size() - 1) * lineHeight;
    const QPointF shift(box.center().x(), box.center().y() - (top + bottom) / 2);
    block.path.translate(shift);
    for (QRectF &r : block.lineBoxes)
        r.translate(shift);
    return block;
}

QPainterPath arc(const QString &word, const QFont &font, const QPointF &centre, double radius)
{
    const QFontMetricsF metrics(font);
    const double length = metrics.horizontalAdvance(word);
    QPainterPath path;
    double along = -length / 2;
    for (const QChar ch : word) {
        const double advance = metrics.horizontalAdvance(ch);
        const double angle = (along + advance / 2) / radius;
        QPainterPath glyph;
        glyph.addText(-advance / 2, 0, font, QString(ch));
        QTransform t;
        // The circle's middle lies one radius below centre, so a glyph at angle 0 sits on centre
        // itself and the others fall away to both sides. With radius 140, angle 0.5 is about 67 to
        // the right and 17 down.
        t.translate(centre.x() + radius * std::sin(angle), centre.y() + radius - radius * std::cos(angle));
        // Applied to the glyph before the translation, so it turns about the middle of its own
        // baseline.
        t.rotateRadians(angle);
        path.addPath(t.map(glyph));
        along += advance;
    }
    return path;
}

double fitSize(const QStringList &text, const QString &family, const QString &style,
               const QSizeF &box, double lineFactor, double largest)
{
    // Tries sizes downward in half pixels and takes the first that fits. If none does, the result
    // is 6, which may still overflow the box.
    for (double size = largest; size > 6; size -= 0.5) {
        const QFont f = font(family, style, size);
        double widest = 0;
        for (const QString &line : text) {
            QPainterPath p;
            p.addText(0, 0, f, line);
            widest = std::max(widest, p.boundingRect().width());
        }
        const QFontMetricsF m(f);
        const double tall = m.capHeight() + (text.size() - 1) * size * lineFactor + m.descent();
        if (widest <= box.width() && tall <= box.height())
            return size;
    }
    return 6;
}

QImage copper(const QStringList &text, const QFont &font, QSize size, const QRectF &box,
              double lineHeight, const CarveStyle &style)
{
    const Block block = lines(text, font, box, lineHeight);
    return carve(block.path, size, copperFill(size, block.lineBoxes), style);
}

} // namespace Lettering
