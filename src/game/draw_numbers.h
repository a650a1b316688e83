// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kolvaro {

class AlertSound;
class ElementState;
class RandomSource;

inline constexpr int drawRange = 50;     // a draw gives 0 .. drawRange - 1
inline constexpr int taskMultiple = 7;   // every positive multiple of it has a task

// One press of "Hra": clear the last draw and the about panel, fill the three
// number boxes, then reveal the task of every multiple of seven that came up,
// with one alert each, smallest multiple first.
void DrawNumbers(ElementState &elements, RandomSource &random, AlertSound &alert);

} // namespace kolvaro
