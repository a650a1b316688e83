// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_show_picture.h"

#include <utility>

namespace kolvaro {

FirstShowPicture::FirstShowPicture(Preparation prepare, QWidget *parent)
    : QLabel(parent)
    , m_prepare(std::move(prepare))
{
}

void FirstShowPicture::prepare()
{
    if (m_ready && pixmap().devicePixelRatio() == devicePixelRatioF())
        return;
    setPixmap(m_prepare(*this));
    m_ready = true;
}

void FirstShowPicture::matchDevicePixelRatio()
{
    // One out of view is made again when next shown.
    if (m_ready && isVisible())
        prepare();
}

void FirstShowPicture::showEvent(QShowEvent *event)
{
    prepare(); // also one made before its window was placed on a screen of another scale
    QLabel::showEvent(event);
}

} // namespace kolvaro
