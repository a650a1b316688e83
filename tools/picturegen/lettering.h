// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "carve.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QStringList>

namespace Lettering {

// Registers the packaged fonts the pictures are drawn with.
bool loadFonts();

QFont font(const QString &family, const QString &style, double pixelSize);

struct Block
{
    QPainterPath path;
    QList<QRectF> lineBoxes;
};

// Lines centred in the box, one line every lineHeight pixels.
Block lines(const QStringList &text, const QFont &font, const QRectF &box, double lineHeight);

// A word set on an arc bulging upward; the arc's lowest baseline point is at
// the box's centre bottom minus the descent.
QPainterPath arc(const QString &word, const QFont &font, const QPointF &centre, double radius);

// Largest pixel size at which the lines fit the box.
double fitSize(const QStringList &text, const QString &family, const QString &style,
               const QSizeF &box, double lineFactor, double largest);

// Copper lettering with rim, bevel and shadow on a transparent field.
QImage copper(const QStringList &text, const QFont &font, QSize size, const QRectF &box,
              double lineHeight, const CarveStyle &style);

} // namespace Lettering
