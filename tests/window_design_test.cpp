// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's design, read from grabs of the real window: what is seen where,
// with pictures of one plain colour each (support/plain_pictures.h).
#include "main_window.h"
#include "picture_library.h"
#include "roster.h"
#include "support/plain_pictures.h"

#include <QCursor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace kolvaro {
namespace {

// The 1 px frame round a task picture, the about panel or a number box looks sunken: the checks
// below expect frameDark along its top and left and frameLight along its bottom and right.
const QColor frameDark(128, 128, 128);
const QColor frameLight(255, 255, 255);
const QColor windowColour(64, 0, 64);

// Compares channel by channel with the limit included, and ignores alpha. With the default of 6, a
// red of 64 matches 70 but not 71; one channel out of range is enough to fail.
bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Gives a std::string so that a colour can be streamed straight into a test's failure message.
std::string describe(const QColor &colour)
{
    return QStringLiteral("RGB(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).toStdString();
}

class DesignedWindow : public ::testing::Test
{
protected:
    DesignedWindow()
        : library(pictures.root())
        , window(library)
    {
        // The mouse away from the window: its buttons light up under it.
        QCursor::setPos(window.screen()->geometry().bottomRight());
        // Activation is asked for as well as showing, because a widget gets the keyboard focus
        // only in an active window. The wait is checked with EXPECT, as a fatal assertion cannot
        // be used in a constructor; after a timeout the test body still runs.
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 60000));
    }

    // Renders the window with its children afresh on each call. The tests use window coordinates
    // directly as image coordinates, which holds at a device pixel ratio of 1.
    QImage grab() { return window.grab().toImage(); }
    // Turns elements on and leaves the others as they were, so a caller that needs a known state
    // must hide the rest first.
    void show(const std::vector<Element> &elements)
    {
        for (Element element : elements)
            window.setShown(element, true);
    }
    QWidget *element(Element element) const { return window.element(element); }

    // The order of these three members matters. They are built from top to bottom: the library is
    // given the root of the pictures, and the window is given the library. They are destroyed in
    // reverse, so the window goes before what it was built from.
    testing::PlainPictures pictures;
    PictureLibrary library;
    MainWindow window;
};

// What a grab must show at one point, with some hidden pictures shown.
struct Seen
{
    const char *what;
    // Elements to turn on once all the tasks and the about panel have been hidden; an empty list
    // checks the window in that plain state.
    std::vector<Element> shown;
    QPoint at;
    std::optional<Element> picture; // the element whose picture is seen there, or
    QColor colour = {};             // a colour of the design, or, where neither, the background picture
};

// Must stay above the table `seen`, which copies it: objects like these in one source file are
// initialised from top to bottom, and a table placed earlier would copy an empty list.
const std::vector<Element> allTasks{taskPictures.begin(), taskPictures.end()};
// Takes its list by value, so the caller's list, here allTasks, stays unchanged while the about
// panel is appended to the copy.
std::vector<Element> withAbout(std::vector<Element> elements)
{
    elements.insert(elements.end(), aboutPanel.begin(), aboutPanel.end());
    return elements;
}

