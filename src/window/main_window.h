#pragma once

#include "element_state.h"
#include "roster.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QAbstractButton;
class QLabel;

namespace kolvaro {

class PictureLibrary;

// The game's one window, built from the roster: every element in its place,
// in its stacking order and in its state at start.
class MainWindow : public QWidget, public ElementState
{
    Q_OBJECT

public:
    // Throws PictureError where a picture cannot be decoded. Pictures hidden
    // at start are decoded from `pictures` when first shown: it must outlive the window.
    explicit MainWindow(PictureLibrary &pictures, QWidget *parent = nullptr);

    QWidget *element(Element element) const;
    void onClick(Element button, std::function<void()> operation);

    void setShown(Element picture, bool shown) override;
    void setText(Element numberBox, const std::string &text) override;
    std::string text(Element numberBox) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *createElement(const ElementDesign &design, PictureLibrary &pictures);
    QLabel *numberBox(Element element) const;

    QPixmap m_background;
    std::array<QWidget *, elementCount> m_elements{};
};

} // namespace kolvaro
