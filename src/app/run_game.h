// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace kolvaro {

class AlertSound;
class MainWindow;
class PictureLibrary;
class RandomSource;

// The game's window, which screen readers read as a sighted player sees it.
// Throws PictureError where a picture cannot be decoded.
std::unique_ptr<MainWindow> makeGameWindow(PictureLibrary &pictures);

// Binds the three commands to the window's buttons.
void bindCommands(MainWindow &window, RandomSource &random, AlertSound &alert);

// Shows the window centred on its screen, with the focus on "Hra".
void showCentred(MainWindow &window);

// The whole run of the game, from the first line to the exit status.
int runGame(char *programPath);

// The same with the pictures taken from `pictures`: tests hand it damaged ones.
int runGame(char *programPath, PictureLibrary pictures);

} // namespace kolvaro
