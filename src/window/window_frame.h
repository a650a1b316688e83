// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace kolvaro {

// Moves the not yet shown `window` so that, frame and all, it sits in the
// middle of its screen's available area: the frame is the one the platform
// expects (expectedFrameMargins() in platform.h).
void placeCentred(QWidget &window);

} // namespace kolvaro
