// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scale_watch.h"

#include "first_show_picture.h"

#include <QEvent>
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
// ratio, which comes before it is drawn at it. Not at the screen's signal of
// a new scale: from Qt 6.8 (measured) none comes when the desktop's scale
// changes, only the window's new ratio, and the screen's event of a move
// comes only on a move.
class RatioWatch : public QObject
{
public:
    explicit RatioWatch(QWidget &window)
        : QObject(&window)
        , m_ratio(window.devicePixelRatioF())
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *) override
    {
        if (watched != parent())
            return false;
        auto &window = *static_cast<QWidget *>(watched);
        if (window.devicePixelRatioF() != m_ratio) {
            m_ratio = window.devicePixelRatioF();
            matchDevicePixelRatio(window);
        }
        return false;
    }

private:
    qreal m_ratio;
};

} // namespace

void watchScale(QWidget &window)
{
    new RatioWatch(window);
}

} // namespace kolvaro
