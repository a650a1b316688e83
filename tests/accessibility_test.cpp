// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the real window, read through Qt's
// accessibility interfaces as an assistive technology reads it.

#include "application_identity.h"
#include "click_outcome.h"
#include "support/heard_notices.h"
#include "support/real_window.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace kolvaro {
namespace {

// Checks the names, descriptions, roles, visibility and order that the shown window offers through
// Qt's accessibility interfaces. The fixtures build on ScreenReader, which shows a real window;
// tests script the drawn numbers, click buttons and compare what is then reported. The expected
// texts are written out here rather than taken from the roster, so a text changed in one place
// alone fails. The last fixture also installs an update handler for the life of each test, to
// collect the notices sent during play.
struct Spoken
{
    Element element;
    const char *text;
};

void PrintTo(const Spoken &spoken, std::ostream *out)
{
    *out << elementName(spoken.element);
}

class ScreenReader : public testing::RealWindow<>
{
protected:
    ScreenReader() { window.show(); }

    QAccessibleInterface *reader(Element element) const
    {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(window.element(element));
        // ADD_FAILURE() records the element's name without returning; a fatal assertion cannot be
        // used in a function that returns a value.
        if (!interface)
            ADD_FAILURE() << "no accessible interface for " << elementName(element);
        return interface;
    }
    QString name(Element element) const { return reader(element)->text(QAccessible::Name); }
    QString description(Element element) const { return reader(element)->text(QAccessible::Description); }
    bool inView(Element element) const { return !reader(element)->state().invisible; }
};

TEST_F(ScreenReader, NamesEachButtonByWhatItDoes)
{
    // Two buttons are named by their captions. The third shows only "i", so its name has to come
    // from the roster's accessible text.
    for (const auto &[button, expected] : {Spoken{Element::PlayButton, "Hra"}, Spoken{Element::EndButton, "Konec"},
                                           Spoken{Element::AboutButton, "O hře"}}) {
        SCOPED_TRACE(elementName(button));
        EXPECT_EQ(reader(button)->role(), QAccessible::Button);
        EXPECT_EQ(name(button), QString::fromUtf8(expected));
    }
}

// Adds only the parameter, since ScreenReader already brings in the test base; deriving from
// TestWithParam would bring in a second one.
class PictureOfWords : public ScreenReader, public ::testing::WithParamInterface<Spoken>
{
};

// Nothing is clicked first, so the task and about pictures are still hidden: their descriptions
// must be there before they are ever shown.
TEST_P(PictureOfWords, DescribesThePictureWithItsWords)
{
    EXPECT_EQ(description(GetParam().element), QString::fromUtf8(GetParam().text));
}

// The last argument names each case after its element, and GoogleTest needs these names to be
// unique, so an element can have only one row. The credit's text holds the version as a plain
// 1.00, which has to change with it.
INSTANTIATE_TEST_SUITE_P(
    TasksRulesAndAbout, PictureOfWords,
    ::testing::Values(Spoken{Element::TaskPicture7, "Dej polibek"},
                      Spoken{Element::TaskPicture14, "Obejmi partnera"},
                      Spoken{Element::TaskPicture21, "Masáž ramen"},
                      Spoken{Element::TaskPicture28, "Řekni kompliment"},
                      Spoken{Element::TaskPicture35, "Zatanči si s partnerem"},
                      Spoken{Element::TaskPicture42, "Pošeptej něco hezkého"},
                      Spoken{Element::TaskPicture49, "Drž partnera za ruku"},
                      Spoken{Element::TitleGraphic, "Kolvaro, hra pro dva"},
                      Spoken{Element::RulesHeading, "Pravidla:"},
                      Spoken{Element::RulesTextTop, "Padne-li v kterémkoli okénku sedmička nebo její násobek,"},
                      Spoken{Element::RulesTextBottom, "obrázek ti ukáže, co udělat partnerovi."},
                      Spoken{Element::AboutNoteTop,
                             "Kolvaro je hra pro dva. Stiskni Hra a nech čísla rozhodnout, co přijde."},
                      Spoken{Element::AboutNoteBottom, "Buďte k sobě něžní, smějte se a hrajte spolu. Ať vás hra baví!"},
                      Spoken{Element::AboutCredit, "Kolvaro 1.00 · © 2026"}),
    [](const auto &testCase) { return std::string(elementName(testCase.param.element)); });

// The credit picture has the version drawn into it: a new version needs a new picture and text.
TEST_F(ScreenReader, CreditNamesTheVersionThatTheProgramCarries)
{
    // The spaces on both sides make the whole version match: 1.0 would otherwise be found inside
    // 1.00.
    EXPECT_TRUE(description(Element::AboutCredit).contains(QStringLiteral(" " KOLVARO_VERSION " ")))
        << description(Element::AboutCredit).toStdString();
}

// Which task is in front is the in-view table's, below.
TEST_F(ScreenReader, HearsTheDrawnNumbersAsText)
{
    for (Element box : numberBoxes)
        EXPECT_EQ(name(box), QString()) << elementName(box);

    random.scriptNumbers({21, 48, 7});
    click(Element::PlayButton);

    EXPECT_EQ(name(Element::NumberBox1), "21");
    EXPECT_EQ(name(Element::NumberBox2), "48");
    EXPECT_EQ(name(Element::NumberBox3), "7");
    for (Element box : numberBoxes)
        EXPECT_EQ(reader(box)->role(), QAccessible::StaticText) << elementName(box);
}

TEST_F(ScreenReader, SeesEveryPictureAsAnImageWhetherDrawnYetOrNot)
{
    // Five of these are hidden at the start and three are shown, so the role may not depend on a
    // picture having been drawn.
    for (const Element picture : {Element::TaskPicture7, Element::TaskPicture49, Element::TitleGraphic, Element::SevenFigure,
                                  Element::RulesBackdrop, Element::AboutBackdrop, Element::AboutNoteTop, Element::AboutCredit}) {
        EXPECT_EQ(reader(picture)->role(), QAccessible::Graphic) << elementName(picture);
    }
}

TEST_F(ScreenReader, ReadsTheWindowInTheOrderOfTheScreen)
{
    QAccessibleInterface *whole = QAccessible::queryAccessibleInterface(&window);
    // Hidden elements count as children too. The check is fatal because the loop below
    // dereferences every child it asks for.
    ASSERT_EQ(whole->childCount(), elementCount);
    // Written out by hand, so that a changed reading place in the roster shows up here as a
    // failure.
    const std::vector<Element> expected{
        Element::TitleGraphic, Element::NumberBox1, Element::NumberBox2, Element::NumberBox3, Element::SevenFigure,
        Element::AboutBackdrop, Element::AboutNoteTop, Element::AboutNoteBottom, Element::AboutCredit,
        Element::TaskPicture49, Element::TaskPicture42, Element::TaskPicture35, Element::TaskPicture28, Element::TaskPicture21, Element::TaskPicture14,
        Element::TaskPicture7, Element::RulesBackdrop, Element::RulesHeading, Element::RulesTextTop, Element::RulesTextBottom,
        Element::PlayButton, Element::EndButton, Element::AboutButton};
    for (int i = 0; i < elementCount; ++i) {
        const Element element = expected[std::size_t(i)];
        EXPECT_EQ(whole->child(i)->object(), window.element(element)) << i;
        EXPECT_EQ(whole->indexOfChild(reader(element)), i) << elementName(element);
        EXPECT_EQ(reader(element)->parent()->object(), &window) << elementName(element);
    }
}

// One state of the window: the clicks that lead to it, what the panel then shows, and the text
// that goes with the last click. Where there is no click, spoken is not compared.
struct View
{
    const char *what;
    std::vector<int> numbers; // drawn first, unless empty
    bool about;              // then "i"
    std::vector<Element> inView; // pictures of the panel in view
    const char *spoken;
};

void PrintTo(const View &view, std::ostream *out)
{
    *out << view.what;
}

class WhatIsInView : public ScreenReader, public ::testing::WithParamInterface<View>
{
protected:
    // For the test that needs only the resulting state; ShowsOnlyWhatTheEyeSees makes the same
    // clicks itself, because it checks the outcome along the way.
    void bringUp()
    {
        if (!GetParam().numbers.empty()) {
            random.scriptNumbers(GetParam().numbers);
            click(Element::PlayButton);
        }
        if (GetParam().about)
            click(Element::AboutButton);
    }
};

// Only what a sighted player sees is showing: nothing behind the task in
// front or the about panel, and what shows is what the reader is told.
TEST_P(WhatIsInView, ShowsOnlyWhatTheEyeSees)
{
    const View &view = GetParam();
    if (!view.numbers.empty()) {
        random.scriptNumbers(view.numbers);
        click(Element::PlayButton);
        // A case has one expected text, that of its last click: where the about panel follows a
        // draw, the draw's own outcome is not compared.
        if (!view.about) {
            EXPECT_EQ(clickOutcome(window, Element::PlayButton).toStdString(), view.spoken);
        }
    }
    if (view.about) {
        click(Element::AboutButton);
        EXPECT_EQ(clickOutcome(window, Element::AboutButton).toStdString(), view.spoken);
    }
    // Pictures in view are gathered in this order and compared as a vector, so each case must list
    // its pictures in the same order.
    const std::vector<Element> panel{Element::AboutBackdrop, Element::AboutNoteTop, Element::AboutNoteBottom, Element::AboutCredit,
                                     Element::TaskPicture49,  Element::TaskPicture42,  Element::TaskPicture35,  Element::TaskPicture28,
                                     Element::TaskPicture21,  Element::TaskPicture14,  Element::TaskPicture7,  Element::RulesBackdrop,
                                     Element::RulesHeading, Element::RulesTextTop, Element::RulesTextBottom};
    std::vector<Element> inViewNow;
    for (Element picture : panel)
        if (inView(picture))
            inViewNow.push_back(picture);
    EXPECT_EQ(inViewNow, view.inView);
    for (Element always : {Element::TitleGraphic, Element::SevenFigure, Element::NumberBox1, Element::PlayButton})
        EXPECT_TRUE(inView(always)) << elementName(always);
}

// "Konec" ends the game: a reader is told nothing more, whatever is in view.
TEST_P(WhatIsInView, NothingToTellAtTheEnd)
{
    bringUp();
    EXPECT_EQ(clickOutcome(window, Element::EndButton).toStdString(), "");
}

const std::vector<Element> rulesPanel{Element::RulesBackdrop, Element::RulesHeading, Element::RulesTextTop, Element::RulesTextBottom};
const std::vector<Element> aboutInView{Element::AboutBackdrop, Element::AboutNoteTop, Element::AboutNoteBottom, Element::AboutCredit};
// The texts of the two notes and the credit in reading order, joined by single spaces; the
// backdrop has no text and adds nothing. The version in it is a literal here too.
constexpr const char *aboutWords =
    "Kolvaro je hra pro dva. Stiskni Hra a nech čísla rozhodnout, co přijde. "
    "Buďte k sobě něžní, smějte se a hrajte spolu. Ať vás hra baví! Kolvaro 1.00 · © 2026";

// Of two multiples of seven the higher is expected in front, whichever box holds it: 49 from the
// third box over 7 from the first, then 21 from the first over 7 from the third. The spoken text
// is the three numbers, a full stop and the front task's words, if there is a task.
INSTANTIATE_TEST_SUITE_P(
    DrawsAndAbout, WhatIsInView,
    ::testing::Values(
        View{"AtStart", {}, false, rulesPanel, ""},
        View{"NoMultiple", {1, 25, 45}, false, rulesPanel, "1, 25, 45."},
        View{"OneTask", {14, 1, 25}, false, {Element::TaskPicture14}, "14, 1, 25. Obejmi partnera"},
        View{"TwoTasksTheHigherInFront", {7, 10, 49}, false, {Element::TaskPicture49},
             "7, 10, 49. Drž partnera za ruku"},
        View{"TwoTasksTheHigherInFrontFromTheFirstBox", {21, 48, 7}, false, {Element::TaskPicture21},
             "21, 48, 7. Masáž ramen"},
        View{"AboutOverTheRules", {}, true, aboutInView, aboutWords},
        View{"AboutOverATask", {42, 0, 0}, true, aboutInView, aboutWords}),
    [](const auto &testCase) { return std::string(testCase.param.what); });

// What a reader hears as the game is played, caught where Qt's
// accessibility bridge would take it: the same words on every Qt, however
// that Qt tells them.
testing::HeardNotices *hearing = nullptr;

// installUpdateHandler() takes a plain function pointer, which cannot carry the fixture along, so
// the notices are reached through the pointer above.
void hear(QAccessibleEvent *event)
{
    hearing->take(event);
}

struct Play
{
    const char *what;
    std::vector<std::vector<int>> draws; // each a click of "Hra"
    bool about;                          // then "i"
    std::vector<QString> heard;
};

void PrintTo(const Play &play, std::ostream *out)
{
    *out << play.what;
}

class HeardAsPlayed : public ScreenReader, public ::testing::WithParamInterface<Play>
{
protected:
    // ScreenReader's constructor has already shown the window, so notices from showing it are not
    // collected. The pointer is set before the handler, which uses it unchecked.
    HeardAsPlayed()
    {
        hearing = &heard;
        QAccessible::installUpdateHandler(hear);
        testing::setReadersListening(true);
    }
    // Undoes the constructor's steps in reverse. This body runs before the collector and the
    // window are destroyed, so no notice from the teardown reaches a dead collector.
    ~HeardAsPlayed() override
    {
        testing::setReadersListening(false);
        QAccessible::installUpdateHandler(nullptr);
        hearing = nullptr;
    }

