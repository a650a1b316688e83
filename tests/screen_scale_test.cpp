// The screen's scale changed while the game runs, on a real X display: the
// desktop's settings manager announces a new Xft/DPI (support/with-xsettings
// runs one), and the toolkit reports it. Every picture is then drawn again
// in the new pixels, exactly as in a window started at that scale.
#include "main_window.h"
#include "picture_library.h"
#include "support/window_grab.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>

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

bool reachesRatio(const QWidget &window, qreal ratio)
{
    for (int i = 0; i < 100 && window.devicePixelRatioF() != ratio; ++i)
        QTest::qWait(20);
    return window.devicePixelRatioF() == ratio;
}

std::unique_ptr<MainWindow> shownWindow(PictureLibrary &pictures)
{
    auto window = std::make_unique<MainWindow>(pictures);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Made ready at the first scale, then hidden; and a task in view.
    window->setShown(Element::Image2, true);
    window->setShown(Element::Image2, false);
    window->setShown(Element::Image1, true);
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
    QTest::qWait(50); // the repaint it asks for

    for (Element element : {Element::Image1, Element::Image8, Element::Image9, Element::Image10}) {
        const auto *label = static_cast<QLabel *>(window->element(element));
        EXPECT_EQ(label->pixmap().devicePixelRatio(), 2.0) << elementName(element);
        EXPECT_EQ(label->pixmap().size(), label->contentsRect().size() * 2) << elementName(element);
    }
    const auto started = shownWindow(pictures);
    ASSERT_EQ(started->devicePixelRatioF(), 2.0);
    EXPECT_EQ(grabWithoutFocus(*window), grabWithoutFocus(*started))
        << "the window differs from one started at the new scale";

    window->setShown(Element::Image2, true);
    const auto *again = static_cast<QLabel *>(window->element(Element::Image2));
    EXPECT_EQ(again->pixmap().devicePixelRatio(), 2.0);
}

} // namespace
} // namespace kolvaro
