// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game and its title bar plugin, built apart, both know each other by.
namespace kolvaro::title_bar_plugin {

// The key the toolkit's Wayland client chooses the game's title bar by
// (also in title_bar_plugin.json.in).
inline constexpr char key[] = "kolvaro";

// The field of the plugin's metadata that names the version of the Wayland
// client it was built against (also in title_bar_plugin.json.in).
inline constexpr char waylandClientField[] = "WaylandClient";

// The application's property that holds the caption's font.
inline constexpr char captionFontProperty[] = "kolvaroTitleBarCaptionFont";

} // namespace kolvaro::title_bar_plugin
