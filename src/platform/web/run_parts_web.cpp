// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"
#include "web_parts.h"

namespace kolvaro {

// A page always has its browser to draw in, and no title bar.
const RunParts runParts{
    .noticeClicksInPage = web::noticeClicksInPage,
    .tellPageWhenFirstDrawn = web::tellPageWhenFirstDrawn,
};

} // namespace kolvaro