// The points follow from the places checked further down. Image2 starts at x 168 and is 367 wide,
// so its right border is column 534; Image1 starts there too but is 369 wide, with its border at
// 536. That leaves column 535 as the one strip of Image1's picture beside Image2. Both are 249
// high from y 112, so their bottom border is row 360.
const Seen seen[] = {
    {"the background picture behind all", {}, {5, 100}, {}},
    {"Command3 covers the title's top left corner", {}, {20, 20}, Element::AboutButton},
    {"the title graphic", {}, {60, 60}, Element::TitleGraphic},
    {"the seven in front of the title", {}, {100, 130}, Element::SevenFigure},
    {"the rules backdrop in front of the title", {}, {158, 120}, Element::RulesBackdrop},
    {"the rules heading in front of its backdrop", {}, {330, 120}, Element::RulesHeading},
    {"the first rules text", {}, {400, 200}, Element::RulesTextTop},
    {"the second rules text", {}, {300, 340}, Element::RulesTextBottom},
    {"the rules backdrop reaches the right edge", {}, {549, 300}, Element::RulesBackdrop},
    {"Konec's back colour behind its transparent face", {}, {38, 344}, {}, QColor(0, 0, 128)},
    {"Hra's back colour behind its transparent face", {}, {38, 296}, {}, QColor(64, 0, 64)},

    {"Image2 in front of Image1", {Element::TaskPicture7, Element::TaskPicture14}, {300, 230}, Element::TaskPicture14},
    {"Image2's right border", {Element::TaskPicture7, Element::TaskPicture14}, {534, 230}, {}, frameLight},
    {"a strip of Image1 along Image2's right edge", {Element::TaskPicture7, Element::TaskPicture14}, {535, 230}, Element::TaskPicture7},
    {"Image1's right border", {Element::TaskPicture7, Element::TaskPicture14}, {536, 230}, {}, frameLight},
    {"Image2's top border", {Element::TaskPicture7, Element::TaskPicture14}, {300, 112}, {}, frameDark},
    {"Image2's left border", {Element::TaskPicture7, Element::TaskPicture14}, {168, 230}, {}, frameDark},
    {"Image2's bottom border", {Element::TaskPicture7, Element::TaskPicture14}, {300, 360}, {}, frameLight},

    {"the task of the largest multiple in front", allTasks, {250, 230}, Element::TaskPicture49},
    {"the task behind where Image7 is transparent", allTasks, {450, 230}, Element::TaskPicture42},

    {"the about backdrop covers the tasks", withAbout(allTasks), {175, 300}, Element::AboutBackdrop},
    {"the first about note", withAbout(allTasks), {300, 150}, Element::AboutNoteTop},
    {"the second about note", withAbout(allTasks), {300, 260}, Element::AboutNoteBottom},
    {"the credit line", withAbout(allTasks), {300, 330}, Element::AboutCredit},
    {"the about panel's border", withAbout(allTasks), {300, 112}, {}, frameDark},
};

TEST_F(DesignedWindow, ShowsEachElementWhereTheStackingOrderPutsIt)
{
    for (const Seen &expected : seen) {
        // Hiding everything that a row may show keeps the rows independent; otherwise a picture
        // left over from one row could cover the point of the next.
        for (Element element : allTasks)
            window.setShown(element, false);
        for (Element element : aboutPanel)
            window.setShown(element, false);
        show(expected.shown);
        // A row's picture wins over its colour. A default QColor is invalid, so a row that names
        // neither falls through to the background picture's colour at that very point.
        const QColor colour = expected.picture ? pictures.colourOf(*expected.picture)
                            : expected.colour.isValid() ? expected.colour
                                                        : testing::PlainPictures::backgroundAt(expected.at);
        const QColor found = grab().pixelColor(expected.at);
        EXPECT_TRUE(near(found, colour)) << expected.what << ": " << describe(found) << " where "
                                         << describe(colour) << " belongs";
    }
}

