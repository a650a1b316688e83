// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "element_factory.h"

#include "first_show_picture.h"
#include "picture_button.h"
#include "picture_library.h"
#include "platform.h"
#include "screen_pixels.h"

#include <QFont>
#include <QLabel>

#include <utility>

namespace kolvaro {

namespace {

QFont toFont(const FontDesign &design)
{
    QFont font;
    font.setFamilies(fontFamilies(design));
    font.setPixelSize(design.pixelSize);
    font.setBold(true);
    return font;
}

// The classic fixed single border: one pixel, dark grey above and left, white below and right.
void setThinSunkenFrame(QFrame *frame)
{
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Light, Qt::white);
    frame->setPalette(palette);
}

// A picture drawn at its natural size is exactly its element: any other size
// means the picture is not the one the window was designed around.
void checkNaturalSize(const ElementDesign &design, const QImage &image)
{
    if (design.drawing == Drawing::Natural && image.size() != QSize(design.width, design.height))
        throw PictureError(QString::fromUtf8(design.picture),
                           QStringLiteral("it is %1 x %2 pixels, not %3 x %4")
                               .arg(image.width()).arg(image.height()).arg(design.width).arg(design.height));
}

QPixmap pictureFor(const QLabel &label, const QImage &image, Drawing drawing)
{
    const QSize size = drawing == Drawing::Natural ? image.size() : label.contentsRect().size();
    return scaledPicture(image, size, label.devicePixelRatioF());
}

// Every picture is decoded now, so that a broken one stops the game before
// its window opens. One in view is kept decoded. One hidden at start is
// released at once and decoded again from the same bytes when first shown:
// they are the program's own (or read in once and kept, for pictures from a
// folder), so what decoded here decodes the same there.
QLabel *pictureElement(const ElementDesign &design, PictureLibrary &pictures, QWidget *parent)
{
    FirstShowPicture::Preparation prepare;
    if (design.shownAtStart) {
        const QImage image = pictures.image(design.picture);
        checkNaturalSize(design, image);
        prepare = [image, drawing = design.drawing](const QLabel &self) { return pictureFor(self, image, drawing); };
    } else {
        EncodedPicture encoded = pictures.encoded(design.picture);
        checkNaturalSize(design, encoded.decode());
        prepare = [encoded = std::move(encoded), drawing = design.drawing](const QLabel &self) {
            try {
                return pictureFor(self, encoded.decode(), drawing);
            } catch (const PictureError &error) {
                // Only where memory ran out: no event handler may throw.
                qFatal("kolvaro: %s", error.what());
            }
        };
    }
    auto *label = new FirstShowPicture(std::move(prepare), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(design.x, design.y, design.width, design.height);
    if (design.drawing == Drawing::StretchedWithBorder)
        setThinSunkenFrame(label);
    if (design.shownAtStart)
        label->prepare();
    return label;
}

QLabel *numberBoxElement(const ElementDesign &design, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setGeometry(design.x, design.y, design.width, design.height);
    setThinSunkenFrame(label);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setIndent(0); // a framed label would otherwise push its text half an 'x' down from the top
    label->setFont(toFont(design.font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toColour(design.colour));
    label->setPalette(palette);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

QWidget *makeElement(const ElementDesign &design, PictureLibrary &pictures, QWidget *parent)
{
    switch (design.kind) {
    case Kind::Button: {
        auto *button = new PictureButton(QString::fromUtf8(design.caption), pictures.image(design.picture),
                                         toColour(design.colour), parent);
        button->setGeometry(design.x, design.y, design.width, design.height);
        button->setFont(toFont(design.font));
        button->setFocusPolicy(Qt::StrongFocus);
        // Enter clicks the focused button, as Space does; no button is the default.
        button->setAutoDefault(true);
        return button;
    }
    case Kind::NumberBox:
        return numberBoxElement(design, parent);
    case Kind::Picture:
        return pictureElement(design, pictures, parent);
    }
    return nullptr;
}

} // namespace kolvaro
