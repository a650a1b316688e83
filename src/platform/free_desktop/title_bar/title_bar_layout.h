// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace kolvaro {

// Where each part of the game's own title bar and frame lies on the window's
// surface, in the toolkit's logical pixels: a thin border round the window
// and across the top the bar, with the minimise and close buttons at its
// right. A drag within a few pixels of the window's edge resizes it.
//
// The frame casts no shadow outside the window, where a drag could resize it
// as the desktop's own windows do: Qt 6.4's Wayland client grows a window
// with such margins by their size each time it leaves the maximised state.
// A shadow can come once no Qt the game builds with is 6.4 (Debian 12).
struct TitleBarLayout
{
    static constexpr int resizeReach = 4;
    static constexpr int border = 1;
    static constexpr int barHeight = 38; // its top border and its bottom line included
    static constexpr int buttonSize = 24;
    static constexpr int buttonGap = 8;
    static constexpr int cornerRadius = 8;

    // The frame around the window's contents.
    static QMargins margins();

    enum class Part { None, Bar, Minimise, Close, Edge };

    explicit TitleBarLayout(QSize surface);

    QRect window() const;  // the whole window: border, bar and contents
    QRect bar() const;     // under the top border, over the bar's bottom line
    QRect minimise() const;
    QRect close() const;
    QRect caption() const; // where the caption is centred: the bar less the buttons on both sides

    Part partAt(QPointF point) const;
    // The edges a drag at `point` resizes (on a Part::Edge).
    Qt::Edges edgesAt(QPointF point) const;

private:
    QSize m_surface;
};

} // namespace kolvaro
