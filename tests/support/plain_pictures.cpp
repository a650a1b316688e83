// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_pictures.h"

#include "roster.h"

#include <QPainter>

#include <stdexcept>

namespace kolvaro::testing {

namespace {

// Paints a temporary folder of PNG files for a window under test: a gradient background, an icon
// and one picture for each distinct file name in the roster. The constructor writes them and notes
// a colour per file, which colourOf looks up later. The folder is deleted with the object, so the
// object must outlive the reading of its pictures.
QString fileName(std::string_view file)
{
    return QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

QImage plain(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Transparent in the given half, the colour in the other.
QImage halfTransparent(QSize size, const QColor &colour, Qt::Edge transparentHalf)
{
    QImage image = plain(size, colour);
    QPainter painter(&image);
    // With the default mode, painting a transparent colour would leave the picture as it was;
    // Source replaces the pixels.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int half = size.width() / 2;
    const int left = transparentHalf == Qt::LeftEdge ? 0 : half;
    // An odd middle column is cleared for either edge: at width 61, columns 0 to 30 or 30 to 60.
    painter.fillRect(left, 0, size.width() - half, size.height(), Qt::transparent);
    return image;
}

} // namespace

PlainPictures::PlainPictures()
{
    if (!m_folder.isValid())
        throw std::runtime_error("no temporary folder for the test pictures");

    QImage background(550, 380, QImage::Format_RGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixelColor(x, y, backgroundAt({x, y}));
    write(fileName(windowDesign.backgroundPicture), background);
    write(fileName(windowDesign.icon), plain({32, 32}, Qt::darkCyan));

    int hue = 0;
    for (const ElementDesign &design : roster) {
        const QString file = fileName(design.picture);
        // Elements may share a file: the first in the roster decides its size and colour.
        if (file.isEmpty() || m_colours.contains(file))
            continue;
        const QColor colour = QColor::fromHsv(hue, 255, 220);
        // The 20th picture gets hue 323; a 23rd would get 374, beyond the 359 that fromHsv
        // accepts.
        hue += 17; // 20 pictures, all of them told apart
        m_colours.insert(file, colour);

        // Natural pictures are the element's size; the others are scaled to it.
        const QSize size = design.drawing == Drawing::Natural ? QSize(design.width, design.height) : QSize(60, 40);
        if (design.kind == Kind::Button && design.element != Element::AboutButton)
            write(file, plain(size, Qt::transparent));
        else if (design.element == Element::RulesHeading)
            write(file, halfTransparent(size, colour, Qt::LeftEdge));
        else if (design.element == Element::TaskPicture49)
            write(file, halfTransparent(size, colour, Qt::RightEdge));
        else
            write(file, plain(size, colour));
    }
}

QColor PlainPictures::colourOf(Element picture) const
{
    return m_colours.value(fileName(designOf(picture).picture));
}

QColor PlainPictures::backgroundAt(QPoint point)
{
    // Whole-number arithmetic, multiplied before dividing to keep the steps: (275, 190) gives red
    // 140, green 125.
    return QColor(40 + point.x() * 200 / 550, 200 - point.y() * 150 / 380, 150);
}

void PlainPictures::write(const QString &file, const QImage &image)
{
    if (!image.save(m_folder.filePath(file), "PNG"))
        throw std::runtime_error("cannot write a test picture");
}

} // namespace kolvaro::testing
