// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QApplication>

namespace kolvaro {

namespace {

// Windows' default alert, the sound the user picked as "Default Beep": the
// toolkit's bell is MessageBeep(MB_OK), which queues it and returns, and
// where no sound can be played beeps the speaker itself, so the caller's
// fallback is never needed.
class WindowsAlertSound final : public AlertSound
{
public:
    void sound() override { QApplication::beep(); }
};

} // namespace

std::unique_ptr<AlertSound> makeDesktopAlertSound(std::function<void()>)
{
    return std::make_unique<WindowsAlertSound>();
}

} // namespace kolvaro
