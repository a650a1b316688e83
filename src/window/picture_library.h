#pragma once

#include <QImage>
#include <QString>

#include <stdexcept>
#include <string_view>

namespace kolvaro {

// A picture that is missing or cannot be decoded. The game never shows a
// window with a blank where a picture belongs.
class PictureError : public std::runtime_error
{
public:
    PictureError(const QString &file, const QString &reason);
    const QString &file() const { return m_file; }

private:
    QString m_file;
};

// Decodes the pictures built into the program. It keeps none of them: the
// window keeps each picture once, in the form it draws it from.
class PictureLibrary
{
public:
    explicit PictureLibrary(QString root = QStringLiteral(":/pictures/"));

    // Throws PictureError where the picture cannot be decoded.
    QImage image(std::string_view file);

private:
    QString m_root;
};

} // namespace kolvaro
