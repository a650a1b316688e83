/*
 * Supplies the desktop's alert sound as a SystemAlertSound, handing the caller's fallback to it.
 */
#include "desktop_alert_sound.h"
#include "system_alert_sound.h"

#include <utility>

namespace kolvaro {

std::unique_ptr<AlertSound> makeDesktopAlertSound(std::function<void()> fallback)
{
    return std::make_unique<SystemAlertSound>(std::move(fallback));
}

} // namespace kolvaro
