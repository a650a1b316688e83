// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "indexed.h"

#include <gif_lib.h>

#include <QFile>

#include <algorithm>
#include <cmath>

// Reduces a picture with soft edges to 256 indexed colours, one of them reserved for transparency,
// and writes such a picture as a still GIF. toIndexed gathers the pixels that are at least half
// opaque, quantizes those alone and scatters the resulting indices back to their places. writeGif
// takes that result as it stands, so it relies on 256 palette entries and width times height
// pixels. transparentIndex must lie within 0 to 255.
IndexedImage toIndexed(const QImage &premultiplied, QColor rim, int transparentIndex,
                       QRgb transparentColour)
{
    const QImage src = premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    IndexedImage out;
    out.width = src.width();
    out.height = src.height();
    out.transparentIndex = transparentIndex;
    out.pixels.assign(size_t(out.width) * out.height, std::uint8_t(transparentIndex));

    std::vector<GifByteType> red, green, blue;
    std::vector<size_t> where;
    for (int y = 0; y < out.height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            const QRgb c = line[x];
            if (qAlpha(c) < 128)
                continue;
            // The colours are premultiplied, so adding the uncovered share of the rim gives an
            // opaque blend. With alpha 128, red 100 and rim red 44, rest is about 0.498 and the
            // result is 122.
            const double rest = 1.0 - qAlpha(c) / 255.0;
            red.push_back(GifByteType(std::min(255L, std::lround(qRed(c) + rest * rim.red()))));
            green.push_back(GifByteType(std::min(255L, std::lround(qGreen(c) + rest * rim.green()))));
            blue.push_back(GifByteType(std::min(255L, std::lround(qBlue(c) + rest * rim.blue()))));
            where.push_back(size_t(y) * out.width + x);
        }
    }

    out.palette.assign(256, qRgb(0, 0, 0));
    out.palette[transparentIndex] = transparentColour;
    // Without an opaque pixel there is nothing to quantize, and the picture stays wholly
    // transparent.
    if (where.empty())
        return out;

    // Asking for 255 leaves one entry for transparency. The quantizer replaces this with the
    // number of colours it really made.
    int colours = 255;
    std::vector<GifColorType> map(256);
    std::vector<GifByteType> index(where.size());
    GifQuantizeBuffer(unsigned(where.size()), 1, &colours, red.data(), green.data(), blue.data(),
                      index.data(), map.data());
    // Steps over the reserved entry: with transparentIndex 8, colour 7 stays at 7, 8 moves to 9
    // and 254 ends at 255.
    auto slot = [transparentIndex](int i) { return i < transparentIndex ? i : i + 1; };
    for (int i = 0; i < colours; ++i) {
        QRgb c = qRgb(map[i].Red, map[i].Green, map[i].Blue);
        // Greyish browns would read as a halo of the field colour; pull them
        // toward the rim.
        const int grey = std::abs(qRed(c) - qRed(transparentColour)) + std::abs(qGreen(c) - qGreen(transparentColour))
                         + std::abs(qBlue(c) - qBlue(transparentColour));
        // Against a field of 128 grey, (140, 120, 110) differs by 12 + 8 + 18 = 38, so a rim of
        // (44, 18, 6) turns it into (92, 69, 58).
        if (grey < 64)
            c = qRgb((qRed(c) + rim.red()) / 2, (qGreen(c) + rim.green()) / 2, (qBlue(c) + rim.blue()) / 2);
        out.palette[slot(i)] = c;
    }
    for (size_t i = 0; i < where.size(); ++i)
        out.pixels[where[i]] = std::uint8_t(slot(index[i]));
    return out;
}

bool writeGif(const IndexedImage &image, const QString &fileName)
{
    int error = 0;
    GifFileType *gif = EGifOpenFileName(QFile::encodeName(fileName).constData(), false, &error);
    if (!gif)
        return false;
    // Transparency travels in a graphics control extension, which needs the GIF89 version.
    EGifSetGifVersion(gif, true);

    GifColorType colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {GifByteType(qRed(image.palette[i])), GifByteType(qGreen(image.palette[i])),
                      GifByteType(qBlue(image.palette[i]))};
    ColorMapObject *map = GifMakeMapObject(256, colours);

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.DelayTime = 0;
    control.TransparentColor = image.transparentIndex;
    GifByteType extension[4];
    const size_t extensionLength = EGifGCBToExtension(&control, extension);

    bool ok = EGifPutScreenDesc(gif, image.width, image.height, 8, image.transparentIndex, map) == GIF_OK
              && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(extensionLength), extension) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height; ++y) {
        auto *row = const_cast<GifPixelType *>(image.pixels.data() + size_t(y) * image.width);
        ok = EGifPutLine(gif, row, image.width) == GIF_OK;
    }
    // The close stands first in the expression so that the handle is released even after a failed
    // write.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok;
}
