// Pictures hidden at start are scaled only when first shown: each must then
// show its whole picture, never a blank.
#include "main_window.h"
#include "picture_library.h"
#include "roster.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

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
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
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

    window.setShown(GetParam(), false);
    window.setShown(GetParam(), true);
    EXPECT_EQ(label->pixmap().cacheKey(), shown.cacheKey()) << "made ready once, not at every showing";
}

INSTANTIATE_TEST_SUITE_P(Kolvaro, HiddenPicture,
                         ::testing::Values(Element::Image1, Element::Image2, Element::Image3, Element::Image4,
                                           Element::Image5, Element::Image6, Element::Image7, Element::Image14,
                                           Element::Image15, Element::Image16, Element::Image17),
                         [](const ::testing::TestParamInfo<Element> &test) { return std::string(elementName(test.param)); });

} // namespace
} // namespace kolvaro
