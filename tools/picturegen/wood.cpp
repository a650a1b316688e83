// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wood.h"

#include "noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Grows burl wood textures from a seed and lights their edges. burl scatters the eyes with
// placeEyes, then for each sample bends the coordinates with noise, adds up a ring phase from
// grain and nearby eyes, turns that into a brightness and looks up the colour in the tone's ramp.
// buttonFace and framedPanel combine burl with bevel and a tone of their own. Nothing is kept
// between calls.
struct Eye
{
    // In pixels: core sizes the dark centre, reach sets how quickly the rings fade with distance,
    // and spacing is the distance from one ring to the next.
    double x, y, core, reach, spacing;
};

double smoothstep(double e0, double e1, double x)
{
    // The edges may be given in falling order, which reverses the step: from 3.0 down to 0.8, an x
    // of 0.8 gives 1, 1.9 gives 0.5 and 3.0 gives 0. They must not be equal, as that would divide
    // by zero.
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QRgb ramp(const WoodTone &tone, double v)
{
    v = std::clamp(v, 0.0, 1.0);
    const QColor stops[4] = {tone.dark, tone.mid, tone.light, tone.pale};
    const double pos = v * 3.0;
    // Capped at 2 so that v = 1 stays within the stops: the position is 3.0, giving index 2 and t
    // = 1, which is exactly pale. A v of 0.5 falls halfway between mid and light.
    const int i = std::min(2, static_cast<int>(pos));
    const double t = pos - i;
    const QColor &a = stops[i];
    const QColor &b = stops[i + 1];
    auto mix = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
    return qRgb(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

std::vector<Eye> placeEyes(QSize size, std::uint32_t seed, const WoodTone &tone, double scale)
{
    // Burl eyes come in clusters, with a few loners between them.
    Random rnd(seed);
    std::vector<Eye> eyes;
    const double area = double(size.width()) * size.height();
    // Counts follow the area. At 600 by 450 and density 1 there are 12 clusters, 89 loners and 3
    // knots.
    const int clusters = std::max(2, int(area / (150.0 * 150.0) * tone.eyeDensity + 0.5));
    const double cx0 = size.width() / 2.0, cy0 = size.height() / 2.0;
    // The ellipse spans 84% of the width and 72% of the height. Callers draw all random numbers
    // for an eye before testing it, so a rejected eye does not shift the ones that follow.
    auto inCalmCentre = [&](double x, double y) {
        const double dx = (x - cx0) / (size.width() * 0.42);
        const double dy = (y - cy0) / (size.height() * 0.36);
        return tone.calmCentre > 0 && dx * dx + dy * dy < 1.0;
    };
    for (int c = 0; c < clusters; ++c) {
        const double cx = rnd.uniform(-20, size.width() + 20);
        const double cy = rnd.uniform(-20, size.height() + 20);
        const int n = 2 + int(rnd.next() % 5);
        for (int i = 0; i < n; ++i) {
            Eye e;
            e.x = cx + rnd.uniform(-35, 35) * scale;
            e.y = cy + rnd.uniform(-30, 30) * scale;
            e.core = rnd.uniform(1.2, 3.6) * scale;
            e.reach = rnd.uniform(9, 22) * scale;
            e.spacing = rnd.uniform(2.6, 4.2) * scale;
            if (!inCalmCentre(e.x, e.y))
                eyes.push_back(e);
        }
    }
    const int loners = int(area / (55.0 * 55.0) * tone.eyeDensity);
    for (int i = 0; i < loners; ++i) {
        // Braces evaluate their values from left to right, which fixes the order of the random
        // draws and so keeps a seed's layout stable.
        Eye e{rnd.uniform(0, size.width()), rnd.uniform(0, size.height()),
              rnd.uniform(0.8, 2.2) * scale, rnd.uniform(6, 14) * scale, rnd.uniform(2.4, 3.6) * scale};
        if (!inCalmCentre(e.x, e.y))
            eyes.push_back(e);
    }
    // A couple of large knots give the piece its character.
    const int knots = std::max(1, int(area / (260.0 * 260.0)));
    for (int i = 0; i < knots; ++i) {
        Eye e{rnd.uniform(0.1, 0.9) * size.width(), rnd.uniform(0.1, 0.9) * size.height(),
              rnd.uniform(4.5, 7.5) * scale, rnd.uniform(30, 48) * scale, rnd.uniform(3.2, 4.6) * scale};
        if (!inCalmCentre(e.x, e.y))
            eyes.push_back(e);
    }
    return eyes;
}

} // namespace

namespace Wood {

WoodTone background()
{
    WoodTone t;
    t.dark = QColor(38, 16, 8);
    t.mid = QColor(112, 54, 24);
    t.light = QColor(170, 100, 48);
    t.pale = QColor(212, 150, 82);
    t.contrast = 1.0;
    return t;
}

WoodTone panel()
{
    // Takes its colours from the background, so changing those recolours the panels too.
    WoodTone t = background();
    t.contrast = 0.7;
    t.brightness = -0.06;
    t.eyeDensity = 0.7;
    return t;
}

WoodTone button()
{
    WoodTone t;
    t.dark = QColor(104, 58, 28);
    t.mid = QColor(166, 108, 56);
    t.light = QColor(204, 152, 94);
    t.pale = QColor(232, 192, 134);
    t.contrast = 0.75;
    t.brightness = 0.08;
    // Besides keeping eyes out of the middle, this lowers the grain contrast there from 0.75 to
    // about 0.33.
    t.calmCentre = 0.75;
    t.eyeDensity = 0.8;
    return t;
}

WoodTone frame()
{
    WoodTone t;
    t.dark = QColor(22, 9, 4);
    t.mid = QColor(66, 30, 14);
    t.light = QColor(112, 58, 26);
    t.pale = QColor(150, 88, 44);
    t.contrast = 0.9;
    return t;
}

WoodTone carving()
{
    WoodTone t;
    t.dark = QColor(140, 84, 38);
    t.mid = QColor(196, 136, 70);
    t.light = QColor(228, 176, 108);
    t.pale = QColor(246, 212, 150);
    t.contrast = 0.55;
    t.brightness = 0.1;
    t.eyeDensity = 0.4;
    return t;
}

QImage burl(QSize size, std::uint32_t seed, const WoodTone &tone, double scale)
{
    QImage image(size, QImage::Format_RGB32);
    // Multiplying by seven leaves room for six separate noise fields per seed: seed 1 uses 8 to
    // 13, seed 2 uses 15 to 20.
    const Noise warpA(seed * 7 + 1), warpB(seed * 7 + 2), grain(seed * 7 + 3);
    const Noise shade(seed * 7 + 4), fibre(seed * 7 + 5), figure(seed * 7 + 6);
    const std::vector<Eye> eyes = placeEyes(size, seed, tone, scale);
    const double unit = 95.0 * scale;
    const double cx0 = size.width() / 2.0, cy0 = size.height() / 2.0;

    // Two by two samples per pixel keep the fine rings from aliasing.
    auto sample = [&](double x, double y) -> QRgb {
        const double px = x / unit, py = y / unit;
        // Two rounds of domain warping turn the grain into curls.
        const double qx = px + 1.1 * warpA.fbm(px * 0.9, py * 0.9, 4);
        // The added constants read a distant part of the same noise. Without them x and y would
        // get equal shifts and the grain would only slide along the diagonal.
        const double qy = py + 1.1 * warpA.fbm(px * 0.9 + 5.2, py * 0.9 + 1.3, 4);
        const double rx = qx + 0.45 * warpB.fbm(qx * 2.3 + 1.7, qy * 2.3 + 9.2, 3);
        const double ry = qy + 0.45 * warpB.fbm(qx * 2.3 + 8.3, qy * 2.3 + 2.8, 3);
        const double wx = rx * unit, wy = ry * unit;

        double calm = 0.0;
        if (tone.calmCentre > 0) {
            const double dx = (x - cx0) / (size.width() * 0.5);
            const double dy = (y - cy0) / (size.height() * 0.5);
            calm = tone.calmCentre * (1.0 - smoothstep(0.35, 1.0, std::sqrt(dx * dx + dy * dy)));
        }

        double phase = 7.0 * grain.fbm(rx * 0.8, ry * 0.8, 5);
        double eyeDark = 0.0, halo = 0.0;
        // The eyes feel only about a third of the warp, so their rings wobble but stay roughly
        // round.
        const double ex = x + (wx - x) * 0.35, ey = y + (wy - y) * 0.35;
        for (const Eye &e : eyes) {
            const double dx = ex - e.x, dy = ey - e.y;
            const double d2 = dx * dx + dy * dy;
            // Beyond three times the reach the ring weight is below e^-9, about 0.0001, so
            // skipping the eye saves time without a visible seam.
            if (d2 > 9.0 * e.reach * e.reach)
                continue;
            const double d = std::sqrt(d2);
            const double w = std::exp(-(d2) / (e.reach * e.reach));
            // Every spacing of distance adds one full cycle, weighted to fade outward, and this is
            // what draws rings around the eye.
            phase += w * d / e.spacing;
            eyeDark = std::max(eyeDark, smoothstep(e.core * 1.5, e.core * 0.4, d + 0.8 * fibre.at(x * 0.4, y * 0.4)));
            halo += std::exp(-d2 / (9.0 * e.core * e.core));
        }
        const double band = 0.5 + 0.5 * std::sin(2.0 * M_PI * phase);
        const double band2 = 0.5 + 0.5 * std::sin(2.0 * M_PI * (phase * 2.1 + 0.3));
        const double contrast = tone.contrast * (1.0 - calm * 0.75);

        double v = 0.52 + tone.brightness + 0.22 * shade.fbm(px * 0.6, py * 0.6, 3)
                   + 0.12 * (figure.turbulence(rx * 1.5, ry * 1.5, 4) - 0.3);
        // The power narrows the dark lines: at full contrast band 0 costs 0.26 of brightness, but
        // band 0.5 only about 0.06.
        v -= contrast * 0.26 * std::pow(1.0 - band, 2.2);
        v -= contrast * 0.04 * (1.0 - band2);
        v += contrast * 0.05 * band;
        // Sampled about four times more coarsely in y than in x, which stretches the noise into
        // vertical fibres.
        v += 0.035 * fibre.at(x * 0.9, y * 0.22) * (1.0 - calm * 0.5);
        v -= contrast * 0.16 * std::min(1.0, halo);
        v = v * (1.0 - 0.9 * eyeDark * contrast) + 0.02 * eyeDark;
        QRgb c = ramp(tone, v);
        // Warmer, redder patches against more golden ones.
        const double warm = 0.06 * shade.at(px * 1.3 + 40.0, py * 1.3);
        return qRgb(std::clamp(int(qRed(c) * (1 + warm)), 0, 255), qGreen(c),
                    std::clamp(int(qBlue(c) * (1 - warm)), 0, 255));
    };
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int s = 0; s < 4; ++s) {
                // The two bits of s choose the column and row, giving offsets of 0.25 and 0.75 in
                // each direction.
                const QRgb c = sample(x + 0.25 + 0.5 * (s & 1), y + 0.25 + 0.5 * (s >> 1));
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
            }
            line[x] = qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4);
        }
    }
    return image;
}

