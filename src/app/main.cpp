// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_game.h"

int main(int, char *argv[])
{
    return kolvaro::runGame(argv[0]);
}
