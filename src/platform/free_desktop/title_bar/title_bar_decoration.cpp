// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "title_bar_decoration.h"

#include "title_bar_painter.h"
#include "title_bar_plugin_names.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace kolvaro {

namespace {

using Part = TitleBarLayout::Part;

// The font the game has given for the caption, or the toolkit's.
QFont captionFont()
{
    return qvariant_cast<QFont>(qGuiApp->property(title_bar_plugin::captionFontProperty));
}

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool left = edges & Qt::LeftEdge, right = edges & Qt::RightEdge;
    const bool top = edges & Qt::TopEdge, bottom = edges & Qt::BottomEdge;
    if ((left && top) || (right && bottom))
        return Qt::SizeFDiagCursor;
    if ((right && top) || (left && bottom))
        return Qt::SizeBDiagCursor;
    if (left || right)
        return Qt::SizeHorCursor;
    if (top || bottom)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

} // namespace

QMargins TitleBarDecoration::margins(MarginsType which) const
{
    return which == ShadowsOnly ? QMargins() : TitleBarLayout::margins();
}

TitleBarLayout TitleBarDecoration::layout() const
{
    return TitleBarLayout(window()->size().grownBy(margins()));
}

void TitleBarDecoration::paint(QPaintDevice *device)
{
    const qreal scale = device->devicePixelRatioF();
    const QSize surface(qRound(device->width() / scale), qRound(device->height() / scale));
    TitleBarLook look;
    look.active = window()->handle() && window()->handle()->isActive();
    look.caption = window()->title();
    look.font = captionFont();
    look.pressed = m_pressed;
    QPainter painter(device);
    paintTitleBar(painter, TitleBarLayout(surface), scale, look);
    // Qt 6.8 can lose a changed look: painted into the buffer on screen, it is
    // not carried into the new buffer the next frame takes, which then shows
    // the look before (a bar left inactive when the window is activated just
    // after its first frame). Painted once more, it lands in that buffer too.
    // Can go once no supported Qt is 6.8.
    if (look.active != m_paintedActive || look.pressed != m_paintedPressed) {
        m_paintedActive = look.active;
        m_paintedPressed = look.pressed;
        QMetaObject::invokeMethod(this, [this] { redraw(); }, Qt::QueuedConnection);
    }
}

bool TitleBarDecoration::handleMouse(QtWaylandClient::QWaylandInputDevice *inputDevice, const QPointF &local,
                                     const QPointF &, Qt::MouseButtons buttons, Qt::KeyboardModifiers)
{
    const Part part = layout().partAt(local);
    showCursorFor(local, part);
    if (isLeftClicked(buttons) && part != Part::None)
        press(inputDevice, part, local, buttons);
    else if (isLeftReleased(buttons))
        release(part);
    else if (isRightClicked(buttons) && part == Part::Bar)
        showWindowMenu(inputDevice);
    setMouseButtons(buttons);
    return part != Part::None;
}

bool TitleBarDecoration::handleTouch(QtWaylandClient::QWaylandInputDevice *inputDevice, const QPointF &local,
                                     const QPointF &, QEventPoint::State state, Qt::KeyboardModifiers)
{
    const Part part = layout().partAt(local);
    if (part == Part::None || state != QEventPoint::Pressed)
        return false;
    // A touch acts at once: there is no pointer to follow to its release.
    setMouseButtons(Qt::NoButton);
    press(inputDevice, part, local, Qt::LeftButton);
    release(part);
    setMouseButtons(Qt::NoButton);
    return true;
}

void TitleBarDecoration::press(QtWaylandClient::QWaylandInputDevice *inputDevice, Part part, const QPointF &local,
                               Qt::MouseButtons buttons)
{
    switch (part) {
    case Part::Edge:
        startResize(inputDevice, layout().edgesAt(local), buttons);
        break;
    case Part::Bar:
        startMove(inputDevice, buttons);
        break;
    case Part::Minimise:
    case Part::Close:
        setPressed(part);
        break;
    case Part::None:
        break;
    }
}

// A button acts when the press that began on it ends on it.
void TitleBarDecoration::release(Part part)
{
    const Part pressed = m_pressed;
    setPressed(Part::None);
    if (part != pressed)
        return;
    QWindow *target = window();
    if (part == Part::Minimise)
        target->setWindowState(Qt::WindowMinimized);
    else if (part == Part::Close)
        // As when the compositor asks; after the toolkit is done with this event.
        QMetaObject::invokeMethod(target, [target] { target->close(); }, Qt::QueuedConnection);
}

void TitleBarDecoration::showCursorFor(const QPointF &local, Part part)
{
    const Qt::CursorShape shape = part == Part::Edge ? cursorFor(layout().edgesAt(local)) : Qt::ArrowCursor;
    if (shape == m_cursor)
        return;
    m_cursor = shape;
    window()->setCursor(shape);
}

void TitleBarDecoration::setPressed(Part part)
{
    if (part == m_pressed)
        return;
    m_pressed = part;
    redraw();
}

void TitleBarDecoration::redraw()
{
    update();
    window()->requestUpdate();
}

} // namespace kolvaro
