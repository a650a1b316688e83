// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw_numbers.h"

#include "alert_sound.h"
#include "element_state.h"
#include "random_source.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace kolvaro {

namespace {

int drawOne(RandomSource &random)
{
    // In double, r * 50 is exact for every float r, so r < 1 never reaches 50.
    const double scaled = static_cast<double>(random.next()) * drawRange;
    return static_cast<int>(std::floor(scaled));
}

std::optional<int> numberIn(const std::string &text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void DrawNumbers(ElementState &elements, RandomSource &random, AlertSound &alert)
{
    for (Element picture : taskPictures)
        elements.setShown(picture, false);
    for (Element picture : aboutPanel)
        elements.setShown(picture, false);

    for (Element box : numberBoxes)
        elements.setText(box, std::to_string(drawOne(random)));

    // The boxes are the only record of the draw: the check reads them back.
    for (std::size_t k = 1; k <= taskPictures.size(); ++k) {
        const int multiple = taskMultiple * static_cast<int>(k);
        bool cameUp = false;
        for (Element box : numberBoxes)
            cameUp = cameUp || numberIn(elements.text(box)) == multiple;
        if (cameUp) {
            elements.setShown(taskPictures[k - 1], true);
            alert.sound();
        }
    }
}

} // namespace kolvaro
