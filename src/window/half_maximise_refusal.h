#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

class QWidget;

namespace kolvaro {

// On X11 a window manager can maximise a window one way only, to the full
// height or the full width of the screen (openbox does on a middle or right
// click of its maximise button). The toolkit does not count that as
// maximised, so this watches the window manager's state property itself and
// asks for such a state to be taken back. Acts on X11 only; the window fully
// maximised is left to MaximiseRefusal.
class HalfMaximiseRefusal : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Watches `window`, a top-level widget, and goes with it.
    explicit HalfMaximiseRefusal(QWidget &window);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget &m_window;
    xcb_connection_t *m_connection = nullptr;
    xcb_atom_t m_state = XCB_ATOM_NONE;
    xcb_atom_t m_tall = XCB_ATOM_NONE;
    xcb_atom_t m_wide = XCB_ATOM_NONE;
};

} // namespace kolvaro
