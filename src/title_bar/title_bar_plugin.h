#pragma once

#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>

namespace kolvaro {

// The toolkit's Wayland client makes the game's title bar through this,
// built into the program and chosen by its key, "kolvaro".
class TitleBarPlugin : public QtWaylandClient::QWaylandDecorationPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "title_bar_plugin.json")

public:
    static constexpr const char *key = "kolvaro";

    QtWaylandClient::QWaylandAbstractDecoration *create(const QString &key, const QStringList &arguments) override;
};

} // namespace kolvaro
