// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game, exactly as main.cpp runs it, on the Wayland platform against
// a real compositor (run it through support/wayland-session). While the game
// runs, its window is driven in-process, as the toolkit's own title bar and a
// player would drive it; afterwards the compositor's protocol log says what
// the compositor was asked for and what it answered.
#include "first_shown_window.h"
#include "main_window.h"
#include "run_game.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <utility>

void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << " x " << size.height();
}

namespace kolvaro {
namespace {

const QSize designedSize(550, 376);

// The protocol the game's client spoke with the compositor, from weston's log.
class CompositorLog
{
public:
    CompositorLog()
    {
        QFile file(qEnvironmentVariable("WESTON_LOG"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        // Each message a line, "client 0x5633125a8880 (PID 29) rq xdg_toplevel@16.set_title(...)":
        // weston 11 and later name the client's process, older ones only
        // its address, which a later client may be given again.
        static const QRegularExpression message(QStringLiteral(R"(\] client (\S+(?: \(PID (\d+)\))?) ((?:rq|ev) .*)$)"));
        static const QRegularExpression appId(
            QStringLiteral(R"(^rq xdg_toplevel[@#]\d+\.set_app_id\("cz\.kolvaro\.Kolvaro"\)$)"));
        // The game's client: this process's, where weston names processes;
        // else the newest that named its window's application. Either must
        // have named it.
        const QString ownProcess = QString::number(QCoreApplication::applicationPid());
        QString ownClient, newestNaming;
        QStringList naming;
        bool processesNamed = false;
        QList<std::pair<QString, QString>> messages;
        for (const QString &line : lines) {
            const auto match = message.match(line);
            if (!match.hasMatch())
                continue;
            messages.append({match.captured(1), match.captured(3)});
            processesNamed = processesNamed || match.capturedLength(2) > 0;
            if (match.captured(2) == ownProcess)
                ownClient = match.captured(1);
            if (appId.match(match.captured(3)).hasMatch()) {
                naming.append(match.captured(1));
                newestNaming = match.captured(1);
            }
        }
        const QString client = processesNamed ? ownClient : newestNaming;
        if (client.isEmpty() || !naming.contains(client))
            return;
        for (const auto &[from, text] : messages)
            if (from == client)
                m_messages.append(text);
    }

    // The arguments of every message named `name` ("rq xdg_toplevel.set_title"), in order.
    QStringList arguments(const QString &name) const
    {
        const QStringList parts = name.split('.');
        const QRegularExpression message(QStringLiteral(R"(^%1[@#]\d+\.%2\((.*)\)$)")
                                             .arg(QRegularExpression::escape(parts[0]),
                                                  QRegularExpression::escape(parts[1])));
        QStringList found;
        for (const QString &line : m_messages)
            if (const auto match = message.match(line); match.hasMatch())
                found.append(match.captured(1));
        return found;
    }

    static QSize size(const QString &arguments, int first)
    {
        const QStringList numbers = arguments.split(QStringLiteral(", "));
        return numbers.size() > first + 1 ? QSize(numbers[first].toInt(), numbers[first + 1].toInt()) : QSize();
    }

    QStringList messages() const { return m_messages; }
    qsizetype count() const { return m_messages.size(); }

private:
    QStringList m_messages;
};

MainWindow *shownWindow;

// Asks for the maximised state with `ask`, then waits until the compositor has
// granted it, had it withdrawn and configured the window back to a size of the
// window's own choosing, and the game has taken that configuration.
void expectMaximiseRefused(MainWindow &window, const std::function<void()> &ask)
{
    const auto isRequest = [](const QString &message) { return message.contains(QStringLiteral(".set_maximized()")); };
    // The compositor writes its log as it goes: this request is the one after those already there.
    const QStringList before = CompositorLog().messages();
    const auto earlierRequests = std::count_if(before.begin(), before.end(), isRequest);
    ask();
    const auto refused = [&window, &isRequest, earlierRequests] {
        const QStringList messages = CompositorLog().messages();
        if (std::count_if(messages.begin(), messages.end(), isRequest) <= earlierRequests)
            return false;
        const auto asked = std::find_if(messages.rbegin(), messages.rend(), isRequest);
        // The compositor's configurations of the window since: the first sets
        // a size of its own, the last leaves the size to the window.
        const auto isConfigure = [](const QString &message) {
            return message.contains(QStringLiteral("xdg_toplevel@")) && message.contains(QStringLiteral(".configure("));
        };
        QStringList configures;
        for (auto message = messages.rbegin(); message != asked; ++message)
            if (isConfigure(*message))
                configures.prepend(*message);
        const bool granted = !configures.isEmpty() && !configures.first().contains(QStringLiteral("configure(0, 0,"));
        const bool withdrawn = configures.size() > 1 && configures.last().contains(QStringLiteral("configure(0, 0,"));
        // That last configuration taken, and the window's frame at its own
        // size handed over after it: until then weston still counts the window
        // maximised, and answers a new request to maximise with nothing.
        const auto last = std::find_if(messages.rbegin(), asked, isConfigure);
        const auto taken = std::find_if(messages.rbegin(), last, [](const QString &message) {
            return message.contains(QStringLiteral(".ack_configure("));
        });
        const bool drawn = taken != last && std::any_of(messages.rbegin(), taken, [](const QString &message) {
            return message.contains(QStringLiteral("wl_surface@")) && message.contains(QStringLiteral(".commit()"));
        });
        return granted && withdrawn && drawn && !(window.windowState() & Qt::WindowMaximized)
               && window.size() == designedSize;
    };
    EXPECT_TRUE(QTest::qWaitFor(refused, 60000))
        << "the compositor maximised the window and gave it back its size; now "
        << window.width() << " x " << window.height()
        << ((window.windowState() & Qt::WindowMaximized) ? ", maximised" : "");
    EXPECT_FALSE(window.windowHandle()->windowStates() & Qt::WindowMaximized);
}

void playThroughTheWindow(MainWindow &window)
{
    QWindow *nativeWindow = window.windowHandle();
    ASSERT_NE(nativeWindow, nullptr);
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kolvaro"));
    EXPECT_EQ(window.size(), designedSize);

    // As the toolkit's Wayland title bar asks when its maximise button is clicked,
    expectMaximiseRefused(window, [nativeWindow] {
        nativeWindow->setWindowStates(nativeWindow->windowStates() ^ Qt::WindowMaximized);
    });
    // and as a program asks through the widget.
    expectMaximiseRefused(window, [&window] { window.showMaximized(); });

    // A smaller size, as a compositor's resize would hand it to the native window.
    nativeWindow->resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), designedSize);
    EXPECT_EQ(nativeWindow->size(), designedSize);

