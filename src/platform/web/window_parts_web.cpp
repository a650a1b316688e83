// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"
#include "web_parts.h"

namespace kolvaro {

// A page has no frame, and so no frame icon or frame margins, and the page
// keeps the window's size itself.
const WindowParts windowParts{
    .prepareFrame = web::prepareFrame,
    .takeActivationNow = web::takeActivationNow,
};

} // namespace kolvaro
