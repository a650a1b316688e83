// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's scale changed while the game runs, on a real X display: the
// desktop's settings manager announces a new Xft/DPI (support/with-xsettings
// runs one), and the toolkit reports it. Every picture is then drawn again
// in the new pixels, exactly as in a window started at that scale.
#include "main_window.h"
#include "picture_library.h"
#include "support/window_scale.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <fstream>
#include <cstdlib>
#include <memory>
#include <string>

namespace kolvaro {
namespace {

// Has the settings manager announce `dpi` dots per inch, as a desktop does
// when the user picks another scale.
void announceDpi(int dpi)
{
    const char *config = std::getenv("XSETTINGS_CONFIG");
    const char *manager = std::getenv("XSETTINGS_PID");
    ASSERT_TRUE(config && manager) << "run under support/with-xsettings";
    std::ofstream(config) << "Xft/DPI " << dpi * 1024 << "\n";
    ASSERT_EQ(kill(std::stoi(manager), SIGHUP), 0);
}

// A minute, for a loaded machine; a passing test waits only as long as it takes.
constexpr int patience = 60000;

bool reachesRatio(const QWidget &window, qreal ratio)
{
    return QTest::qWaitFor([&] { return window.devicePixelRatioF() == ratio; }, patience);
}

const Element picturesInView[] = {Element::TaskPicture7, Element::TitleGraphic, Element::SevenFigure, Element::RulesBackdrop};

bool inViewDrawnAt(const MainWindow &window, qreal ratio)
{
    return std::all_of(std::begin(picturesInView), std::end(picturesInView), [&](Element picture) {
        return static_cast<const QLabel *>(window.element(picture))->pixmap().devicePixelRatio() == ratio;
    });
}

std::unique_ptr<MainWindow> shownWindow(PictureLibrary &pictures)
{
    auto window = std::make_unique<MainWindow>(pictures);
    showWithTasksMadeReady(*window);
    return window;
}

class ScreenScale : public ::testing::Test
{
protected:
    ~ScreenScale() override { announceDpi(96); }
};

TEST_F(ScreenScale, EveryPictureIsDrawnAgainWhenTheScreenReportsANewScale)
{
    PictureLibrary pictures;
    const auto window = shownWindow(pictures);
    ASSERT_TRUE(reachesRatio(*window, 1));

    announceDpi(192);
    ASSERT_TRUE(reachesRatio(*window, 2)) << "the toolkit did not report the new scale";
    EXPECT_TRUE(QTest::qWaitFor([&] { return inViewDrawnAt(*window, 2.0); }, patience))
        << "the pictures in view were not drawn again";
    for (Element element : picturesInView)
        expectDrawnAt(*window, element, 2.0);
    const auto started = shownWindow(pictures);
    ASSERT_EQ(started->devicePixelRatioF(), 2.0);
    EXPECT_EQ(grabWithoutFocus(*window), grabWithoutFocus(*started))
        << "the window differs from one started at the new scale";

    window->setShown(Element::TaskPicture14, true);
    expectDrawnAt(*window, Element::TaskPicture14, 2.0);
}

} // namespace
} // namespace kolvaro
