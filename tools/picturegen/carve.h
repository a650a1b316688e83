// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

// How a shape is cut: dark rim, bevelled face lit from the top left,
// and a hard shadow (GIF has no partial transparency to soften it).
struct CarveStyle
{
    double outline = 1.5;
    QPointF shadow = {2.0, 2.0};
    double bevel = 2.0;
    double depth = 1.2;
    QColor edge = QColor(44, 18, 6);
    QColor shadowColour = QColor(26, 10, 4);
    double extrude = 0.0; // solid side depth toward the bottom right
    QColor side = QColor(92, 44, 16);
};

// Renders the path cut out of the fill picture (same size as the result),
// supersampled. Returns premultiplied ARGB.
QImage carve(const QPainterPath &path, QSize size, const QImage &fill, const CarveStyle &style);

// Copper fill for lettering, a light-to-deep gradient across each text line.
QImage copperFill(QSize size, const QList<QRectF> &lines);
