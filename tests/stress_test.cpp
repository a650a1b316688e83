// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, driven as fast as its event loop takes clicks and keys,
// with the game's real random source: it must never crash, never show a
// number or a picture that disagrees with the rule, and never grow.

#include "pseudo_random_source.h"
#include "support/real_window.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; GCC installs no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kolvaro {
namespace {

// The memory the game holds. Under AddressSanitizer freed blocks wait in a
// quarantine and the resident size only grows, so there the allocator's count
// of live bytes stands in for it.
qint64 memoryInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
#endif
}

class StressedWindow : public testing::RealWindow<PseudoRandomSource>
{
protected:
    StressedWindow()
    {
        random.seed(20261213);
        showAsTheGameDoes();
    }

    // The draw on screen agrees with the rule: three numbers 0..49 written
    // plainly, the task of exactly the multiples of seven among them, one
    // alert for each of those multiples, and no about panel.
    void expectConsistentDraw(int draw)
    {
        std::set<int> multiples;
        for (Element box : numberBoxes) {
            const QString text = static_cast<QLabel *>(window.element(box))->text();
            bool isNumber = false;
            const int number = text.toInt(&isNumber);
            ASSERT_TRUE(isNumber && number >= 0 && number < 50 && text == QString::number(number))
                << "draw " << draw << ": " << text.toStdString();
            ++seen[static_cast<std::size_t>(number)];
            if (number > 0 && number % 7 == 0)
                multiples.insert(number);
        }
        for (std::size_t k = 0; k < taskPictures.size(); ++k)
            ASSERT_EQ(shown(taskPictures[k]), multiples.contains(7 * static_cast<int>(k + 1)))
                << "draw " << draw << ", task of " << 7 * (k + 1);
        for (Element picture : aboutPanel)
            ASSERT_FALSE(shown(picture)) << "draw " << draw;
        alertsExpected += static_cast<int>(multiples.size());
        ASSERT_EQ(alert.count, alertsExpected) << "draw " << draw;
    }

    // One press of "Hra", by the mouse or by either key that presses the
    // focused button: the focus is on "Hra" after each draw.
    void draw(int draw)
    {
        switch (draw % 3) {
        case 0: click(Element::PlayButton); break;
        case 1: press(Qt::Key_Space); break;
        default: press(Qt::Key_Return); break;
        }
        QCoreApplication::processEvents();
        expectConsistentDraw(draw);
    }

    // One press of "i", by the mouse or from the keyboard, leaving the focus
    // back on "Hra".
    void showAbout(int about)
    {
        if (about % 2 == 0) {
            click(Element::AboutButton); // the click takes the focus to "i"
            press(Qt::Key_Tab);
        } else {
            press(Qt::Key_Backtab); // from "Hra" round to "i"
            press(Qt::Key_Space);
            press(Qt::Key_Tab);
        }
        QCoreApplication::processEvents();
    }

    int alertsExpected = 0;
    std::array<int, 50> seen{};
};

TEST_F(StressedWindow, TenThousandDrawsAndTwoThousandAboutsKeepTheRuleAndTheMemory)
{
    constexpr int draws = 10'000;
    constexpr int alternations = 2'000;
    qint64 settled = 0;

    for (int i = 0; i < draws; ++i) {
        ASSERT_NO_FATAL_FAILURE(draw(i));
        if (i == 99)
            settled = memoryInUse();
    }

    for (int i = 0; i < alternations; ++i) {
        showAbout(i);
        for (Element picture : aboutPanel)
            ASSERT_TRUE(shown(picture)) << "about " << i;
        ASSERT_NO_FATAL_FAILURE(draw(draws + i));
    }

    for (std::size_t number = 0; number < seen.size(); ++number)
        EXPECT_GT(seen[number], 0) << number << " never came up";

    const qint64 after = memoryInUse();
    ASSERT_GT(settled, 0);
    constexpr qint64 allowance = 4 * 1024 * 1024;
    std::printf("memory in use after 100 draws: %lld KiB, after all %d: %lld KiB\n",
                static_cast<long long>(settled / 1024), draws + alternations,
                static_cast<long long>(after / 1024));
    EXPECT_LT(after - settled, allowance);
}

} // namespace
} // namespace kolvaro
