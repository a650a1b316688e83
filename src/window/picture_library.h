#pragma once

#include <QHash>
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

// Decodes the pictures built into the program, each one once. The window
// shares the decoded pictures it keeps with the library.
class PictureLibrary
{
public:
    explicit PictureLibrary(QString root = QStringLiteral(":/pictures/"));

    // Throws PictureError where the picture cannot be decoded.
    QImage image(std::string_view file);

private:
    QString m_root;
    QHash<QString, QImage> m_decoded;
};

} // namespace kolvaro
