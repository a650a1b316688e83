// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scale_watch.h"

#include "first_show_picture.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kolvaro {

namespace {

// The window's own background and the button faces are checked each time
// they are drawn; the other pictures are made ready once, and made again here.
void matchDevicePixelRatio(QWidget &window)
{
    for (FirstShowPicture *picture : window.findChildren<FirstShowPicture *>(Qt::FindDirectChildrenOnly))
        picture->matchDevicePixelRatio();
}

// A move to another screen reaches the widgets as an event.
class ScreenChangeWatch : public QObject
{
public:
    explicit ScreenChangeWatch(QWidget &window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ScreenChangeInternal && watched == parent())
            matchDevicePixelRatio(*static_cast<QWidget *>(watched)); // before it is drawn on its new screen
        return false;
    }
};

// A change of scale on the same screen comes only as the screen's signal.
void watchScreen(QWidget &window, QScreen *screen)
{
    QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, &window, [&window] {
        matchDevicePixelRatio(window);
        window.update();
    });
}

} // namespace

void watchScale(QWidget &window)
{
    new ScreenChangeWatch(window);
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(window, screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &window,
                     [&window](QScreen *screen) { watchScreen(window, screen); });
}

} // namespace kolvaro
