// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/real_window.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace kolvaro {
namespace {

// The real window with its real commands, drawing scripted numbers.
class GameWindow : public testing::RealWindow<>
{
protected:
    // gtest builds a new fixture object for each test, so every test body starts with the window
    // already shown.
    GameWindow() { showAsTheGameDoes(); }

    // The cast is unchecked, so `box` must name an element that is a QLabel, as the three number
    // boxes are.
    QString number(Element box) const { return static_cast<QLabel *>(window.element(box))->text(); }
    QStringList numbers() const
    {
        return {number(Element::NumberBox1), number(Element::NumberBox2), number(Element::NumberBox3)};
    }
    // Not the opposite of aboutHidden(): with only part of the panel in view both give false, so a
    // half-shown panel fails whichever of the two a test expects.
    bool aboutShown() const
    {
        return std::all_of(aboutPanel.begin(), aboutPanel.end(), [this](Element e) { return shown(e); });
    }
    bool aboutHidden() const
    {
        return std::none_of(aboutPanel.begin(), aboutPanel.end(), [this](Element e) { return shown(e); });
    }
    // Looks at the three buttons only. Without a focused one it records a failure and lets the
    // test go on; the number box it then returns equals no button, so the caller's comparison
    // fails too.
    Element focused() const
    {
        for (Element button : {Element::PlayButton, Element::EndButton, Element::AboutButton})
            if (window.element(button)->hasFocus())
                return button;
        ADD_FAILURE() << "no button has the focus";
        return Element::NumberBox1;
    }

