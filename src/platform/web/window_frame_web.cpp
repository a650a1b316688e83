// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_parts.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace kolvaro::web {

namespace {

// Qt 6.8.2's WebAssembly platform, at a fractional scale (a phone's page
// fitted to its screen), leaves a one-pixel seam of the page's colour along
// the edge of a widget drawn again alone, as "Hra" after a press, which the
// window drawn whole has not: each update draws the whole window, a small
// one. Can go once Qt draws a part of a window as the whole draws it there.
class WholeWindowUpdates final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            static_cast<QWidget *>(watched)->update();
        return false;
    }
};

} // namespace

// A page has no window frame: the window is the page's picture, drawn
// without the title bar the toolkit would otherwise paint on it.
void prepareFrame(QWidget &window)
{
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.winId();
    window.installEventFilter(new WholeWindowUpdates(&window));
}

} // namespace kolvaro::web
