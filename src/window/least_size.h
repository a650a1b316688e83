// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace kolvaro {

// Keeps the top-level `window` at least at its minimum size on window systems
// that let a program's window be smaller than it asks, for as long as the
// window lives. Each in a file of its own: least_size_wayland.cpp,
// least_size_none.cpp.
void keepLeastSize(QWidget &window);

} // namespace kolvaro
