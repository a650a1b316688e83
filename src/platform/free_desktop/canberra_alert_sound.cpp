// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "canberra_alert_sound.h"

#include "platform.h"

#include <canberra.h>
#include <dlfcn.h>

#include <optional>
#include <utility>

namespace kolvaro {

namespace {

struct SoundLibrary
{
    decltype(&ca_context_create) create;
    decltype(&ca_context_destroy) destroy;
    decltype(&ca_context_change_props) changeProps;
    decltype(&ca_context_open) open;
    decltype(&ca_context_play) play;
};

template<typename Function>
bool resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// libcanberra and the libraries it needs are loaded at the first alert, not
// with the program: loading them took a noticeable part of the start, and
// many games end without a seven. Loaded once, and kept.
const SoundLibrary *soundLibrary()
{
    static const std::optional<SoundLibrary> loaded = []() -> std::optional<SoundLibrary> {
        void *library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        SoundLibrary functions{};
        if (!resolve(library, "ca_context_create", functions.create)
            || !resolve(library, "ca_context_destroy", functions.destroy)
            || !resolve(library, "ca_context_change_props", functions.changeProps)
            || !resolve(library, "ca_context_open", functions.open)
            || !resolve(library, "ca_context_play", functions.play))
            return std::nullopt;
        return functions;
    }();
    return loaded ? &*loaded : nullptr;
}

// One context for the whole program, opened at the first alert and never
// destroyed. libcanberra's ALSA backend plays each sound on a thread of its
// own, and destroying a context unloads that backend while the thread of the
// last sound may still be running its final instructions in it: the program
// crashed as it ended. Null where no context could be made or opened.
ca_context *openContext()
{
    static ca_context *const opened = []() -> ca_context * {
        const SoundLibrary *canberra = soundLibrary();
        ca_context *context = nullptr;
        if (!canberra || canberra->create(&context) != CA_SUCCESS)
            return nullptr;
        canberra->changeProps(context,
                              CA_PROP_APPLICATION_NAME, "Kolvaro",
                              CA_PROP_APPLICATION_ID, KOLVARO_APPLICATION_ID,
                              nullptr);
        if (canberra->open(context) != CA_SUCCESS) {
            canberra->destroy(context); // nothing was played on it
            return nullptr;
        }
        return context;
    }();
    return opened;
}

} // namespace

CanberraAlertSound::CanberraAlertSound(std::function<void()> fallback)
    : m_fallback(std::move(fallback))
{
}

void CanberraAlertSound::sound()
{
    if (!playThemeBell() && m_fallback)
        m_fallback();
}

bool CanberraAlertSound::playThemeBell()
{
    if (m_themeUnavailable)
        return false;
    // The context is opened on the first alert, not at start: most games
    // start without a seven, and opening a sound server connection costs time.
    ca_context *context = openContext();
    if (!context) {
        m_themeUnavailable = true;
        return false;
    }
    // ca_context_play queues the sound and returns; it never waits for it to end.
    const int result = soundLibrary()->play(context, 0,
                                            CA_PROP_EVENT_ID, "bell-window-system",
                                            CA_PROP_EVENT_DESCRIPTION, "Kolvaro: a seven came up",
                                            nullptr);
    if (result == CA_ERROR_NOTFOUND || result == CA_ERROR_NODRIVER || result == CA_ERROR_NOTAVAILABLE)
        m_themeUnavailable = true;
    return result == CA_SUCCESS;
}

std::unique_ptr<AlertSound> makeDesktopAlertSound(std::function<void()> fallback)
{
    return std::make_unique<CanberraAlertSound>(std::move(fallback));
}

} // namespace kolvaro
