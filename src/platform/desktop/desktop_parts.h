// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace kolvaro {
class EncodedPicture;
}

// What free desktops and Windows both add to the toolkit's own ways.
namespace kolvaro::desktop {

void giveFrameIcon(QWidget &window, const EncodedPicture &icon);

} // namespace kolvaro::desktop
