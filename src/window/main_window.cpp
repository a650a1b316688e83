// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "element_factory.h"
#include "maximise_refusal.h"
#include "picture_library.h"
#include "platform.h"
#include "scale_watch.h"
#include "screen_pixels.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>

#include <utility>

namespace kolvaro {

MainWindow::MainWindow(PictureLibrary &pictures, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString::fromUtf8(windowDesign.caption));
    if (windowParts.giveFrameIcon) // only then is the icon's picture looked up
        windowParts.giveFrameIcon(*this, pictures.encoded(windowDesign.icon));
    m_backgroundImage = pictures.image(windowDesign.backgroundPicture);
    resize(windowDesign.clientWidth, windowDesign.clientHeight);
    // Larger shows the background colour beyond the design; smaller would cut
    // the design off, and maximised would only show more of that colour.
    setMinimumSize(windowDesign.clientWidth, windowDesign.clientHeight);
    whereGiven(windowParts.keepLeastSize, *this);
    new MaximiseRefusal(*this);
    // Asked now, the window manager answers while the pictures are decoded.
    whereGiven(windowParts.prepareFrame, *this);

    // Made back to front, so that each element lies in front of those made
    // before it. Each is known as its element before it is named: Qt makes an
    // element's accessible object as soon as it is named.
    for (auto design = roster.rbegin(); design != roster.rend(); ++design) {
        QWidget *widget = makeElement(*design, pictures, this);
        m_elements[static_cast<std::size_t>(design->element)] = widget;
        widget->setObjectName(QString::fromUtf8(elementName(design->element)));
        widget->setVisible(design->shownAtStart);
    }

    QWidget *focusBefore = nullptr;
    for (Element next : readingOrder) {
        if (designOf(next).kind != Kind::Button)
            continue;
        if (focusBefore)
            setTabOrder(focusBefore, element(next));
        focusBefore = element(next);
    }

    watchScale(*this);
}

QWidget *MainWindow::element(Element element) const
{
    return m_elements[static_cast<std::size_t>(element)];
}

void MainWindow::onClick(Element button, std::function<void()> operation)
{
    connect(static_cast<QAbstractButton *>(element(button)), &QAbstractButton::clicked, this,
            [this, button, operation = std::move(operation)] {
                operation();
                emit clicked(button);
            });
}

QLabel *MainWindow::numberBox(Element element) const
{
    return static_cast<QLabel *>(this->element(element));
}

void MainWindow::setShown(Element picture, bool shown)
{
    element(picture)->setVisible(shown);
}

void MainWindow::setText(Element numberBox, const std::string &text)
{
    this->numberBox(numberBox)->setText(QString::fromStdString(text));
}

std::string MainWindow::text(Element numberBox) const
{
    return this->numberBox(numberBox)->text().toStdString();
}

void MainWindow::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_background.isNull() || m_background.devicePixelRatio() != ratio)
        m_background = scaledPicture(m_backgroundImage, m_backgroundImage.size(), ratio);
    QPainter painter(this);
    painter.fillRect(rect(), toColour(windowDesign.background));
    painter.drawPixmap(0, 0, m_background);
}

} // namespace kolvaro
