// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace kolvaro {

class EncodedPicture;

// What a window manager does for the window, and what stands for it in a
// page, which has none. Each in a file of its own: window_manager_desktop.cpp,
// window_manager_web.cpp.

// The icon the window's frame shows, decoded into the window's icon. A page
// has no frame to show it: the page's own icon, made from the same picture
// when the game is built, stands for it, and nothing is decoded here.
void giveFrameIcon(QWidget &window, const EncodedPicture &icon);

// Called once the window is shown and its first button given the focus.
// A window manager activates a shown window in its own time. In a page the
// toolkit activates the window itself, by an event it queues for its next
// turn, which comes after the window's first frame: there the activation is
// taken now, so that the first frame already shows the focused button.
void takeActivationNow();

} // namespace kolvaro
