// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kolvaro {

// The desktop's alert sound. sound() starts one alert and returns at once.
class AlertSound
{
public:
    virtual ~AlertSound() = default;
    virtual void sound() = 0;
};

} // namespace kolvaro