TEST_F(DesignedWindow, EveryElementHasItsPlaceAndSize)
{
    // The design's own table, in pixels.
    const std::pair<Element, QRect> places[] = {
        {Element::AboutButton, {0, 0, 25, 25}},      {Element::EndButton, {32, 328, 97, 33}},
        {Element::PlayButton, {32, 280, 97, 33}},   {Element::AboutCredit, {256, 312, 191, 32}},
        {Element::AboutNoteBottom, {192, 216, 322, 95}},  {Element::AboutNoteTop, {184, 128, 346, 97}},
        {Element::AboutBackdrop, {168, 112, 369, 249}}, {Element::TaskPicture49, {168, 112, 369, 249}},
        {Element::TaskPicture42, {168, 112, 369, 249}},  {Element::TaskPicture35, {168, 112, 369, 249}},
        {Element::TaskPicture28, {168, 112, 369, 249}},  {Element::TaskPicture21, {168, 112, 369, 249}},
        {Element::TaskPicture14, {168, 112, 367, 249}},  {Element::TaskPicture7, {168, 112, 369, 249}},
        {Element::NumberBox3, {432, 16, 105, 73}},    {Element::NumberBox2, {304, 16, 105, 73}},
        {Element::NumberBox1, {168, 16, 113, 73}},    {Element::SevenFigure, {0, 128, 141, 144}},
        {Element::RulesHeading, {152, 96, 221, 71}},   {Element::RulesTextTop, {176, 168, 359, 118}},
        {Element::RulesTextBottom, {248, 280, 223, 79}},  {Element::RulesBackdrop, {152, 96, 401, 281}},
        {Element::TitleGraphic, {16, 16, 150, 118}},
    };
    // The table is listed from the frontmost element to the rearmost, so this one pass checks the
    // places and also collects the expected stacking. A new row must go in at its depth, not at
    // the end.
    std::vector<QWidget *> frontToBack;
    for (const auto &[element, place] : places) {
        // The loop variable hides the fixture's method of the same name, hence the `this->`.
        EXPECT_EQ(this->element(element)->geometry(), place) << elementName(element);
        frontToBack.push_back(this->element(element));
    }

    // Siblings are stacked in the order of the window's children, back to front.
    std::vector<QWidget *> stacked;
    // Inserting at the front turns the back-to-front children into a front-to-back list. Children
    // that are not widgets are skipped, but a widget missing from the table makes the comparison
    // fail.
    for (QObject *child : window.children())
        if (auto *widget = qobject_cast<QWidget *>(child))
            stacked.insert(stacked.begin(), widget);
    EXPECT_EQ(stacked, frontToBack);

    EXPECT_EQ(window.size(), QSize(550, 376));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    // A window of fixed size has equal minimum and maximum sizes, so a difference shows that it
    // can still be resized.
    EXPECT_NE(window.minimumSize(), window.maximumSize()) << "the window stays resizable";
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST_F(DesignedWindow, DigitsStandOnTheWoodInTheirColoursCentredAcross)
{
    const struct
    {
        Element box;
        const char *number;
        QColor colour;
    } boxes[] = {
        {Element::NumberBox1, "49", QColor(255, 192, 128)},
        {Element::NumberBox2, "35", QColor(255, 224, 192)},
        {Element::NumberBox3, "7", QColor(255, 192, 192)},
    };
    // All three boxes are filled before the single grab, which then serves all the checks on them.
    for (const auto &box : boxes)
        window.setText(box.box, box.number);
    const QImage image = grab();

    for (const auto &box : boxes) {
        SCOPED_TRACE(elementName(box.box));
        const QRect place = element(box.box)->geometry();
        // Strips the 1 px frame. The first box, 113 x 73 at (168, 16), leaves columns 169 to 279
        // and rows 17 to 87.
        const QRect inside = place.adjusted(1, 1, -1, -1);
        EXPECT_EQ(image.pixelColor(place.center().x(), place.top()), frameDark);
        EXPECT_EQ(image.pixelColor(place.left(), place.center().y()), frameDark);
        EXPECT_EQ(image.pixelColor(place.center().x(), place.bottom()), frameLight);
        EXPECT_EQ(image.pixelColor(place.right(), place.center().y()), frameLight);

        // Every pixel inside is the background picture, the digits' colour, or a blend of the two.
        int digitPixels = 0, left = inside.right(), right = inside.left(), top = inside.bottom(), strayPixels = 0;
        // The bounds start inside out, so the first pixel that is not wood sets them all. In an
        // empty first box they would stay at 279 and 169, whose middle, 224, is also the box's
        // centre: it is the count of digit pixels that catches missing digits, not the centring
        // check.
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor found = image.pixelColor(x, y);
                const QColor wood = testing::PlainPictures::backgroundAt({x, y});
                if (near(found, wood, 1))
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                digitPixels += near(found, box.colour, 1);
                // Allows 2 beyond either end for rounding: between a wood value of 100 and a digit
                // value of 192, anything from 98 to 194 passes.
                const auto between = [](int value, int a, int b) {
                    return value >= std::min(a, b) - 2 && value <= std::max(a, b) + 2;
                };
                // The channels are judged separately, so a smoothed edge passes even where its mix
                // differs from channel to channel.
                strayPixels += !(between(found.red(), wood.red(), box.colour.red())
                                 && between(found.green(), wood.green(), box.colour.green())
                                 && between(found.blue(), wood.blue(), box.colour.blue()));
            }
        }
        EXPECT_EQ(strayPixels, 0) << "pixels that are neither the wood nor the digits";
        EXPECT_GT(digitPixels, 100) << "the digits in their colour";
        EXPECT_NEAR((left + right) / 2.0, inside.left() + (inside.width() - 1) / 2.0, 2.0) << "centred across";
        const QFontMetrics metrics(element(box.box)->font());
        // The baseline lies one ascent below the top of the inside, and the tight rectangle's top
        // is measured from the baseline, negative when above it. With an ascent of 57 and a top of
        // -43, say, the first digit row would be 14 rows down.
        EXPECT_NEAR(top, inside.top() + metrics.ascent() + metrics.tightBoundingRect(box.number).top(), 2.0)
            << "the line of text set at the top";
    }
}

