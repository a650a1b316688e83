// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carve.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Samples along each axis, so 16 for each pixel of the result.
constexpr int Samples = 4;

// Gives, for each sample, how much of it the shape covers, from 0 to 1. The painter is scaled, so
// path, offset, stroke width and extrude are all in pixels of the result.
std::vector<float> coverage(const QPainterPath &path, QSize big, double strokeWidth, QPointF offset,
                            double extrude = 0.0)
{
    QImage mask(big, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        // The inner block ends the painter before the mask is read.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Samples, Samples);
        p.translate(offset);
        // Sweeps the shape toward the bottom right in steps of a quarter pixel, which is one
        // sample, so the copies leave no gaps. An extrude of 1.0 paints five copies; 0 paints just
        // the shape itself.
        for (double k = extrude; k >= 0; k -= 0.25) {
            const QPainterPath moved = path.translated(k, k);
            if (strokeWidth > 0)
                p.strokePath(moved, QPen(Qt::white, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.fillPath(moved, Qt::white);
        }
    }
    std::vector<float> out(size_t(big.width()) * big.height());
    for (int y = 0; y < big.height(); ++y) {
        // Fetched row by row, since QImage pads its rows to a multiple of four bytes.
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < big.width(); ++x)
            out[size_t(y) * big.width() + x] = line[x] / 255.0f;
    }
    return out;
}

// Chamfer distance from each inside pixel to the outside.
std::vector<float> insideDistance(const std::vector<float> &cover, int w, int h)
{
    // Larger than any distance in a picture, so the first neighbour looked at replaces it.
    const float inf = 1e6f;
    std::vector<float> d(cover.size());
    for (size_t i = 0; i < cover.size(); ++i)
        d[i] = cover[i] >= 0.5f ? inf : 0.0f;
    auto at = [&](int x, int y) -> float & { return d[size_t(y) * w + x]; };
    const float a = 1.0f, b = 1.4142f;
    // Two passes are enough: this one carries distances from the left and from above, the next
    // from the right and from below. A long upright bar five samples wide ends as 1, 2, 3, 2, 1.
    // The picture's border counts as outside, so a shape that touches it is bevelled there too.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float &v = at(x, y);
            if (v == 0)
                continue;
            if (x > 0) v = std::min(v, at(x - 1, y) + a); else v = std::min(v, a);
            if (y > 0) v = std::min(v, at(x, y - 1) + a); else v = std::min(v, a);
            if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + b);
            if (x + 1 < w && y > 0) v = std::min(v, at(x + 1, y - 1) + b);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            float &v = at(x, y);
            if (v == 0)
                continue;
            if (x + 1 < w) v = std::min(v, at(x + 1, y) + a); else v = std::min(v, a);
            if (y + 1 < h) v = std::min(v, at(x, y + 1) + a); else v = std::min(v, a);
            if (x + 1 < w && y + 1 < h) v = std::min(v, at(x + 1, y + 1) + b);
            if (x > 0 && y + 1 < h) v = std::min(v, at(x - 1, y + 1) + b);
        }
    return d;
}

// A colour already multiplied by its alpha. over() takes a plain colour and its coverage: white at
// 0.5 over nothing gives 0.5 in all four fields.
struct Premul
{
    float r = 0, g = 0, b = 0, a = 0;
    void over(float sr, float sg, float sb, float sa)
    {
        r = sr * sa + r * (1 - sa);
        g = sg * sa + g * (1 - sa);
        b = sb * sa + b * (1 - sa);
        a = sa + a * (1 - sa);
    }
};

} // namespace

