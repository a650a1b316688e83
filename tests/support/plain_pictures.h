// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

namespace kolvaro::testing {

// A picture set in which every element's picture is one plain colour, so that
// a pixel of the window tells which element is seen there. A few pictures have
// transparent parts, as the design allows:
// - both button faces ("Hra", "Konec") are wholly transparent;
// - the rules heading `Image13` is transparent in its left half;
// - the task picture `Image7` is transparent in its right half.
// The background picture is a gradient, so that an opaque box on it shows.
class PlainPictures
{
public:
    PlainPictures();

    // The root to give PictureLibrary.
    QString root() const { return m_folder.path() + QLatin1Char('/'); }

    QColor colourOf(Element picture) const;
    static QColor backgroundAt(QPoint point);

private:
    void write(const QString &file, const QImage &image);

    QTemporaryDir m_folder;
    QMap<QString, QColor> m_colours;
};

} // namespace kolvaro::testing
