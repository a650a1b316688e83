// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

namespace kolvaro {

// A push button whose face is a picture, with its caption drawn over it.
class PictureButton : public QPushButton
{
    Q_OBJECT

public:
    PictureButton(const QString &caption, const QImage &face, const QColor &backColour,
                  QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QPixmap &scaledFace();

    QImage m_face;
    QPixmap m_scaledFace;
    QColor m_backColour;
};

} // namespace kolvaro
