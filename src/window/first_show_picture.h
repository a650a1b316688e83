#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

namespace kolvaro {

// A picture made ready when it is first shown, not at start: most of the
// window's pictures are hidden then, and decoding and scaling them would
// only delay the first frame.
class FirstShowPicture : public QLabel
{
    Q_OBJECT

public:
    using Preparation = std::function<QPixmap(const QLabel &label)>;

    FirstShowPicture(Preparation prepare, QWidget *parent);

    // Makes the picture ready now, if it is not yet; throws PictureError
    // where it cannot be decoded.
    void prepare();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Preparation m_prepare;
};

} // namespace kolvaro
