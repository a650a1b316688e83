// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

// A 256-colour picture with one reserved index for "see-through".
struct IndexedImage
{
    int width = 0;
    int height = 0;
    int transparentIndex = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<QRgb> palette; // always 256 entries
};

// Thresholds the alpha of a premultiplied picture; edge pixels are blended
// toward the dark rim colour rather than whatever lies behind, so no halo
// appears on any background.
IndexedImage toIndexed(const QImage &premultiplied, QColor rim, int transparentIndex,
                       QRgb transparentColour);

bool writeGif(const IndexedImage &image, const QString &fileName);
bool writeIco(const IndexedImage &image, const QString &fileName);
