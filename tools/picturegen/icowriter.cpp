// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "indexed.h"

#include <QDataStream>
#include <QFile>

// Qt's own ico writer stores 32-bit pictures; the window icon is a classic
// 256-colour icon with an AND mask, so the small container is written here.
bool writeIco(const IndexedImage &image, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const int w = image.width, h = image.height;
    const int xorStride = (w + 3) / 4 * 4;
    const int andStride = ((w + 31) / 32) * 4;
    const quint32 imageBytes = quint32(xorStride * h + andStride * h);
    const quint32 headerBytes = 40 + 256 * 4;

    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(1); // icon directory with one entry
    out << quint8(w < 256 ? w : 0) << quint8(h < 256 ? h : 0) << quint8(0) << quint8(0)
        << quint16(1) << quint16(8) << quint32(headerBytes + imageBytes) << quint32(6 + 16);

    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(8) << quint32(0)
        << imageBytes << qint32(0) << qint32(0) << quint32(256) << quint32(0);
    for (QRgb c : image.palette)
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);

    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < xorStride; ++x)
            out << quint8(x < w ? image.pixels[size_t(y) * w + x] : 0);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < w; ++x)
            if (image.pixels[size_t(y) * w + x] == image.transparentIndex)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), row.size());
    }
    return out.status() == QDataStream::Ok;
}
