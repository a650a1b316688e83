// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element_state.h"
#include "roster.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;

namespace kolvaro {

class PictureLibrary;

// The game's one window, built from the roster: every element in its place,
// in its stacking order and in its state at start.
class MainWindow : public QWidget, public ElementState
{
    Q_OBJECT

public:
    // Throws PictureError where a picture cannot be decoded. Every picture is
    // decoded here; those in view are kept, to be drawn again for a screen of
    // another scale, and those hidden are decoded again when first shown.
    explicit MainWindow(PictureLibrary &pictures, QWidget *parent = nullptr);

    QWidget *element(Element element) const;

    // Runs `operation` on each click of `button`, then tells of the click.
    void onClick(Element button, std::function<void()> operation);

    void setShown(Element picture, bool shown) override;
    void setText(Element numberBox, const std::string &text) override;
    std::string text(Element numberBox) const override;

signals:
    // A click on `button` whose operation has run.
    void clicked(Element button);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *numberBox(Element element) const;

    QImage m_backgroundImage;
    QPixmap m_background;
    std::array<QWidget *, elementCount> m_elements{};
};

} // namespace kolvaro
