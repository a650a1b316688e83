// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_desktop_parts.h"

#include "title_bar_plugin_names.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPluginLoader>

#include <link.h>

#include <climits>
#include <cstdlib>

namespace kolvaro::free_desktop {

namespace {

// The version in the file name of the toolkit's Wayland client library this
// process loaded ("libQt6WaylandClient.so.6.4.2"), empty if none.
QByteArray loadedWaylandClientVersion()
{
    QByteArray version;
    dl_iterate_phdr(
        [](dl_phdr_info *library, size_t, void *found) {
            const QByteArray name(library->dlpi_name);
            if (!name.contains("/libQt6WaylandClient.so"))
                return 0;
            char file[PATH_MAX];
            if (realpath(library->dlpi_name, file)) {
                const QByteArray path(file);
                static const QByteArray stem("libQt6WaylandClient.so.");
                if (const qsizetype at = path.lastIndexOf(stem); at >= 0)
                    *static_cast<QByteArray *>(found) = path.mid(at + stem.size());
            }
            return 1;
        },
        &version);
    return version;
}

// The plugin folder beside the game, where it is installed and where it is
// built, with the plugin in it (under the toolkit's name for such plugins);
// empty if there is none.
QString pluginFolder()
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const char *folder : {KOLVARO_INSTALLED_PLUGIN_FOLDER, KOLVARO_BUILT_PLUGIN_FOLDER}) {
        const QString path = program + QLatin1Char('/') + QLatin1String(folder);
        if (QFileInfo::exists(path + QStringLiteral("/wayland-decoration-client/" KOLVARO_TITLE_BAR_PLUGIN_FILE)))
            return path;
    }
    return {};
}

// The version of the Wayland client the plugin in `folder` was built against,
// read from its metadata without loading it.
QString pluginWaylandClientVersion(const QString &folder)
{
    const QPluginLoader plugin(folder + QStringLiteral("/wayland-decoration-client/" KOLVARO_TITLE_BAR_PLUGIN_FILE));
    return plugin.metaData()
        .value(QStringLiteral("MetaData"))
        .toObject()
        .value(QLatin1String(title_bar_plugin::waylandClientField))
        .toString();
}

} // namespace

// The toolkit's Wayland client takes the title bar named by this variable,
// read when a window is made. Set in the game's own environment only, which
// it passes to no program.
void chooseOwnTitleBar()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QString folder = pluginFolder();
    if (folder.isEmpty())
        return;
    const QByteArray loaded = loadedWaylandClientVersion();
    if (loaded.isEmpty() || QString::fromLatin1(loaded) != pluginWaylandClientVersion(folder))
        return;
    QCoreApplication::addLibraryPath(folder);
    qputenv("QT_WAYLAND_DECORATION", title_bar_plugin::key);
}

void setTitleBarFont(const QFont &font)
{
    qGuiApp->setProperty(title_bar_plugin::captionFontProperty, font);
}

} // namespace kolvaro::free_desktop
