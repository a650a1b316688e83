// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alert_sound.h"
#include "draw_numbers.h"
#include "element_state.h"
#include "pseudo_random_source.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace kolvaro {
namespace {

using testing::ScriptedRandom;

// Elements as plain data, with a log of every change and alert in order.
struct FakeWindow final : ElementState, AlertSound
{
    // A picture is absent here until something sets it, so absent and hidden both count as not
    // shown.
    std::map<Element, bool> shown;
    std::map<Element, std::string> texts;
    std::vector<std::string> log;

    // Each call is logged, even one that leaves the picture as it was, so a repeated reveal or a
    // needless hide shows up in the log.
    void setShown(Element picture, bool isShown) override
    {
        shown[picture] = isShown;
        log.push_back(std::string(isShown ? "show " : "hide ") + std::string(elementName(picture)));
    }
    void setText(Element box, const std::string &text) override
    {
        texts[box] = text;
        log.push_back(std::string(elementName(box)) + "=" + text);
    }
    // A box that was never written reads as empty text, so a missing write fails a comparison
    // instead of stopping the test.
    std::string text(Element box) const override
    {
        const auto found = texts.find(box);
        return found == texts.end() ? std::string() : found->second;
    }
    void sound() override { log.push_back("alert"); }

    // Entries stay in the map after a hide with the value false, so they are filtered by value and
    // not by presence.
    std::set<Element> shownPictures() const
    {
        std::set<Element> result;
        for (const auto &[element, isShown] : shown)
            if (isShown)
                result.insert(element);
        return result;
    }
    // What came after the three numbers were written: the reveals and alerts.
    std::vector<std::string> reveals() const
    {
        // Hides and lines such as "Label1=14" are dropped and the rest keep their order, so a
        // late, doubled or missing alert changes the list.
        std::vector<std::string> result;
        for (const std::string &entry : log)
            if (entry.starts_with("show ") || entry == "alert")
                result.push_back(entry);
        return result;
    }
};

// One draw: the numbers scripted in box order, the pictures that must be visible at the end, and
// the exact run of shows and alerts. Both results are needed: the set cannot tell a picture shown
// twice from one shown once, the list can.
struct DrawCase
{
    const char *name;
    std::vector<int> numbers;
    std::set<Element> revealed;
    std::vector<std::string> reveals;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const DrawCase &draw, std::ostream *out)
{
    *out << draw.name;
}

class DrawRule : public ::testing::TestWithParam<DrawCase>
{
};

TEST_P(DrawRule, RevealsEachMultipleOfSevenOnceWithOneAlertInRisingOrder)
{
    const DrawCase &draw = GetParam();
    FakeWindow window;
    ScriptedRandom random;
    random.scriptNumbers(draw.numbers);

    // The same object serves as element state and as alert sound, so both write to one log and
    // their relative order can be checked.
    DrawNumbers(window, random, window);

    // Repeated numbers are still written to every box: {14, 14, 3} must give "14", "14", "3"
    // although only one picture is revealed.
    std::vector<std::string> expectedTexts;
    for (int number : draw.numbers)
        expectedTexts.push_back(std::to_string(number));
    EXPECT_EQ((std::vector{window.text(Element::NumberBox1), window.text(Element::NumberBox2),
                           window.text(Element::NumberBox3)}),
              expectedTexts);
    EXPECT_EQ(window.shownPictures(), draw.revealed);
    EXPECT_EQ(window.reveals(), draw.reveals);
    // A draw takes exactly three random values; drawing again to avoid a repeat would use more.
    EXPECT_EQ(random.used(), 3u);
}

// The reveals follow the size of the numbers and not the boxes: {49, 7, 28} must show Image1,
// Image4, Image7, each followed by its own alert. Zero divides by seven too, but has no picture
// and must stay silent. The case names become part of the test names, so they must be unique and
// hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Draws, DrawRule,
    ::testing::Values(
        DrawCase{"NoMultiple", {1, 20, 48}, {}, {}},
        DrawCase{"ZeroRevealsNothing", {0, 0, 0}, {}, {}},
        DrawCase{"SameMultipleTwice", {14, 14, 3}, {Element::TaskPicture14}, {"show Image2", "alert"}},
        DrawCase{"SameMultipleThrice", {35, 35, 35}, {Element::TaskPicture35}, {"show Image5", "alert"}},
        DrawCase{"ThreeMultiplesInAnyOrder",
                 {49, 7, 28},
                 {Element::TaskPicture7, Element::TaskPicture28, Element::TaskPicture49},
                 {"show Image1", "alert", "show Image4", "alert", "show Image7", "alert"}},
        DrawCase{"EdgesOfTheRange", {0, 49, 7}, {Element::TaskPicture7, Element::TaskPicture49},
                 {"show Image1", "alert", "show Image7", "alert"}},
        DrawCase{"NeighboursOfMultiples", {6, 8, 48}, {}, {}},
        DrawCase{"EveryMultipleHasItsPicture", {21, 42, 0}, {Element::TaskPicture21, Element::TaskPicture42},
                 {"show Image3", "alert", "show Image6", "alert"}}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(DrawNumbers, FirstHidesTheLastDrawAndTheAboutPanelThenWritesTheNumbers)
{
    // The old state is written straight into the maps, not through the setters, so the log starts
    // empty and holds only what the draw does.
    FakeWindow window;
    for (Element picture : taskPictures)
        window.shown[picture] = true;
    for (Element picture : aboutPanel)
        window.shown[picture] = true;
    window.texts = {{Element::NumberBox1, "7"}, {Element::NumberBox2, "14"}, {Element::NumberBox3, "21"}};
    ScriptedRandom random;
    // None of these is a multiple of seven, so the log must end with the third number, with no
    // show or alert after it.
    random.scriptNumbers({1, 2, 3});

    DrawNumbers(window, random, window);

    // All eleven hides come before the first number, so an old picture is never visible beside a
    // new draw.
    const std::vector<std::string> expected{
        "hide Image1", "hide Image2", "hide Image3", "hide Image4", "hide Image5", "hide Image6",
        "hide Image7", "hide Image14", "hide Image15", "hide Image16", "hide Image17",
        "Label1=1", "Label2=2", "Label3=3"};
    EXPECT_EQ(window.log, expected) << "only the task pictures, the about panel and the boxes change";
    EXPECT_TRUE(window.shownPictures().empty());
}

TEST(DrawNumbers, TheLargestRandomValueDrawsFortyNineAndZeroDrawsZero)
{
    FakeWindow window;
    ScriptedRandom random;
    // With fifty possible results, 0 to 49, the first ends at 1/50. The third value is the float
    // next below 0.02, which would give 1 if the scaling rounded up.
    random.script({PseudoRandomSource::largest, 0.0f, std::nextafter(0.02f, 0.0f)});

    DrawNumbers(window, random, window);

    EXPECT_EQ(window.text(Element::NumberBox1), "49");
    EXPECT_EQ(window.text(Element::NumberBox2), "0");
    EXPECT_EQ(window.text(Element::NumberBox3), "0") << "just below 1/50 is still 0";
}

} // namespace
} // namespace kolvaro
