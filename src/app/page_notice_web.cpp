// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_notice.h"

#include "click_outcome.h"
#include "main_window.h"

#include <QObject>

#include <emscripten.h>

// The page's notice line is the element "kolvaro-notice", a polite live region.
EM_JS(void, kolvaro_set_page_notice, (const char *text), {
    const notice = document.getElementById('kolvaro-notice');
    if (notice)
        notice.textContent = UTF8ToString(text);
});

namespace kolvaro {

void noticeClicksInPage(MainWindow &window)
{
    QObject::connect(&window, &MainWindow::clicked, &window, [&window](Element button) {
        kolvaro_set_page_notice(clickOutcome(window, button).toUtf8().constData());
    });
}

} // namespace kolvaro
