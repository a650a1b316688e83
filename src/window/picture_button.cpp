// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_button.h"

#include <QPainter>

namespace kolvaro {

namespace {

const QColor outline(0, 0, 0, 170);
const QColor highlight(255, 255, 255, 130);
const QColor shade(0, 0, 0, 100);
const QColor engraving(255, 255, 255, 110);

// Raised while up, sunken while held down: the edge of a carved block.
void drawBevel(QPainter &painter, const QRect &area, bool down)
{
    painter.setPen(outline);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    const QRect inner = area.adjusted(1, 1, -2, -2);
    painter.setPen(down ? shade : highlight);
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    if (!down) {
        painter.setPen(shade);
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
    }
}

// A dotted line inside the edge, as desktop buttons show the keyboard focus.
void drawFocus(QPainter &painter, const QRect &area, const QColor &colour)
{
    QPen dots(colour, 0);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.drawRect(area.adjusted(3, 3, -4, -4));
}

} // namespace

PictureButton::PictureButton(const QString &caption, const QImage &face, const QColor &backColour,
                             QWidget *parent)
    : QPushButton(caption, parent)
    , m_face(face)
    , m_backColour(backColour)
{
    setAttribute(Qt::WA_Hover);
}

// Scaled once for the button's size and the screen's pixels, when first
// drawn, and again only when either changes.
const QPixmap &PictureButton::scaledFace()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_scaledFace.isNull() || m_scaledFace.devicePixelRatio() != ratio || m_scaledFace.size() != pixels) {
        m_scaledFace = QPixmap::fromImage(m_face.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaledFace.setDevicePixelRatio(ratio);
    }
    return m_scaledFace;
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    const bool down = isDown();
    // Held down, the face and its caption sink one pixel towards the bottom right.
    const QPoint sink = down ? QPoint(1, 1) : QPoint();

    painter.fillRect(area, m_backColour);
    painter.drawPixmap(sink, scaledFace());
    if (down)
        painter.fillRect(area, QColor(0, 0, 0, 40));
    else if (underMouse())
        painter.fillRect(area, QColor(255, 255, 255, 28));
    drawBevel(painter, area, down);

    // The caption is cut into the face: a light edge below the letters.
    const QRect captionArea = area.translated(sink);
    painter.setFont(font());
    painter.setPen(engraving);
    painter.drawText(captionArea.translated(0, 1), Qt::AlignCenter, text());
    const QColor captionColour = palette().color(QPalette::ButtonText);
    painter.setPen(captionColour);
    painter.drawText(captionArea, Qt::AlignCenter, text());

    if (hasFocus())
        drawFocus(painter, area, captionColour);
}

} // namespace kolvaro
