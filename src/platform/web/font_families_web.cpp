// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"
#include "roster.h"

#include <QFile>
#include <QFontDatabase>

namespace kolvaro {

namespace {

// A page has no fonts of its own to offer: the Liberation faces the design
// uses are built into the game and handed to the toolkit before the first
// font is asked for.
void addBuiltInFonts()
{
    static const bool added = [] {
        for (const char *face : {":/fonts/LiberationSans-Bold.ttf", ":/fonts/LiberationSerif-Bold.ttf"}) {
            QFile file(QString::fromLatin1(face));
            if (file.open(QIODevice::ReadOnly))
                QFontDatabase::addApplicationFontFromData(file.readAll());
        }
        return true;
    }();
    (void)added;
}

} // namespace

QStringList fontFamilies(const FontDesign &design)
{
    addBuiltInFonts();
    return {QString::fromUtf8(design.metricTwin)};
}

} // namespace kolvaro
