// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace Tasks {

// The illustration for a multiple of seven (7, 14, ..., 49), caption included.
QImage picture(int number, QSize size);

} // namespace Tasks
