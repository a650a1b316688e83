#pragma once

#include <QImage>
#include <QSize>

namespace kolvaro {

// A picture that is only ever drawn scaled is kept in three bytes a pixel,
// not four, where it has no alpha.
QImage keptForScaling(QImage image);

// The picture smoothly scaled to `pixels`, from either form: exactly the
// pixels that scaling the picture as decoded gives.
QImage smoothlyScaled(const QImage &picture, QSize pixels);

} // namespace kolvaro
