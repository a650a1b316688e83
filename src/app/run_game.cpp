// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_game.h"

#include "accessible_elements.h"
#include "application_identity.h"
#include "draw_numbers.h"
#include "main_window.h"
#include "picture_library.h"
#include "platform.h"
#include "pseudo_random_source.h"
#include "seed_random.h"
#include "show_about.h"
#include "startup_guard.h"
#include "version_record.h"
#include "window_frame.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace kolvaro {

namespace {

// Qt asks only once, at start, whether a screen reader is running: this keeps
// the game reachable for one started later, wherever the desktop runs the
// accessibility bus. Called before the application object is made.
void stayReachableForScreenReaders()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

} // namespace

std::unique_ptr<MainWindow> makeGameWindow(PictureLibrary &pictures)
{
    installAccessibleElements();
    auto window = std::make_unique<MainWindow>(pictures);
    makeReadable(*window);
    whereGiven(runParts.noticeClicksInPage, *window);
    whereGiven(runParts.tellPageWhenFirstDrawn, *window);
    return window;
}

void bindCommands(MainWindow &window, RandomSource &random, AlertSound &alert)
{
    window.onClick(Element::PlayButton, [&] { DrawNumbers(window, random, alert); });
    window.onClick(Element::EndButton, [] { EndProgram(); });
    window.onClick(Element::AboutButton, [&] { ShowAbout(window); });
}

void showCentred(MainWindow &window)
{
    placeCentred(window);
    window.show();
    window.element(Element::PlayButton)->setFocus();
    whereGiven(windowParts.takeActivationNow);
}

int runGame(char *programPath)
{
    return runGame(programPath, PictureLibrary());
}

int runGame(char *programPath, PictureLibrary pictures)
{
    StartupGuard guard;
    if (runParts.displayToOpen && !runParts.displayToOpen())
        return 1;

    // The game takes no command line: the toolkit sees the program's name only.
    int argc = 1;
    char *argv[] = {programPath, nullptr};
    stayReachableForScreenReaders();
    QApplication app(argc, argv);
    guard.toolkitStarted();
    whereGiven(runParts.workAroundLateFrameCallbacks);
    whereGiven(runParts.chooseOwnTitleBar);
    QApplication::setApplicationName(QStringLiteral("Kolvaro"));
    QApplication::setApplicationVersion(QString::fromLatin1(gameVersion()));
    // Docks and Wayland compositors find the name and icon through the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLVARO_APPLICATION_ID));

    std::unique_ptr<MainWindow> window;
    try {
        window = makeGameWindow(pictures);
    } catch (const PictureError &error) {
        std::fprintf(stderr, "kolvaro: %s\n", error.what());
        return 1;
    }

    // The title bar's caption in the about button's font, which the window loads anyway.
    whereGiven(runParts.setTitleBarFont, window->element(Element::AboutButton)->font());

    PseudoRandomSource random;
    const auto alert = makeDesktopAlertSound([] { QApplication::beep(); });
    bindCommands(*window, random, *alert);

    SeedRandom(random); // the window's Load: before it is first shown
    showCentred(*window);
    const int status = QApplication::exec();
    window.reset();
    whereGiven(runParts.workAroundHangAtDisconnect);
    return status;
}

} // namespace kolvaro
