// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;

namespace kolvaro {

// Where the compositor draws no title bars, the toolkit draws one of its own
// into the window, and Qt's always has a maximise button. On Wayland the game
// draws its own instead: its caption, a minimise and a close button, nothing
// more. The bar is a plugin of the toolkit's Wayland client in a folder of
// the game's own, named to the toolkit only on Wayland, so that nothing of it
// is loaded elsewhere. Elsewhere these do nothing: title_bar_wayland.cpp,
// title_bar_none.cpp.

// Chooses the game's own title bar, once the toolkit has started and before
// the first window, where the toolkit runs on Wayland with the very Wayland
// client the game's plugin was built against; otherwise, or without the
// plugin, the toolkit keeps its own.
void chooseOwnTitleBar();

// The caption is drawn in `font`, one the window already draws with, so that
// no other font is loaded for it.
void setTitleBarFont(const QFont &font);

} // namespace kolvaro
