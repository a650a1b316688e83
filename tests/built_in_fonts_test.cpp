// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The faces a browser build carries are cut down to the characters the window
// draws. Every word the window can draw must be in them, and drawn with the
// same pixels, advances and line metrics as with the whole face, at every
// scale the toolkit may draw at.

#include "roster.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRawFont>
#include <QString>

#include <string>
#include <vector>

namespace {

using kolvaro::ElementDesign;
using kolvaro::Kind;

// One text to check, with the face and size it is drawn in. Both tests loop over a list of these
// and load a fresh pair of fonts for every entry.
struct Words
{
    QString face; // the file's name, as the build names it
    QString text;
    // Before scaling: the drawing test multiplies it by the scale, the character test uses it as
    // it stands.
    int pixelSize;
};

// Builds the file name from the design's font name by dropping the spaces, so "Some Sans" becomes
// "SomeSans-Bold.ttf". The same name is looked up in both font folders.
QString faceOf(const ElementDesign &design)
{
    return QString::fromUtf8(design.font.metricTwin).remove(u' ') + QStringLiteral("-Bold.ttf"); // the window draws words bold
}

// Everything the window draws in a font: the buttons' captions, and every
// number a box can show.
std::vector<Words> wordsOfTheWindow()
{
    std::vector<Words> words;
    for (const ElementDesign &design : kolvaro::roster) {
        if (design.kind == Kind::Button) {
            words.push_back({faceOf(design), QString::fromUtf8(design.caption), design.font.pixelSize});
        } else if (design.kind == Kind::NumberBox) {
            // Both ends count, so each number box adds 50 entries, "0" to "49". Elements that are
            // neither buttons nor number boxes add none.
            for (int number = 0; number <= 49; ++number)
                words.push_back({faceOf(design), QString::number(number), design.font.pixelSize});
        }
    }
    return words;
}

// A fatal assertion cannot be used in a function that returns a value, so an unreadable file is
// recorded as a failure and the caller still gets an empty array.
QByteArray faceData(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << path.toStdString();
    return file.readAll();
}

// The order of the fields matters: faces() fills them by position, whole face first.
struct FacePair
{
    QRawFont whole;
    QRawFont builtIn;
};

// Both fonts get the same size and hinting, so a difference between them can come only from the
// font files. The two folder macros must be string literals, as they are joined to "/" at compile
// time.
FacePair faces(const QString &face, qreal pixelSize, QFont::HintingPreference hinting)
{
    return {QRawFont(faceData(QStringLiteral(KOLVARO_WHOLE_FONT_DIR "/") + face), pixelSize, hinting),
            QRawFont(faceData(QStringLiteral(KOLVARO_BUILT_IN_FONT_DIR "/") + face), pixelSize, hinting)};
}

std::string describe(const Words &words, qreal scale)
{
    return "\"" + words.text.toStdString() + "\" in " + words.face.toStdString() + " at "
           + std::to_string(words.pixelSize) + " px, scale " + std::to_string(scale);
}

TEST(BuiltInFonts, HoldEveryCharacterTheWindowDraws)
{
    const std::vector<Words> words = wordsOfTheWindow();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(words.empty());
    for (const Words &word : words) {
        const FacePair pair = faces(word.face, word.pixelSize, QFont::PreferDefaultHinting);
        ASSERT_TRUE(pair.builtIn.isValid()) << word.face.toStdString();
        // Whole code points, not UTF-16 units: a character outside the basic plane would otherwise
        // be asked for as two surrogate halves.
        for (const char32_t character : word.text.toUcs4())
            EXPECT_TRUE(pair.builtIn.supportsCharacter(character))
                << describe(word, 1) << ": U+" << std::hex << unsigned(character)
                << " is not in the built-in face; add it to its characters in cmake/BuiltInFonts.cmake";
    }
}

TEST(BuiltInFonts, DrawLikeTheWholeFaces)
{
    const std::vector<Words> words = wordsOfTheWindow();
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0, 0.6667}) {
        for (const QFont::HintingPreference hinting : {QFont::PreferDefaultHinting, QFont::PreferNoHinting,
                                                       QFont::PreferVerticalHinting, QFont::PreferFullHinting}) {
            for (const Words &word : words) {
                // The product stays fractional: 13 px at scale 1.25 asks for 16.25 px, with no
                // rounding to whole pixels.
                const FacePair pair = faces(word.face, word.pixelSize * scale, hinting);
                const std::string what = describe(word, scale);
                EXPECT_EQ(pair.builtIn.ascent(), pair.whole.ascent()) << what;
                EXPECT_EQ(pair.builtIn.descent(), pair.whole.descent()) << what;
                EXPECT_EQ(pair.builtIn.leading(), pair.whole.leading()) << what;
                EXPECT_EQ(pair.builtIn.xHeight(), pair.whole.xHeight()) << what;
                EXPECT_EQ(pair.builtIn.averageCharWidth(), pair.whole.averageCharWidth()) << what;
                EXPECT_EQ(pair.builtIn.unitsPerEm(), pair.whole.unitsPerEm()) << what;
                EXPECT_EQ(pair.builtIn.familyName(), pair.whole.familyName()) << what;
                EXPECT_EQ(pair.builtIn.styleName(), pair.whole.styleName()) << what;

                // Each face is asked for its own glyph numbers, since cutting a face down may
                // renumber its glyphs. The numbers themselves are therefore not compared, and each
                // list is used only with the face it came from.
                const QList<quint32> wholeGlyphs = pair.whole.glyphIndexesForString(word.text);
                const QList<quint32> builtInGlyphs = pair.builtIn.glyphIndexesForString(word.text);
                // Fatal, because the loop below indexes both lists up to the length of the whole
                // face's list.
                ASSERT_EQ(builtInGlyphs.size(), wholeGlyphs.size()) << what;
                for (const QRawFont::LayoutFlags layout : {QRawFont::SeparateAdvances, QRawFont::KernedAdvances})
                    EXPECT_EQ(pair.builtIn.advancesForGlyphIndexes(builtInGlyphs, layout),
                              pair.whole.advancesForGlyphIndexes(wholeGlyphs, layout))
                        << what << (layout == QRawFont::KernedAdvances ? ", kerned" : "");
                for (qsizetype i = 0; i < wholeGlyphs.size(); ++i) {
                    EXPECT_EQ(pair.builtIn.boundingRect(builtInGlyphs[i]), pair.whole.boundingRect(wholeGlyphs[i]))
                        << what << ", glyph " << i;
                    // Comparing the images covers their size as well as every pixel's coverage, so
                    // a shift in hinting that leaves the advances alone still shows.
                    EXPECT_EQ(pair.builtIn.alphaMapForGlyph(builtInGlyphs[i], QRawFont::PixelAntialiasing),
                              pair.whole.alphaMapForGlyph(wholeGlyphs[i], QRawFont::PixelAntialiasing))
                        << what << ", glyph " << i << ": other pixels";
                }
            }
        }
    }
}

} // namespace
