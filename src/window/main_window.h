#pragma once

#include "element_state.h"
#include "roster.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QAbstractButton;
class QLabel;
class QScreen;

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
    void onClick(Element button, std::function<void()> operation);

    void setShown(Element picture, bool shown) override;
    void setText(Element numberBox, const std::string &text) override;
    std::string text(Element numberBox) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Every picture drawn again where the window's device pixel ratio changed.
    void matchDevicePixelRatio();
    void watchScreenScale(QScreen *screen);

    QWidget *createElement(const ElementDesign &design, PictureLibrary &pictures);
    QLabel *numberBox(Element element) const;

    QImage m_backgroundImage;
    QPixmap m_background;
    std::array<QWidget *, elementCount> m_elements{};
};

} // namespace kolvaro