    testing::HeardNotices heard;
};

TEST_P(HeardAsPlayed, HearsWhatEachClickBroughtUp)
{
    // Qt drops accessibility updates while it is inactive; the comparison below would then fail
    // for lack of notices, not for wrong ones.
    ASSERT_TRUE(QAccessible::isActive());
    for (const std::vector<int> &numbers : GetParam().draws) {
        random.scriptNumbers(numbers);
        click(Element::PlayButton);
    }
    if (GetParam().about)
        click(Element::AboutButton);
    const QStringList expected(GetParam().heard.begin(), GetParam().heard.end());
    // Compares everything heard as one text, so a missing, extra or misplaced notice fails as well
    // as a wrong one.
    EXPECT_EQ(heard.spoken.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// The same draw made twice must be heard twice, although the text does not change. Opening the
// about panel after a draw adds its words as a second notice, after the draw's own.
INSTANTIATE_TEST_SUITE_P(
    DrawsAndAbout, HeardAsPlayed,
    ::testing::Values(
        Play{"OneDraw", {{1, 25, 45}}, false, {"1, 25, 45."}},
        Play{"DrawsOneAfterAnother", {{21, 48, 7}, {3, 30, 45}, {14, 1, 25}}, false,
             {"21, 48, 7. Masáž ramen", "3, 30, 45.", "14, 1, 25. Obejmi partnera"}},
        Play{"TheSameDrawTwice", {{1, 25, 45}, {1, 25, 45}}, false, {"1, 25, 45.", "1, 25, 45."}},
        Play{"About", {}, true, {aboutWords}},
        Play{"AboutAfterADraw", {{42, 0, 0}}, true, {"42, 0, 0. Pošeptej něco hezkého", aboutWords}}),
    [](const auto &testCase) { return std::string(testCase.param.what); });

} // namespace
} // namespace kolvaro
