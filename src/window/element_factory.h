#pragma once

#include "roster.h"

#include <QColor>
#include <QPixmap>

class QImage;
class QWidget;

namespace kolvaro {

class PictureLibrary;

// Makes the element of `design` in `parent`, in its place and with its look.
// Its picture, if any, is decoded now, so that a broken one stops the game
// before its window opens: throws PictureError where it cannot be decoded.
QWidget *makeElement(const ElementDesign &design, PictureLibrary &pictures, QWidget *parent);

QColor toColour(Rgb rgb);

// Scaled once, smoothly, to the screen's pixels: also a natural picture on a high-DPI screen.
QPixmap scaledPicture(const QImage &image, QSize size, qreal ratio);

} // namespace kolvaro
