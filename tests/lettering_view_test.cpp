// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own pictures in the real window: the lettering's transparent
// field must let the wood show through, never a grey box around the letters.
#include "element.h"
#include "main_window.h"
#include "picture_library.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kolvaro {
namespace {

// The colour of the GIF pictures' transparent field.
const QRgb field = qRgb(128, 128, 128);

int fieldPixelsIn(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == field;
    return count;
}

struct Panel
{
    const char *name;
    std::vector<Element> shown;
    std::vector<QRect> areas; // clear of the borders, which are drawn in the same grey
};

void PrintTo(const Panel &panel, std::ostream *out)
{
    *out << panel.name;
}

class LetteringOnTheWood : public ::testing::TestWithParam<Panel>
{
};

TEST_P(LetteringOnTheWood, ShowsNoGreyField)
{
    PictureLibrary pictures;
    MainWindow window(pictures);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    for (Element element : GetParam().shown)
        window.setShown(element, true);

    const QImage view = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QRect &area : GetParam().areas)
        EXPECT_EQ(fieldPixelsIn(view, area), 0) << "in " << area.x() << ", " << area.y() << ", "
                                                << area.width() << " x " << area.height();
}

INSTANTIATE_TEST_SUITE_P(
    Kolvaro, LetteringOnTheWood,
    ::testing::Values(
        // The title beside the "i" button, then everything below the number boxes.
        Panel{"TitleSevenAndRules", {}, {QRect(26, 0, 140, 90), QRect(0, 90, 550, 286)}},
        Panel{"About", {Element::AboutBackdrop, Element::AboutNoteTop, Element::AboutNoteBottom, Element::AboutCredit},
              {QRect(169, 113, 367, 247)}}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace kolvaro
