// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures hidden at start are decoded when the window is made but not kept,
// and are decoded again and scaled only when first shown: each must then show
// its whole picture, exactly as its file holds it, never a blank.
#include "main_window.h"
#include "picture_library.h"
#include "roster.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <malloc.h>

#include <set>
#include <string>
#include <string_view>

namespace kolvaro {
namespace {

bool isBlank(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

class HiddenPicture : public ::testing::TestWithParam<Element>
{
protected:
    HiddenPicture()
        : window(pictures)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    }

    PictureLibrary pictures;
    MainWindow window;
};

TEST_P(HiddenPicture, ShowsItsWholePictureOnceRevealed)
{
    const ElementDesign &design = designOf(GetParam());
    auto *label = static_cast<QLabel *>(window.element(GetParam()));
    ASSERT_FALSE(label->isVisible());

    window.setShown(GetParam(), true);

    const QPixmap shown = label->pixmap();
    ASSERT_FALSE(shown.isNull());
    const QSize expected = design.drawing == Drawing::Natural ? pictures.image(design.picture).size()
                                                              : label->contentsRect().size();
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), expected);
    EXPECT_FALSE(isBlank(shown));
    const QImage decoded = pictures.encoded(design.picture).decode();
    const QImage drawn = decoded.scaled(expected * shown.devicePixelRatio(), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
    EXPECT_EQ(shown.toImage().convertToFormat(drawn.format()), drawn) << "not the picture its file holds";

    window.setShown(GetParam(), false);
    window.setShown(GetParam(), true);
    EXPECT_EQ(label->pixmap().cacheKey(), shown.cacheKey()) << "made ready once, not at every showing";
}

INSTANTIATE_TEST_SUITE_P(Kolvaro, HiddenPicture,
                         ::testing::Values(Element::TaskPicture7, Element::TaskPicture14, Element::TaskPicture21, Element::TaskPicture28,
                                           Element::TaskPicture35, Element::TaskPicture42, Element::TaskPicture49, Element::AboutBackdrop,
                                           Element::AboutNoteTop, Element::AboutNoteBottom, Element::AboutCredit),
                         [](const ::testing::TestParamInfo<Element> &test) { return std::string(elementName(test.param)); });

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Bytes the program holds from the heap, the large blocks included.
std::size_t heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The pictures decoded: those in view at start (the background and the button
// faces included), or those hidden then.
std::size_t decodedBytes(bool inView)
{
    std::set<std::string_view> files;
    if (inView)
        files.insert(windowDesign.backgroundPicture);
    for (const ElementDesign &design : roster)
        if (design.kind != Kind::NumberBox && design.shownAtStart == inView)
            files.insert(design.picture);
    PictureLibrary pictures;
    std::size_t bytes = 0;
    for (std::string_view file : files)
        bytes += static_cast<std::size_t>(pictures.image(file).sizeInBytes());
    return bytes;
}
#endif

// Kept decoded until shown, the tasks and the about panel would hold about
// 3 MB, most of them perhaps never shown.
TEST(HiddenPictures, AreNotKeptDecodedOnceTheWindowIsMade)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's heap is not the one measured here";
#elif !defined(__GLIBC__)
    GTEST_SKIP() << "the heap is measured through the GNU C library's mallinfo2";
#else
    {
        PictureLibrary pictures;
        MainWindow first(pictures); // the toolkit's one-time allocations: styles, fonts, decoders
    }
    const std::size_t hidden = decodedBytes(false);
    const std::size_t inView = decodedBytes(true);
    ASSERT_GT(hidden, 2'000'000u);

    const std::size_t before = heapInUse();
    PictureLibrary pictures;
    MainWindow window(pictures);
    const std::size_t held = heapInUse() - before;

    EXPECT_LT(held, inView + hidden / 2) << "held " << held << " bytes; the pictures in view take " << inView
                                         << ", those hidden " << hidden;
#endif
}

} // namespace
} // namespace kolvaro
