#include "scale_watch.h"

#include "first_show_picture.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kolvaro {

ScaleWatch::ScaleWatch(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    window.installEventFilter(this);
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &ScaleWatch::watchScreen);
}

bool ScaleWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::ScreenChangeInternal)
        matchDevicePixelRatio(); // before the window is drawn again on its new screen
    return false;
}

void ScaleWatch::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] {
        matchDevicePixelRatio();
        m_window.update();
    });
}

// The window's own background and the button faces are checked each time
// they are drawn; the other pictures are made ready once, and made again here.
void ScaleWatch::matchDevicePixelRatio()
{
    for (FirstShowPicture *picture : m_window.findChildren<FirstShowPicture *>(Qt::FindDirectChildrenOnly))
        picture->matchDevicePixelRatio();
}

} // namespace kolvaro
