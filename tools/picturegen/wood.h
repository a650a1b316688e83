// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>

// Colour ramp and character of one piece of burl.
struct WoodTone
{
    QColor dark, mid, light, pale;
    double contrast = 1.0;   // strength of grain lines and eyes
    double brightness = 0.0; // shifts the whole ramp
    double calmCentre = 0.0; // 0..1, quieter grain in the middle (button captions)
    double eyeDensity = 1.0;
};

namespace Wood {

WoodTone background();
WoodTone panel();
WoodTone button();
WoodTone frame();
WoodTone carving(); // pale wood for carved letters and the seven

QImage burl(QSize size, std::uint32_t seed, const WoodTone &tone, double scale = 1.0);

// Lights a border of the given width as a raised (or sunken) bevel.
void bevel(QImage &image, int width, double strength, bool raised);

QImage buttonFace(QSize size, std::uint32_t seed);
QImage framedPanel(QSize size, int frameWidth, std::uint32_t seed);

} // namespace Wood
