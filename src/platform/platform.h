// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every platform provides, each in its own folder beside this header:
// free_desktop/ (X11 and Wayland, the title bar's plugin, libcanberra),
// windows/, web/ (the browser, where a page stands for the window manager);
// desktop/ holds what free desktops and Windows share. CMakeLists.txt here is
// the one place that chooses the platform. The layers call these functions
// and parts and never ask which platform they run on.

#include "alert_sound.h"

#include <QMargins>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QFont;
class QWidget;

namespace kolvaro {

class EncodedPicture;
class MainWindow;
struct FontDesign;

// --- What every platform has a way of its own for ---

// The families to ask the toolkit for, in order, for a font of the design.
// Each platform puts first the one it is most likely to have, so that the
// font is found at the first look-up: a family that is not installed costs
// a search through every font before the next is tried. In a page, the
// Liberation faces built in.
QStringList fontFamilies(const FontDesign &design);

// The alert sound of the desktop the game runs on: the sound theme's bell
// through libcanberra, Windows' default beep, a bell made with Web Audio.
// `fallback` rings the windowing system's bell where the desktop cannot play
// its own sound.
std::unique_ptr<AlertSound> makeDesktopAlertSound(std::function<void()> fallback);

// "Konec": ends the game at once, without asking; in a page, the page takes
// Qt's screen away.
void EndProgram();

// --- What a platform adds to the toolkit's own ways ---
// Each platform's folder fills in the two tables below with what it adds; an
// entry it leaves empty is left to the toolkit.

// At the making and showing of the window (kolvaro_window).
struct WindowParts {
    // The icon the window's frame shows, decoded into the window's icon. A
    // page has no frame to show it: the page's own icon, made from the same
    // picture when the game is built, stands for it, and nothing is decoded.
    void (*giveFrameIcon)(QWidget &window, const EncodedPicture &icon) = nullptr;

    // Keeps the top-level `window` at least at its minimum size on window
    // systems that let a program's window be smaller than it asks (Wayland),
    // for as long as the window lives.
    void (*keepLeastSize)(QWidget &window) = nullptr;

    // The window system's own ways of maximising that the toolkit does not
    // count as maximised (X11): has such a state of `window` taken back at
    // once, for as long as the window lives.
    void (*refuseNativeMaximise)(QWidget &window) = nullptr;

    // Makes the native window of the not yet shown `window` now, with the
    // frame it will have. On X11 it asks the window manager for the frame's
    // size, without waiting: the answer comes while the rest of the window is
    // built, and placeCentred() takes it. In a page it takes the frame away.
    void (*prepareFrame)(QWidget &window) = nullptr;

    // The frame the window manager will put around `window`, known before the
    // window is first shown. Left empty where the platform cannot tell.
    QMargins (*expectedFrameMargins)(QWidget &window) = nullptr;

    // Called once the window is shown and its first button given the focus.
    // A window manager activates a shown window in its own time. In a page
    // the toolkit activates the window itself, by an event it queues for its
    // next turn, which comes after the window's first frame: there the
    // activation is taken now, so that the first frame already shows the
    // focused button.
    void (*takeActivationNow)() = nullptr;
};
extern const WindowParts windowParts;

// At the start and the end of the game (kolvaro_app).
struct RunParts {
    // False, with the reason printed, where there is no display to open (only
    // X11 and Wayland can lack one).
    bool (*displayToOpen)() = nullptr;

    // Where the compositor draws no title bars, the toolkit draws one of its
    // own into the window, and Qt's always has a maximise button. On Wayland
    // the game draws its own instead (free_desktop/title_bar/): its caption, a
    // minimise and a close button. Chosen once the toolkit has started and
    // before the first window, only where the toolkit runs on Wayland with
    // the very Wayland client the plugin was built against; otherwise the
    // toolkit keeps its own.
    void (*chooseOwnTitleBar)() = nullptr;

    // The caption is drawn in `font`, one the window already draws with, so
    // that no other font is loaded for it.
    void (*setTitleBarFont)(const QFont &font) = nullptr;

    // Where the window is one picture in a page, which the page's screen
    // readers cannot read, the outcome of each click goes into the page's
    // notice line, read out as it changes.
    void (*noticeClicksInPage)(MainWindow &window) = nullptr;

    // The page keeps its loading line until the window's first frame is
    // drawn, and then shows it: told so once, by the "kolvaro-drawn" event.
    void (*tellPageWhenFirstDrawn)(MainWindow &window) = nullptr;

    // Workarounds of the toolkit, each beside its platform's code.

    // Called once the toolkit has started, before the window is made. Qt
    // 6.4's Wayland client counts a window with a late frame callback as
    // hidden: free_desktop/wayland_client_workarounds.cpp.
    void (*workAroundLateFrameCallbacks)() = nullptr;

    // Called once the window is gone, before the toolkit closes its
    // connection to the window system. Qt 6.4's Wayland client can hang in
    // closing it: free_desktop/wayland_client_workarounds.cpp.
    void (*workAroundHangAtDisconnect)() = nullptr;
};
extern const RunParts runParts;

// Calls the platform's `part` where it has one.
template <typename Part, typename... Arguments>
void whereGiven(Part part, Arguments &&...arguments)
{
    if (part)
        part(std::forward<Arguments>(arguments)...);
}

} // namespace kolvaro
