// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>

namespace kolvaro {

// The toolkit's Wayland client makes the game's title bar through this
// plugin, loaded from the game's own plugin folder where the game names it.
class TitleBarPlugin : public QtWaylandClient::QWaylandDecorationPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "title_bar_plugin.json")

public:
    QtWaylandClient::QWaylandAbstractDecoration *create(const QString &key, const QStringList &arguments) override;
};

} // namespace kolvaro
