// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace kolvaro {

// Has every picture of `window`, a top-level widget, drawn again where its
// screen's pixels change size, for as long as the window lives.
void watchScale(QWidget &window);

} // namespace kolvaro