TEST_F(DesignedWindow, EnlargedShowsTheBackgroundColourAndMovesNothing)
{
    const QImage before = grab();
    std::vector<QRect> places;
    // Walks the elements by number, which relies on their values running from 0 to elementCount -
    // 1 without gaps.
    for (int i = 0; i < elementCount; ++i)
        places.push_back(element(static_cast<Element>(i))->geometry());

    window.resize(700, 500);
    const QImage after = grab();
    // Fatal, because the pixel reads below go as far as (699, 499) and need an image of this size.
    ASSERT_EQ(after.size(), QSize(700, 500));

    // An exact comparison with no tolerance, so nothing about the window's look, focus included,
    // may change between the two grabs.
    EXPECT_EQ(after.copy(0, 0, 550, 376), before) << "the window as it was designed is unchanged";
    for (int i = 0; i < elementCount; ++i)
        EXPECT_EQ(element(static_cast<Element>(i))->geometry(), places[std::size_t(i)]);

    EXPECT_EQ(after.pixelColor(600, 200), windowColour) << "right of the background picture";
    EXPECT_EQ(after.pixelColor(300, 450), windowColour) << "below the background picture";
    EXPECT_EQ(after.pixelColor(699, 499), windowColour);
    EXPECT_TRUE(near(after.pixelColor(100, 378), testing::PlainPictures::backgroundAt({100, 378})))
        << "the background picture's last rows, clipped at the designed size";
    // The backdrop starts at x 152 and is 401 wide, so its last column is 552, past the designed
    // width of 550. Column 553 is the first beyond it and must show the window's colour.
    EXPECT_TRUE(near(after.pixelColor(552, 300), pictures.colourOf(Element::RulesBackdrop)))
        << "the rules backdrop's last columns, clipped at the designed size";
    EXPECT_EQ(after.pixelColor(553, 300), windowColour);
}

TEST_F(DesignedWindow, ButtonsShowAPressedLookAndTheKeyboardFocus)
{
    auto *about = static_cast<QPushButton *>(element(Element::AboutButton));
    // In the button's own coordinates, since the button is grabbed by itself; its face is 25 x 25.
    const QPoint onFace(19, 19);
    const QImage up = about->grab().toImage();
    EXPECT_TRUE(near(up.pixelColor(onFace), pictures.colourOf(Element::AboutButton)));

    // Changes just the look: setDown sends no click, so the button's action does not run. It is
    // put back up right after the grab.
    about->setDown(true);
    const QImage down = about->grab().toImage();
    about->setDown(false);
    EXPECT_NE(down, up) << "a pressed look";
    // The wide tolerance lets the pressed look shade the face by up to 50 a channel while still
    // telling it from a different picture.
    EXPECT_TRUE(near(down.pixelColor(onFace), pictures.colourOf(Element::AboutButton), 50))
        << "the face is still the picture while held down: " << describe(down.pixelColor(onFace));

    // The two grabs can differ only if this button does not have the focus at first and then
    // really gets it, which needs the active window that the fixture waits for.
    auto *konec = element(Element::EndButton);
    const QImage unfocused = konec->grab().toImage();
    konec->setFocus();
    const QImage focused = konec->grab().toImage();
    EXPECT_NE(focused, unfocused) << "the focus is seen";
}

TEST(Fonts, AreTheDesignedFamiliesOrTheirMetricTwinsInPixels)
{
    // No fixture here, as the fonts can be read without showing the window. The order of these
    // locals matters as it does for the fixture's members.
    testing::PlainPictures pictures;
    PictureLibrary library(pictures.root());
    MainWindow window(library);
    const struct
    {
        Element element;
        QStringList families;
        int pixels;
    } fonts[] = {
        {Element::NumberBox1, {"Times New Roman", "Liberation Serif"}, 64},
        {Element::NumberBox2, {"Times New Roman", "Liberation Serif"}, 64},
        {Element::NumberBox3, {"Times New Roman", "Liberation Serif"}, 64},
        {Element::PlayButton, {"Arial", "Liberation Sans"}, 21},
        {Element::EndButton, {"Arial", "Liberation Sans"}, 21},
        {Element::AboutButton, {"Arial Black", "Liberation Sans"}, 13},
    };
    for (const auto &font : fonts) {
        // QFontInfo tells which font is really used, where the widget's QFont tells what was asked
        // for. A silent fallback to some third family therefore fails here, as does a size or
        // weight that was not met.
        const QFontInfo used(window.element(font.element)->font());
        EXPECT_TRUE(font.families.contains(used.family()))
            << elementName(font.element) << " is drawn in " << used.family().toStdString();
        EXPECT_EQ(used.pixelSize(), font.pixels) << elementName(font.element);
        EXPECT_TRUE(used.bold()) << elementName(font.element);
    }
}

} // namespace
} // namespace kolvaro