    // Runs the event loop with `action` as its first event; gives the exit
    // status. The guard against a loop that does not end goes with the call,
    // so that it cannot end a later test's loop in the same process.
    int exitStatusAfter(const std::function<void()> &action)
    {
        QTimer guard;
        guard.setSingleShot(true);
        // 99 is only there to differ from the 0 the tests expect: a loop that has to be stopped
        // after a minute shows up as a wrong status and not as a hang.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(60000);
        // Queued, not called directly: QCoreApplication::exit() has no effect before exec() runs,
        // so an ending performed here at once would be lost and the loop would run on until the
        // guard stops it.
        QTimer::singleShot(0, &window, action);
        return QApplication::exec();
    }
};

TEST_F(GameWindow, StartsWithEmptyBoxesAndOnlyTheTitleSevenRulesAndButtonsInView)
{
    // Everything not listed here must be hidden at the start, since the loop below compares the
    // visibility of each element with this set.
    const std::set<Element> inView{Element::PlayButton, Element::EndButton, Element::AboutButton,
                                   Element::NumberBox1, Element::NumberBox2, Element::NumberBox3,
                                   Element::TitleGraphic, Element::SevenFigure, Element::RulesBackdrop,
                                   Element::RulesTextTop, Element::RulesTextBottom, Element::RulesHeading};
    // Counts through the enumeration, which therefore has to run from 0 to elementCount - 1
    // without gaps.
    for (int i = 0; i < elementCount; ++i) {
        const auto element = static_cast<Element>(i);
        const QString name = QString::fromLatin1(elementName(element).data());
        QWidget *found = window.findChild<QWidget *>(name);
        // ASSERT, not EXPECT: a mismatch ends the test before `found` is dereferenced.
        ASSERT_EQ(found, window.element(element)) << name.toStdString();
        EXPECT_EQ(found->isVisible(), inView.contains(element)) << name.toStdString();
    }
    EXPECT_EQ(numbers(), QStringList({"", "", ""}));
    EXPECT_EQ(focused(), Element::PlayButton);
    EXPECT_EQ(window.windowTitle(), "Kolvaro");
}

TEST_F(GameWindow, HraDrawsTheNumbersAndRevealsTheirTasks)
{
    random.scriptNumbers({49, 7, 28});
    click(Element::PlayButton);

    EXPECT_EQ(numbers(), QStringList({"49", "7", "28"}));
    // Picture k belongs to the number 7 * (k + 1), so 7, 28 and 49 stand for k = 0, 3 and 6. The
    // order of the draw, 49 first, plays no part.
    for (std::size_t k = 0; k < taskPictures.size(); ++k)
        EXPECT_EQ(shown(taskPictures[k]), k == 0 || k == 3 || k == 6) << "task of " << 7 * (k + 1);
    // One alert for each seven drawn. The count runs on through the test, which is why it must
    // still be 3 after the second draw.
    EXPECT_EQ(alert.count, 3);

    random.scriptNumbers({1, 2, 3});
    click(Element::PlayButton);
    EXPECT_EQ(numbers(), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(std::none_of(taskPictures.begin(), taskPictures.end(), [this](Element e) { return shown(e); }));
    EXPECT_EQ(alert.count, 3) << "a draw without a seven is silent";
    EXPECT_TRUE(shown(Element::RulesBackdrop) && shown(Element::RulesTextTop)) << "the rules are in view again";
}

TEST_F(GameWindow, AboutStaysUntilTheNextDrawAndTouchesNothingElse)
{
    click(Element::AboutButton);
    EXPECT_TRUE(aboutShown());
    EXPECT_EQ(numbers(), QStringList({"", "", ""}));

    click(Element::AboutButton);
    EXPECT_TRUE(aboutShown()) << "not a toggle";

    // Only 14 has its picture checked here; the zeros fill the other two boxes, and must still be
    // there after the about panel is opened again.
    random.scriptNumbers({14, 0, 0});
    click(Element::PlayButton);
    EXPECT_TRUE(aboutHidden());
    EXPECT_TRUE(shown(Element::TaskPicture14));

    click(Element::AboutButton);
    EXPECT_TRUE(aboutShown());
    EXPECT_TRUE(shown(Element::TaskPicture14)) << "the task stays, under the about panel";
    EXPECT_EQ(numbers(), QStringList({"14", "0", "0"}));

    // A draw without a seven clears both layers at once, the about panel and the task left beneath
    // it.
    random.scriptNumbers({3, 4, 5});
    click(Element::PlayButton);
    EXPECT_TRUE(aboutHidden());
    EXPECT_FALSE(shown(Element::TaskPicture14));
}

// Every way a player ends the game ends it with status 0.
class GameEnding : public GameWindow
{
public:
    using GameWindow::click;
    using GameWindow::exitStatusAfter;
    using GameWindow::numbers;
    using GameWindow::press;
    using GameWindow::random;
    using GameWindow::window;
};

// One row of the parameterised test: `before` brings the game into the wanted state, and `end`
// runs inside the event loop. Both take a GameEnding because the lambdas stand outside the fixture
// and can reach only the members which that class makes public.
struct Ending
{
    const char *way;
    std::function<void(GameEnding &)> before;
    std::function<void(GameEnding &)> end;
};

// gtest prints a parameter through this operator, found by argument-dependent lookup, so it has to
// stay in the namespace of Ending. Without it a failure would show the raw bytes of the row.
std::ostream &operator<<(std::ostream &out, const Ending &ending)
{
    return out << ending.way;
}

// The keyboard rows press Tab once in `before`, which moves the focus from the first button to
// "Konec"; the key in `end` then reaches that button.
const Ending endings[] = {
    {"Konec, with the about panel in view", [](GameEnding &game) { game.click(Element::AboutButton); },
     [](GameEnding &game) { game.click(Element::EndButton); }},
    {"closing the window", [](GameEnding &) {}, [](GameEnding &game) { game.window.close(); }},
    {"Space on Konec", [](GameEnding &game) { game.press(Qt::Key_Tab); },
     [](GameEnding &game) { game.press(Qt::Key_Space); }},
    // No button is the window's default: Enter on "Konec" must not draw.
    {"Enter on Konec", [](GameEnding &game) { game.press(Qt::Key_Tab); game.random.scriptNumbers({}); },
     [](GameEnding &game) { game.press(Qt::Key_Return); }},
};

// Adds only the parameter interface, as gtest's Test base already comes in through GameWindow;
// TestWithParam would bring in a second one.
class GameEndingWay : public GameEnding, public ::testing::WithParamInterface<Ending>
{
};

TEST_P(GameEndingWay, EndsTheGameWithStatusZeroAndNothingElse)
{
    const Ending &ending = GetParam();
    ending.before(*this);
    // Read after `before`, so that only a change made by the ending itself can fail the last
    // check.
    const QStringList drawn = numbers();
    EXPECT_EQ(exitStatusAfter([this, &ending] { ending.end(*this); }), 0);
    EXPECT_EQ(numbers(), drawn);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, GameEndingWay, ::testing::ValuesIn(endings));

TEST_F(GameWindow, TabCyclesTheButtonsAndSpaceOrEnterPressesTheFocusedOne)
{
    EXPECT_EQ(focused(), Element::PlayButton);
    random.scriptNumbers({7, 8, 9});
    press(Qt::Key_Space);
    EXPECT_EQ(numbers(), QStringList({"7", "8", "9"}));

    random.scriptNumbers({10, 11, 12});
    // Return is the key of the main block; the Enter of the number pad, Key_Enter, is tried on the
    // about button below. This press also shows that the focus stayed on the button after Space.
    press(Qt::Key_Return);
    EXPECT_EQ(numbers(), QStringList({"10", "11", "12"}));

    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), Element::EndButton);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), Element::AboutButton);
    press(Qt::Key_Enter);
    EXPECT_TRUE(aboutShown());
    // Tab wraps round from the last button to the first, and Backtab takes the same ring the other
    // way.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), Element::PlayButton);
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), Element::AboutButton);
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), Element::EndButton);
}

