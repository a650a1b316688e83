#include "first_show_picture.h"

#include "picture_library.h"

#include <QCoreApplication>

#include <cstdio>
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
    try {
        prepare();
    } catch (const PictureError &error) {
        // Its header was read at start, so only a picture broken further in
        // gets here: the game ends as it would have at start.
        std::fprintf(stderr, "kolvaro: %s\n", error.what());
        QCoreApplication::exit(1);
    }
    QLabel::showEvent(event);
}

} // namespace kolvaro
