// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "title_bar_layout.h"

#include <QFont>
#include <QString>

class QPainter;

namespace kolvaro {

struct TitleBarLook
{
    bool active = true;
    QString caption;
    QFont font;
    TitleBarLayout::Part pressed = TitleBarLayout::Part::None;
};

// Draws the frame and the bar of `layout` as the desktop's light title bars
// look: neutral grey, the caption centred, round buttons with plain symbols.
// `painter` paints on an image `scale` times the layout's size; every
// straight edge falls on a whole pixel of it.
void paintTitleBar(QPainter &painter, const TitleBarLayout &layout, qreal scale, const TitleBarLook &look);

} // namespace kolvaro
