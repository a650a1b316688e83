// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

class QFont;
class QWidget;

// What free desktops add to the toolkit's own ways (the parts of platform.h):
// X11 and Wayland, each only where the toolkit runs on it.
namespace kolvaro::free_desktop {

void keepLeastSize(QWidget &window); // Wayland
void refuseNativeMaximise(QWidget &window); // X11
void prepareFrame(QWidget &window); // X11
QMargins expectedFrameMargins(QWidget &window); // X11

bool displayToOpen();
void chooseOwnTitleBar(); // Wayland
void setTitleBarFont(const QFont &font);
void workAroundLateFrameCallbacks(); // Wayland
void workAroundHangAtDisconnect(); // Wayland

} // namespace kolvaro::free_desktop
