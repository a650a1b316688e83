// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "roster.h"

class QWidget;

namespace kolvaro {

class PictureLibrary;

// Makes the element of `design` in `parent`, in its place and with its look.
// Its picture, if any, is decoded now, so that a broken one stops the game
// before its window opens: throws PictureError where it cannot be decoded.
QWidget *makeElement(const ElementDesign &design, PictureLibrary &pictures, QWidget *parent);

} // namespace kolvaro
