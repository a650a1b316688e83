// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/bind.h>

namespace kolvaro {

namespace {

// The page fits the window to its viewport: at load through the toolkit's
// QT_SCALE_FACTOR, which Qt reads only as it starts, and after each turn or
// resize of the page through kolvaroSetScale(scale), which the page calls
// once it has resized the canvas and told the toolkit so (the loader's
// resizeCanvasElement).
void setScale(double scale)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || !(scale > 0))
        return;
    if (!qFuzzyCompare(QHighDpiScaling::factor(screen), qreal(scale))) {
        // On top of the factor given at load, which cannot change.
        const qreal atLoad = QHighDpiScaling::factor(static_cast<const QScreen *>(nullptr));
        QHighDpiScaling::setScreenFactor(screen, scale / atLoad);
        // Told as a change of the screen's dots per inch, the one way Qt 6.4
        // tells the widgets that their pixels changed size on the same screen
        // (scale_watch.cpp). Taken at once, after the canvas's new size the
        // toolkit queued at the old scale: the screen's geometry is worked out
        // again at the new one before the window is placed.
        const QDpi dpi = screen->handle()->logicalDpi();
        QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, dpi.first, dpi.second);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QWindow *native = window->windowHandle();
        if (!window->isVisible() || !native || native->screen() != screen)
            continue;
        // Qt moves and resizes a window that fills its screen along with the
        // screen (as this one does: the canvas is the window's size); placed
        // here too, in the middle, for one that rounding leaves short of it.
        native->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                                screen->availableGeometry()));
    }
}

} // namespace

} // namespace kolvaro

EMSCRIPTEN_BINDINGS(kolvaro_page_scale)
{
    emscripten::function("kolvaroSetScale", &kolvaro::setScale);
}
