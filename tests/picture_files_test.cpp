// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the committed pictures the way the game and a player's system do,
// and checks the things that break silently: sizes, formats, transparency.

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdlib>
#include <memory>

namespace {

// One expected picture. The format is compared with the name Qt's reader reports, and also picks
// the storage checks: whatever is neither "jpeg" nor "ico" is checked as a GIF.
struct Picture
{
    const char *name;
    const char *format;
    int width;
    int height;
};

const Picture pictures[] = {
    {"background.jpg", "jpeg", 550, 380},
    {"kolvaro.ico", "ico", 106, 109},
    {"button.jpg", "jpeg", 139, 89},
    {"about-button.jpg", "jpeg", 120, 47},
    {"task-7.jpg", "jpeg", 364, 243},
    {"task-14.jpg", "jpeg", 364, 243},
    {"task-21.jpg", "jpeg", 364, 243},
    {"task-28.jpg", "jpeg", 364, 243},
    {"task-35.jpg", "jpeg", 364, 243},
    {"task-42.jpg", "jpeg", 364, 243},
    {"task-49.jpg", "jpeg", 364, 243},
    {"title.gif", "gif", 150, 118},
    {"seven.gif", "gif", 141, 144},
    {"rules-backdrop.jpg", "jpeg", 287, 246},
    {"rules-text-1.gif", "gif", 359, 118},
    {"rules-text-2.gif", "gif", 223, 79},
    {"rules-heading.gif", "gif", 221, 71},
    {"about-backdrop.jpg", "jpeg", 363, 249},
    {"about-note-1.gif", "gif", 346, 97},
    {"about-note-2.gif", "gif", 322, 95},
    {"credit.gif", "gif", 191, 32},
};

// The folder macro must expand to a string literal, because it is joined to the slash at compile
// time.
QString pathOf(const char *name)
{
    return QStringLiteral(KOLVARO_PICTURES_DIR "/") + QLatin1String(name);
}

// A file that cannot be opened gives the same empty array as an empty file; the caller must check
// for that before reading from it.
QByteArray contents(const char *name)
{
    QFile file(pathOf(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads an unsigned little-endian number of up to four bytes, starting from the highest: the bytes
// 6a 00 give 0, then 0x6a, which is 106. The cast to quint8 keeps bytes of 0x80 and above from
// being sign-extended into the higher bits. The caller must keep the range inside the data.
quint32 little(const QByteArray &data, int at, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | quint8(data.at(at + i));
    return value;
}

class PictureFile : public testing::TestWithParam<Picture>
{
};

TEST_P(PictureFile, DecodesWithItsFormatAndSize)
{
    const Picture &picture = GetParam();
    QImageReader reader(pathOf(picture.name));
    EXPECT_EQ(reader.format(), QByteArray(picture.format));
    const QImage image = reader.read();
    // Stops here on a failed decode, so that the reader's own reason is reported and not a size
    // mismatch.
    ASSERT_FALSE(image.isNull()) << qPrintable(reader.errorString());
    EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
}

TEST_P(PictureFile, IsStoredTheWayTheGameExpects)
{
    const Picture &picture = GetParam();
    const QByteArray data = contents(picture.name);
    ASSERT_FALSE(data.isEmpty());
    const QByteArray format(picture.format);

    if (format == "jpeg") {
        // The two-byte frame markers are searched for in the whole file. Compressed JPEG data
        // follows an ff byte with a zero or a restart marker, so pixels cannot imitate them.
        EXPECT_TRUE(data.contains("\xff\xc0")) << "no baseline frame";
        EXPECT_FALSE(data.contains("\xff\xc2")) << "progressive";
    } else if (format == "ico") {
        // File header, one directory entry and bitmap header; a shorter file would make the
        // fixed-position reads run past its end.
        ASSERT_GE(data.size(), 6 + 16 + 40);
        EXPECT_EQ(little(data, 2, 2), 1u);
        EXPECT_EQ(little(data, 4, 2), 1u) << "one image only";
        // The last four bytes of the directory entry say where the bitmap header starts; the
        // following fields are read relative to it.
        const int offset = int(little(data, 6 + 12, 4));
        EXPECT_EQ(little(data, offset + 4, 4), quint32(picture.width));
        EXPECT_EQ(little(data, offset + 8, 4), quint32(2 * picture.height)) << "colour bitmap plus AND mask";
        // Eight bits per pixel and no compression: the size sum below holds only for this layout
        // with a full 256-colour palette.
        EXPECT_EQ(little(data, offset + 14, 2), 8u);
        EXPECT_EQ(little(data, offset + 16, 4), 0u);
        // Rows are padded to whole four-byte units. For a width of 106 the colour row takes 108
        // bytes and the one-bit mask row 16, so 109 rows take 13516 bytes. The exact size rules
        // out both a cut file and trailing data.
        const int stride = (picture.width + 3) / 4 * 4;
        const int maskStride = (picture.width + 31) / 32 * 4;
        EXPECT_EQ(data.size(), offset + 40 + 256 * 4 + (stride + maskStride) * picture.height);
    } else {
        EXPECT_TRUE(data.startsWith("GIF89a"));
        int error = 0;
        // The deleter closes the file on every way out, including a failed assertion, and is not
        // called if opening gave null.
        std::unique_ptr<GifFileType, void (*)(GifFileType *)> gif(
            DGifOpenFileName(QFile::encodeName(pathOf(picture.name)).constData(), &error),
            [](GifFileType *g) { int e; DGifCloseFile(g, &e); });
        ASSERT_TRUE(gif);
        // The frames and their extension blocks are filled in only by this call, so it must
        // precede the reads of both below.
        ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK);
        ASSERT_TRUE(gif->SColorMap);
        // With 256 colours every one-byte pixel index is inside the map, so the lookups below need
        // no bounds check.
        ASSERT_EQ(gif->SColorMap->ColorCount, 256);
        const GifColorType *map = gif->SColorMap->Colors;
        EXPECT_EQ(map[8].Red, 128);
        EXPECT_EQ(map[8].Green, 128);
        EXPECT_EQ(map[8].Blue, 128);
        // This fails if the first frame has no graphics control block, which is where its
        // transparent index is kept.
        GraphicsControlBlock control;
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), 0, &control), GIF_OK);
        EXPECT_EQ(control.TransparentColor, 8);

        // The lettering is shown on wood: an opaque pixel near the field's grey
        // would be a halo around the letters.
        const SavedImage &frame = gif->SavedImages[0];
        int transparent = 0, halo = 0;
        const int count = frame.ImageDesc.Width * frame.ImageDesc.Height;
        for (int i = 0; i < count; ++i) {
            const int index = frame.RasterBits[i];
            // Transparency goes by index, not colour: a pixel of the same grey under another index
            // is opaque and counts as halo.
            if (index == 8) {
                ++transparent;
                continue;
            }
            const GifColorType c = map[index];
            // The distance is the sum over the three channels: (140, 140, 140) is 36 away and
            // counts, (144, 144, 144) is 48 away and does not.
            if (std::abs(c.Red - 128) + std::abs(c.Green - 128) + std::abs(c.Blue - 128) < 48)
                ++halo;
        }
        EXPECT_EQ(halo, 0);
        // For a frame of 191 by 32, 6112 pixels, more than 1222 must be transparent.
        EXPECT_GT(transparent, count / 5) << "lettering should stand on the transparent field";
        EXPECT_LT(transparent, count) << "nothing drawn";
    }
}

void PrintTo(const Picture &picture, std::ostream *out)
{
    *out << picture.name;
}

INSTANTIATE_TEST_SUITE_P(Kolvaro, PictureFile, testing::ValuesIn(pictures),
                         [](const testing::TestParamInfo<Picture> &testCase) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "task-7.jpg" becomes "task_7_jpg". Two files must not
                             // differ only in the replaced characters, or their names would clash.
                             std::string name = testCase.param.name;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace

int main(int argc, char **argv)
{
    // Must come first: it parses the flags, among them the list flag tested next, and removes its
    // own from the arguments the toolkit then sees.
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS(); // a list needs no toolkit
    // The image format plugins are loaded through the application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen as this object is made, so the variable has to be set before it, and
    // the object must outlive the test run.
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
