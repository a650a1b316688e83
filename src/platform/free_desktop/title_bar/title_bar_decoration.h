// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "title_bar_layout.h"

#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>

namespace kolvaro {

// The game's own title bar and frame on Wayland, drawn into the window's
// surface by the toolkit's Wayland client: a drag on the bar moves the
// window, a drag on an edge or a corner resizes it, and the two buttons
// minimise and close it. A double click does nothing.
class TitleBarDecoration : public QtWaylandClient::QWaylandAbstractDecoration
{
public:
    QMargins margins(MarginsType which = Full) const override;
    bool handleMouse(QtWaylandClient::QWaylandInputDevice *inputDevice, const QPointF &local, const QPointF &global,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
    bool handleTouch(QtWaylandClient::QWaylandInputDevice *inputDevice, const QPointF &local, const QPointF &global,
                     QEventPoint::State state, Qt::KeyboardModifiers modifiers) override;

protected:
    void paint(QPaintDevice *device) override;

private:
    TitleBarLayout layout() const;
    void press(QtWaylandClient::QWaylandInputDevice *inputDevice, TitleBarLayout::Part part,
               const QPointF &local, Qt::MouseButtons buttons);
    void release(TitleBarLayout::Part part);
    void showCursorFor(const QPointF &local, TitleBarLayout::Part part);
    void setPressed(TitleBarLayout::Part part);
    void redraw();

    TitleBarLayout::Part m_pressed = TitleBarLayout::Part::None;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
    // The look last painted.
    bool m_paintedActive = false;
    TitleBarLayout::Part m_paintedPressed = TitleBarLayout::Part::None;
};

} // namespace kolvaro
