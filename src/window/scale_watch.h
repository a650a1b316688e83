#pragma once

#include <QObject>

class QScreen;
class QWidget;

namespace kolvaro {

// Has every picture of a window drawn again where the window's screen pixels
// change size: a move to another screen reaches the widgets as an event, a
// change of scale on the same screen only as the screen's signal.
class ScaleWatch : public QObject
{
    Q_OBJECT

public:
    // Watches `window`, a top-level widget, and goes with it.
    explicit ScaleWatch(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchScreen(QScreen *screen);
    void matchDevicePixelRatio();

    QWidget &m_window;
};

} // namespace kolvaro
