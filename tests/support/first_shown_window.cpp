// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_shown_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

// Filters every event of the application until a top-level widget gets its Show event, then hands
// that widget to the callback and retires.
class FirstShow : public QObject
{
public:
    FirstShow(std::function<void(QWidget &)> then, QObject *parent)
        : QObject(parent)
        , m_then(std::move(then))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Non-widget objects pass through here too, so this check must precede the cast.
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow())
            return false;
        // Unhooked before the callback runs, so a window shown from inside it cannot trigger a
        // second call. Deletion is deferred because this method is still running.
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        m_then(*widget);
        return false;
    }

private:
    std::function<void(QWidget &)> m_then;
};

} // namespace

void whenAWindowIsFirstShown(std::function<void(QWidget &window)> then)
{
    auto *application = QCoreApplication::instance();
    application->installEventFilter(new FirstShow(std::move(then), application));
}
