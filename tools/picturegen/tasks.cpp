#include "tasks.h"

#include "figure.h"
#include "lettering.h"

#include <QLinearGradient>
#include <QPainter>

namespace Tasks {

QImage picture(int number, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(252, 226, 190));
    sky.setColorAt(1, QColor(238, 160, 120));
    p.fillRect(image.rect(), sky);
    p.setFont(Lettering::font(QStringLiteral("C059"), QStringLiteral("Bold"), 22));
    p.drawText(image.rect(), Qt::AlignCenter, QString::number(number));
    return image;
}

} // namespace Tasks
