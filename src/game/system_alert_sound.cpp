#include "system_alert_sound.h"

#include "application_identity.h"

#include <canberra.h>

#include <utility>

namespace kolvaro {

SystemAlertSound::SystemAlertSound(std::function<void()> fallback)
    : m_fallback(std::move(fallback))
{
}

SystemAlertSound::~SystemAlertSound()
{
    if (m_context)
        ca_context_destroy(m_context);
}

void SystemAlertSound::sound()
{
    if (!playThemeBell() && m_fallback)
        m_fallback();
}

bool SystemAlertSound::playThemeBell()
{
    if (m_themeUnavailable)
        return false;
    // The context is opened on the first alert, not at start: most games
    // start without a seven, and opening a sound server connection costs time.
    if (!m_context) {
        if (ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            m_themeUnavailable = true;
            return false;
        }
        ca_context_change_props(m_context,
                                CA_PROP_APPLICATION_NAME, "Kolvaro",
                                CA_PROP_APPLICATION_ID, KOLVARO_APPLICATION_ID,
                                nullptr);
        if (ca_context_open(m_context) != CA_SUCCESS) {
            m_themeUnavailable = true;
            return false;
        }
    }
    // ca_context_play queues the sound and returns; it never waits for it to end.
    const int result = ca_context_play(m_context, 0,
                                       CA_PROP_EVENT_ID, "bell-window-system",
                                       CA_PROP_EVENT_DESCRIPTION, "Kolvaro: a seven came up",
                                       nullptr);
    if (result == CA_ERROR_NOTFOUND || result == CA_ERROR_NODRIVER || result == CA_ERROR_NOTAVAILABLE)
        m_themeUnavailable = true;
    return result == CA_SUCCESS;
}

} // namespace kolvaro