TEST_F(GameWindow, NoCaptionHasAnAccessKey)
{
    for (Element button : {Element::PlayButton, Element::EndButton, Element::AboutButton}) {
        const auto *pushButton = static_cast<QPushButton *>(window.element(button));
        // A caption such as "&Konec" would give Alt+K here; one without a marked letter gives an
        // empty sequence.
        EXPECT_TRUE(QKeySequence::mnemonic(pushButton->text()).isEmpty()) << pushButton->text().toStdString();
    }
}

// Every way a program or the platform's own frame asks the window to
// maximise: the window comes back to its size and place, and stays out of
// the maximised state. The offscreen platform grants every request at once.
TEST_F(GameWindow, RefusesTheMaximisedStateHoweverItIsAsked)
{
    // The rows run one after another on the same window. The one that flips the state with ^ asks
    // for maximising only if the row before it was fully undone.
    const struct
    {
        const char *way;
        std::function<void(QWidget &)> ask;
    } ways[] = {
        {"showMaximized", [](QWidget &w) { w.showMaximized(); }},
        {"the widget's state", [](QWidget &w) { w.setWindowState(w.windowState() | Qt::WindowMaximized); }},
        {"the native window's state, as the Wayland title bar asks",
         [](QWidget &w) { w.windowHandle()->setWindowStates(w.windowHandle()->windowStates() ^ Qt::WindowMaximized); }},
        {"the native window's showMaximized", [](QWidget &w) { w.windowHandle()->showMaximized(); }},
    };
    // Taken once, before the first request, so a small shift left by each refusal would add up and
    // be noticed.
    const QRect place = window.geometry();
    for (const auto &[way, ask] : ways) {
        ask(window);
        // The widget and its native window each keep a state of their own, so both are checked
        // along with the geometry.
        const auto refused = [this, place] {
            return !(window.windowState() & Qt::WindowMaximized)
                && !(window.windowHandle()->windowStates() & Qt::WindowMaximized) && window.geometry() == place;
        };
        EXPECT_TRUE(QTest::qWaitFor(refused, 60000)) << way;
        // Nothing more happens once it is refused: once every event it caused
        // has been handled, twice over, no request goes round in a loop.
        for (int round = 0; round < 2; ++round) {
            bool handled = false;
            QTimer::singleShot(0, &window, [&handled] { handled = true; });
            EXPECT_TRUE(QTest::qWaitFor([&handled] { return handled; }, 60000)) << way;
        }
        // Asked again after the two rounds, because a window that went back to maximised later
        // would have passed the first wait.
        EXPECT_TRUE(refused()) << way;
    }
}

TEST_F(GameWindow, CannotBeMadeSmallerThanDesigned)
{
    const QSize designed(550, 376);
    window.resize(300, 200);
    EXPECT_EQ(window.size(), designed);
    EXPECT_EQ(window.windowHandle()->minimumSize(), designed); // what the window system is told
    // A larger size must be accepted as asked, which shows that the designed size is a lower limit
    // and not a fixed size.
    window.resize(700, 500);
    EXPECT_EQ(window.size(), QSize(700, 500));
}

} // namespace
} // namespace kolvaro
