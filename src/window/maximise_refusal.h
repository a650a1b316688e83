// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class QWidget;

namespace kolvaro {

// Keeps a window out of the maximised state, wherever the request comes from:
// the window manager's key, menu or frame, the compositor, or the toolkit's
// own title bar on Wayland, which always offers maximise. The window is put
// back into its normal state right after its next frame, and the window
// manager or compositor returns it to the size and place it had. A window
// manager that honours the window's "no maximise" hints never asks, and then
// this never acts.
class MaximiseRefusal : public QObject
{
    Q_OBJECT

public:
    // Watches `window`, a top-level widget, and goes with it.
    explicit MaximiseRefusal(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchNativeWindow();
    void refuseAfterNextFrame();
    void refuse();

    QWidget &m_window;
    QPointer<QWindow> m_nativeWindow;
    bool m_refusing = false;
};

} // namespace kolvaro
