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
    if (const Preparation pending = std::exchange(m_prepare, nullptr))
        setPixmap(pending(*this));
}

void FirstShowPicture::showEvent(QShowEvent *event)
{
    prepare();
    QLabel::showEvent(event);
}

} // namespace kolvaro
