// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window as a plain Qt build would make it, to compare the game
// with: the same 23 elements in their places, as plain QLabels and
// QPushButtons, with the same pictures decoded at start and nothing tuned.
#include "roster.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <ranges>

namespace {

using namespace kolvaro;

// Builds the window from the design tables in roster.h: element() makes the widget for an entry,
// and main() places it and shows or hides it. The window is parent to all these widgets and
// deletes them. Pictures come from the Qt resources under ":/pictures/".
QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Needs the QApplication to exist. A picture that cannot be loaded gives a null pixmap, not an
// error.
QPixmap picture(std::string_view file)
{
    return QPixmap(QStringLiteral(":/pictures/") + toQString(file));
}

// Sized in pixels, so the text keeps its proportion to the fixed geometry whatever the screen's
// DPI.
QFont font(const FontDesign &design)
{
    QFont font(toQString(design.family));
    font.setPixelSize(design.pixelSize);
    font.setBold(true);
    return font;
}

QWidget *element(const ElementDesign &design, QWidget *window)
{
    switch (design.kind) {
    case Kind::Button: {
        auto *button = new QPushButton(toQString(design.caption), window);
        button->setIcon(QIcon(picture(design.picture)));
        button->setFont(font(design.font));
        return button;
    }
    case Kind::NumberBox: {
        auto *label = new QLabel(window);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(font(design.font));
        return label;
    }
    case Kind::Picture: {
        auto *label = new QLabel(window);
        label->setPixmap(picture(design.picture));
        // Only Natural keeps the picture's own size; the others stretch it to the label.
        label->setScaledContents(design.drawing != Drawing::Natural);
        if (design.drawing == Drawing::StretchedWithBorder)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return label;
    }
    }
    // Reached only by a Kind without a case above. main() uses the result unchecked, so a new Kind
    // needs a case.
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(toQString(windowDesign.caption));
    window.setWindowIcon(QIcon(picture(windowDesign.icon)));
    window.resize(windowDesign.clientWidth, windowDesign.clientHeight);
    // Created first, so it lies beneath the widgets that follow.
    auto *background = new QLabel(&window);
    background->setPixmap(picture(windowDesign.backgroundPicture));
    background->setGeometry(0, 0, windowDesign.clientWidth, windowDesign.clientHeight);

    // Qt stacks later siblings on top, so going backwards leaves the first roster entry uppermost.
    for (const ElementDesign &design : roster | std::views::reverse) {
        QWidget *widget = element(design, &window);
        widget->setGeometry(design.x, design.y, design.width, design.height);
        // A child hidden explicitly stays hidden when the window is shown.
        widget->setVisible(design.shownAtStart);
    }
    window.show();
    return QApplication::exec();
}
