// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Calls `then` once, with the first window the application shows, as it is
// shown. Call it from a Q_COREAPP_STARTUP_FUNCTION to see the game's window
// when the game makes its application itself.
void whenAWindowIsFirstShown(std::function<void(QWidget &window)> then);
