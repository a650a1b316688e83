// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

namespace kolvaro {

// A picture scaled for the screen when it is first shown, not at start: most
// of the window's pictures are hidden then, and scaling them would only delay
// the first frame. It is scaled again when the screen's pixels change size.
// QLabel's own scaled contents would not do, with Qt 6.4.2 and 6.8.2: a
// label moved from a screen at ratio 2 to one at 1 and back draws a picture
// unlike the one it drew there first (nearly every pixel, by up to a third),
// and it scales a transparent picture from the pixmap's copy of it, not from
// the decoded picture, which gives other pixels at every ratio but 1.
class FirstShowPicture : public QLabel
{
    Q_OBJECT

public:
    using Preparation = std::function<QPixmap(const QLabel &label)>;

    FirstShowPicture(Preparation prepare, QWidget *parent);

    // Makes the picture ready now for the widget's device pixel ratio, if it
    // is not yet.
    void prepare();

    // Makes the picture again where it was made for another device pixel
    // ratio: now if it is in view, else when next shown.
    void matchDevicePixelRatio();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Preparation m_prepare;
    bool m_ready = false;
};

} // namespace kolvaro
