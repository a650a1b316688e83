// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "title_bar_plugin.h"

#include "title_bar_decoration.h"

namespace kolvaro {

QtWaylandClient::QWaylandAbstractDecoration *TitleBarPlugin::create(const QString &, const QStringList &)
{
    return new TitleBarDecoration;
}

} // namespace kolvaro