QImage carve(const QPainterPath &path, QSize size, const QImage &fill, const CarveStyle &style)
{
    const QSize big = size * Samples;
    const int w = big.width(), h = big.height();
    const auto face = coverage(path, big, 0, {});
    // A stroke lies half inside the path, so twice the outline leaves a rim of the full outline
    // width around the face.
    const auto rim = coverage(path, big, 2.0 * style.outline, {}, style.extrude);
    const auto shadow = coverage(path, big, 2.0 * style.outline, style.shadow, style.extrude);
    const auto side = coverage(path, big, 0, {}, style.extrude);
    const auto dist = insideDistance(face, w, h);

    // The bevel in samples: 2.0 becomes 8. The lower bound keeps the division below away from
    // zero.
    const double bevelPx = std::max(0.5, style.bevel) * Samples;
    std::vector<float> height(dist.size());
    for (size_t i = 0; i < dist.size(); ++i) {
        const double t = std::min(1.0, dist[i] / bevelPx);
        // Rises steeply at the edge and levels off at the bevel's width: with 8 samples, a
        // distance of 4 gives t = 0.5 and a height of 0.75. Deeper inside it stays at 1, so the
        // face is flat there.
        height[i] = float(1.0 - (1.0 - t) * (1.0 - t));
    }
    const double lx = -0.55, ly = -0.7, lz = 0.62;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);

    std::vector<Premul> big_(dist.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            Premul &px = big_[i];
            // The layers go on from back to front: shadow, rim, cut side, face. Each hides what
            // lies below it by its coverage.
            px.over(style.shadowColour.redF(), style.shadowColour.greenF(), style.shadowColour.blueF(), shadow[i]);
            px.over(style.edge.redF(), style.edge.greenF(), style.edge.blueF(), rim[i]);
            if (style.extrude > 0) {
                // The cut side, darker toward the bottom like end grain in shade.
                const float k = 1.0f - 0.35f * float(y) / h;
                px.over(style.side.redF() * k, style.side.greenF() * k, style.side.blueF() * k, side[i] * 0.999f);
            }
            if (face[i] <= 0)
                continue;
            auto hAt = [&](int xx, int yy) {
                xx = std::clamp(xx, 0, w - 1);
                yy = std::clamp(yy, 0, h - 1);
                return double(height[size_t(yy) * w + xx]);
            };
            // Multiplying by the bevel's width cancels the width from the slope, so `depth` alone
            // sets how steep the edge looks.
            const double gx = (hAt(x + 1, y) - hAt(x - 1, y)) * 0.5 * bevelPx * style.depth;
            const double gy = (hAt(x, y + 1) - hAt(x, y - 1)) * 0.5 * bevelPx * style.depth;
            const double nn = std::sqrt(gx * gx + gy * gy + 1.0);
            // Divided by the light on a flat surface, so that level parts get exactly 1 and show
            // the fill unchanged; slopes toward the light get more, slopes away from it less.
            const double lit = (-gx * lx - gy * ly + lz) / (nn * ln) / (lz / ln);
            const QRgb base = fill.pixel(std::min(x / Samples, fill.width() - 1),
                                         std::min(y / Samples, fill.height() - 1));
            auto shade = [lit](int c) {
                double v = c / 255.0;
                // Above 1 the colour moves toward white, at 1.5 by 45 percent of the way; below 1
                // it darkens, down to a quarter at 0. The clamp catches slopes turned so far away
                // that the result is negative.
                v = lit >= 1.0 ? v + (1.0 - v) * std::min(1.0, (lit - 1.0) * 0.9) : v * (0.25 + 0.75 * lit);
                return float(std::clamp(v, 0.0, 1.0));
            };
            px.over(shade(qRed(base)), shade(qGreen(base)), shade(qBlue(base)), face[i]);
        }
    }

    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            Premul sum;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const Premul &p = big_[size_t(y * Samples + sy) * w + x * Samples + sx];
                    // Summing premultiplied values lets empty samples lower the alpha without
                    // tinting the colour at the edges.
                    sum.r += p.r;
                    sum.g += p.g;
                    sum.b += p.b;
                    sum.a += p.a;
                }
            const float n = Samples * Samples;
            auto c = [n](float v) { return std::clamp(int(std::lround(v / n * 255.0f)), 0, 255); };
            line[x] = qRgba(c(sum.r), c(sum.g), c(sum.b), c(sum.a));
        }
    }
    return out;
}

QImage copperFill(QSize size, const QList<QRectF> &lines)
{
    QImage fill(size, QImage::Format_RGB32);
    // Shows wherever no line's band reaches.
    fill.fill(QColor(214, 120, 52));
    QPainter p(&fill);
    for (const QRectF &r : lines) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, QColor(255, 222, 150));
        g.setColorAt(0.45, QColor(238, 156, 78));
        g.setColorAt(1.0, QColor(178, 84, 34));
        // Only the top and height of a line count: the band spans the whole width, and a later
        // line paints over an earlier one where they overlap.
        p.fillRect(QRectF(0, r.top(), size.width(), r.height()), g);
    }
    return fill;
}
