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
    if (m_ready)
        return;
    setPixmap(m_prepare(*this));
    m_ready = true;
}

void FirstShowPicture::matchDevicePixelRatio()
{
    if (!m_ready || pixmap().devicePixelRatio() == devicePixelRatioF())
        return;
    m_ready = false; // the picture it has stays until the new one is made
    if (isVisible())
        prepare();
}

void FirstShowPicture::showEvent(QShowEvent *event)
{
    prepare();
    QLabel::showEvent(event);
}

} // namespace kolvaro
