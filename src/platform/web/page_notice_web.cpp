// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_parts.h"

#include "click_outcome.h"
#include "main_window.h"

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <emscripten.h>

// The page's notice line is the element "kolvaro-notice", a polite live region.
EM_JS(void, kolvaro_set_page_notice, (const char *text), {
    const notice = document.getElementById('kolvaro-notice');
    if (notice)
        notice.textContent = UTF8ToString(text);
});

// The toolkit puts what a window has painted on the canvas in an animation
// frame; the page is told in the frame after the one that follows the paint,
// when the picture is there.
EM_JS(void, kolvaro_tell_page_drawn, (), {
    requestAnimationFrame(() => requestAnimationFrame(() => window.dispatchEvent(new Event('kolvaro-drawn'))));
});

namespace kolvaro::web {

namespace {

class FirstPaintWatch final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint itself, which the toolkit then hands to the canvas.
            QTimer::singleShot(0, this, [this] {
                kolvaro_tell_page_drawn();
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void tellPageWhenFirstDrawn(MainWindow &window)
{
    window.installEventFilter(new FirstPaintWatch(&window));
}

void noticeClicksInPage(MainWindow &window)
{
    QObject::connect(&window, &MainWindow::clicked, &window, [&window](Element button) {
        kolvaro_set_page_notice(clickOutcome(window, button).toUtf8().constData());
    });
}

} // namespace kolvaro::web
