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

// The pictures are made again at the first event the window gets at a new
// ratio, which comes before it is drawn at it, and at a screen's signal of a
// new scale. Qt 6.8 (measured) sends no such signal when the desktop's scale
// changes, only the window's new ratio; Qt 6.4 sends the signal and may leave
// the window without an event until it is next drawn, and the browser's page
// reports its new scale that way too.
class RatioWatch : public QObject
{
public:
    explicit RatioWatch(QWidget &window)
        : QObject(&window)
        , m_window(window)
        , m_ratio(window.devicePixelRatioF())
    {
        window.installEventFilter(this);
        for (QScreen *screen : QGuiApplication::screens())
            watchScreen(screen);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, &RatioWatch::watchScreen);
    }

    bool eventFilter(QObject *watched, QEvent *) override
    {
        if (watched == &m_window)
            matchNewRatio();
        return false;
    }

private:
    void watchScreen(QScreen *screen)
    {
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] {
            if (matchNewRatio())
                m_window.update();
        });
    }

    bool matchNewRatio()
    {
        if (m_window.devicePixelRatioF() == m_ratio)
            return false;
        m_ratio = m_window.devicePixelRatioF();
        matchDevicePixelRatio(m_window);
        return true;
    }

    QWidget &m_window;
    qreal m_ratio;
};

} // namespace

void watchScale(QWidget &window)
{
    new RatioWatch(window);
}

} // namespace kolvaro
