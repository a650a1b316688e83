#include "title_bar.h"

#include "title_bar_decoration.h"
#include "title_bar_plugin.h"

#include <QByteArray>
#include <QtPlugin>
#include <QtWaylandClient/qtwaylandclientversion.h>

#include <link.h>

#include <climits>
#include <cstdlib>

Q_IMPORT_PLUGIN(TitleBarPlugin)

namespace kolvaro {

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

} // namespace

// The toolkit's Wayland client takes the title bar named by this variable.
// Set in the game's own environment only, which it passes to no program.
void chooseOwnTitleBar()
{
    if (loadedWaylandClientVersion() == QTWAYLANDCLIENT_VERSION_STR)
        qputenv("QT_WAYLAND_DECORATION", TitleBarPlugin::key);
}

void setTitleBarFont(const QFont &font)
{
    TitleBarDecoration::setCaptionFont(font);
}

} // namespace kolvaro
