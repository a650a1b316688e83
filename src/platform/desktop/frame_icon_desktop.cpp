// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_parts.h"

#include "picture_library.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace kolvaro::desktop {

void giveFrameIcon(QWidget &window, const EncodedPicture &icon)
{
    // Decoded straight into the icon, which keeps it.
    window.setWindowIcon(QIcon(QPixmap::fromImage(icon.decode())));
}

} // namespace kolvaro::desktop
