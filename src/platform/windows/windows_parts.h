// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

class QWidget;

// What Windows adds to the toolkit's own ways: a frame known before the
// window shows.
namespace kolvaro::windows {

void prepareFrame(QWidget &window);
QMargins expectedFrameMargins(QWidget &window);

} // namespace kolvaro::windows