void bevel(QImage &image, int width, double strength, bool raised)
{
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int dl = x, dt = y, dr = w - 1 - x, db = h - 1 - y;
            const int d = std::min({dl, dt, dr, db});
            // Also protects the division below: with a width of zero or less every pixel is
            // skipped here.
            if (d >= width)
                continue;
            // Top and left faces catch the light on a raised edge.
            const bool lit = (dl == d || dt == d) && !(dr == d || db == d);
            double k = strength * (1.0 - double(d) / width * 0.6);
            // A sunken edge swaps the lit and dark sides. The dark side is 20% stronger: at
            // strength 0.45 a value of 100 becomes 138 on a lit outer edge and 62 on a dark one.
            if (lit != raised)
                k = -k * 1.2;
            const QRgb c = line[x];
            auto adj = [k](int v) {
                return std::clamp(int(std::lround(k > 0 ? v + (255 - v) * k * 0.55 : v * (1.0 + k * 0.7))), 0, 255);
            };
            line[x] = qRgb(adj(qRed(c)), adj(qGreen(c)), adj(qBlue(c)));
        }
    }
}

QImage buttonFace(QSize size, std::uint32_t seed)
{
    QImage face = burl(size, seed, button(), 0.8);
    bevel(face, std::max(3, size.height() / 12), 0.45, true);
    // A dark rim keeps the face apart from the background wood.
    for (int x = 0; x < size.width(); ++x) {
        face.setPixel(x, 0, qRgb(54, 26, 12));
        face.setPixel(x, size.height() - 1, qRgb(40, 18, 8));
    }
    for (int y = 0; y < size.height(); ++y) {
        face.setPixel(0, y, qRgb(54, 26, 12));
        face.setPixel(size.width() - 1, y, qRgb(40, 18, 8));
    }
    return face;
}

QImage framedPanel(QSize size, int frameWidth, std::uint32_t seed)
{
    QImage panelImage = burl(size, seed, panel());
    const QImage frameImage = burl(size, seed + 101, frame(), 0.9);
    QImage result = panelImage;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int d = std::min({x, y, size.width() - 1 - x, size.height() - 1 - y});
            if (d < frameWidth)
                result.setPixel(x, y, frameImage.pixel(x, y));
        }
    }
    // Raised outer moulding, then a sunken step down onto the panel.
    bevel(result, frameWidth * 2 / 3, 0.5, true);
    // bevel works from the edges of an image, so the panel is cut out, bevelled alone and copied
    // back. The size must exceed twice the frame width for an inner area to remain.
    QImage inner = result.copy(frameWidth, frameWidth, size.width() - 2 * frameWidth,
                               size.height() - 2 * frameWidth);
    bevel(inner, 3, 0.55, false);
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x)
            result.setPixel(x + frameWidth, y + frameWidth, inner.pixel(x, y));
    return result;
}

} // namespace Wood
