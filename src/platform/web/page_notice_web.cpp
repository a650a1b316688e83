// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_parts.h"

#include "click_outcome.h"
#include "main_window.h"

#include <QEvent>
#include <QObject>

#include <emscripten.h>

// The page's notice line is the element "kolvaro-notice", a polite live region.
EM_JS(void, kolvaro_set_page_notice, (const char *text), {
    const notice = document.getElementById('kolvaro-notice');
    if (notice)
        notice.textContent = UTF8ToString(text);
});

// Qt 6.8.2's WebAssembly platform paints a window as it delivers an animation
// frame and puts the picture on the window's canvas (putImageData) in the
// same frame, once the paint is over: the page is told just after that, as
// soon as the toolkit's part of the frame has returned, so that the window
// shows in the very frame the browser draws its picture in, not a frame or
// two after it. Should the picture come another way, the page is told two
// frames after the paint. Can go once the toolkit says when a window's
// picture is on its canvas.
EM_JS(void, kolvaro_tell_page_drawn, (), {
    const canvas = CanvasRenderingContext2D.prototype;
    const put = canvas.putImageData;
    let told = false;
    const tell = () => {
        if (told)
            return;
        told = true;
        if (canvas.putImageData !== put)
            canvas.putImageData = put;
        window.dispatchEvent(new Event('kolvaro-drawn'));
    };
    canvas.putImageData = function(...given) {
        put.apply(this, given);
        canvas.putImageData = put;
        queueMicrotask(tell);
    };
    requestAnimationFrame(() => requestAnimationFrame(tell));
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
            // Before the paint, which the toolkit then puts on the canvas.
            kolvaro_tell_page_drawn();
            deleteLater();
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