    // "Hra" draws.
    QTest::mouseClick(window.element(Element::PlayButton), Qt::LeftButton);
    for (Element box : {Element::NumberBox1, Element::NumberBox2, Element::NumberBox3})
        EXPECT_FALSE(static_cast<QLabel *>(window.element(box))->text().isEmpty());
}

// Runs inside the game's event loop, once its window is up.
void playThenEnd()
{
    playThroughTheWindow(*shownWindow);
    // "Konec" ends the game, also after a failure above: its status is runGame's.
    QTest::mouseClick(shownWindow->element(Element::EndButton), Qt::LeftButton);
}

void watchForTheWindow()
{
    whenAWindowIsFirstShown([](QWidget &window) {
        shownWindow = qobject_cast<MainWindow *>(&window);
        if (shownWindow)
            QMetaObject::invokeMethod(qApp, &playThenEnd, Qt::QueuedConnection);
    });
}

Q_COREAPP_STARTUP_FUNCTION(watchForTheWindow)

TEST(WaylandWindow, ComesUpAsDesignedRefusesMaximiseAndShrinkingDrawsAndEnds)
{
    ASSERT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland") << "run this through tests/support/wayland-session";
    char program[] = "kolvaro";
    EXPECT_EQ(runGame(program), 0);
    ASSERT_NE(shownWindow, nullptr) << "the game showed no window";

    const CompositorLog log;
    ASSERT_GT(log.count(), 0) << "the compositor saw no client name its application cz.kolvaro.Kolvaro";
    EXPECT_EQ(log.arguments("rq xdg_toplevel.set_title"), QStringList{QStringLiteral("\"Kolvaro\"")});

    // The window the compositor knows, the toolkit's title bar and borders
    // included, ends as it began.
    const QStringList geometries = log.arguments("rq xdg_surface.set_window_geometry");
    ASSERT_FALSE(geometries.isEmpty());
    const QSize framed = CompositorLog::size(geometries.first(), 2);
    EXPECT_GE(framed.width(), designedSize.width());
    EXPECT_GE(framed.height(), designedSize.height());
    EXPECT_EQ(CompositorLog::size(geometries.last(), 2), framed);

    // The compositor is told that the window may not be smaller than designed.
    const QStringList minimums = log.arguments("rq xdg_toplevel.set_min_size");
    ASSERT_FALSE(minimums.isEmpty());
    const QSize minimum = CompositorLog::size(minimums.last(), 0);
    EXPECT_GE(minimum.width(), designedSize.width());
    EXPECT_GE(minimum.height(), designedSize.height());

    // Each maximise request reached the compositor and was withdrawn, once.
    EXPECT_EQ(log.arguments("rq xdg_toplevel.set_maximized").size(), 2);
    EXPECT_EQ(log.arguments("rq xdg_toplevel.unset_maximized").size(), 2);
}

} // namespace
} // namespace kolvaro
