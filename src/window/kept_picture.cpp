#include "kept_picture.h"

namespace kolvaro {

QImage keptForScaling(QImage image)
{
    if (image.format() == QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB888);
    return image;
}

QImage smoothlyScaled(const QImage &picture, QSize pixels)
{
    // The toolkit's smooth scaling of three-byte pixels rounds a little
    // differently: those are widened back to four bytes first.
    const QImage source = picture.format() == QImage::Format_RGB888
        ? picture.convertToFormat(QImage::Format_RGB32)
        : picture;
    return source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace kolvaro
