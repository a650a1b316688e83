#pragma once

class QFont;

namespace kolvaro {

// Where the compositor draws no title bars, the toolkit draws one of its own
// into the window, and Qt's always has a maximise button. On Wayland the game
// draws its own instead: its caption, a minimise and a close button, nothing
// more. Elsewhere these do nothing: title_bar_wayland.cpp, title_bar_none.cpp.

// Chooses the game's own title bar for this program, before the toolkit
// starts, where the toolkit that runs is the one the game was built against;
// otherwise the toolkit keeps its own.
void chooseOwnTitleBar();

// The caption is drawn in `font`, one the window already draws with, so that
// no other font is loaded for it.
void setTitleBarFont(const QFont &font);

} // namespace kolvaro
