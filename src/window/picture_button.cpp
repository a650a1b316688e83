#include "picture_button.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace kolvaro {

PictureButton::PictureButton(const QString &caption, const QImage &face, const QColor &backColour,
                             QWidget *parent)
    : QPushButton(caption, parent)
    , m_face(face)
    , m_backColour(backColour)
{
}

void PictureButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    // Scaled once for the button's size, not at every repaint.
    const qreal ratio = devicePixelRatioF();
    m_scaledFace = QPixmap::fromImage(m_face.scaled(size() * ratio, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation));
    m_scaledFace.setDevicePixelRatio(ratio);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect face = rect();
    const bool down = isDown() || isChecked();

    painter.fillRect(face, m_backColour);
    painter.drawPixmap(face.topLeft(), m_scaledFace);

    // A raised bevel, sunk while the button is held down.
    const QColor light(255, 255, 255, 110);
    const QColor dark(0, 0, 0, 150);
    painter.setPen(down ? dark : light);
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(down ? light : dark);
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());

    QRect captionArea = face;
    if (down)
        captionArea.translate(1, 1);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(captionArea, Qt::AlignCenter, text());

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = face.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace kolvaro
