// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <emscripten.h>

// A short bell, made in the page with Web Audio: a sine at 880 Hz that dies
// away in a third of a second. It is only scheduled, so the call returns at
// once. A browser that has not yet allowed the page to play sound (before the
// player's first gesture) keeps the audio context suspended: the bell is then
// silent, and the draw goes on all the same.
EM_JS(void, kolvaro_ring_page_bell, (), {
    try {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context)
            return;
        if (!window.kolvaroAudio)
            window.kolvaroAudio = new Context();
        const audio = window.kolvaroAudio;
        if (audio.state === 'suspended')
            audio.resume().catch(() => {});
        const start = audio.currentTime;
        const tone = audio.createOscillator();
        const loudness = audio.createGain();
        tone.type = 'sine';
        tone.frequency.value = 880;
        loudness.gain.setValueAtTime(0.25, start);
        loudness.gain.exponentialRampToValueAtTime(0.001, start + 0.35);
        tone.connect(loudness).connect(audio.destination);
        tone.start(start);
        tone.stop(start + 0.35);
    } catch (error) {
        // No sound in this browser: the draw is what matters.
    }
});

namespace kolvaro {

namespace {

class WebAlertSound final : public AlertSound
{
public:
    void sound() override { kolvaro_ring_page_bell(); }
};

} // namespace

// A page has Web Audio or no sound at all: the window system's bell, the
// fallback elsewhere, does not exist there.
std::unique_ptr<AlertSound> makeDesktopAlertSound(std::function<void()>)
{
    return std::make_unique<WebAlertSound>();
}

} // namespace kolvaro
