// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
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
};

// A picture's bytes as they are stored: where the picture is built into the
// program, the program's own bytes, never copied.
class EncodedPicture
{
public:
    EncodedPicture(QString name, QByteArray data);

    // Throws PictureError where the bytes cannot be decoded.
    QImage decode() const;

private:
    QString m_name;
    QByteArray m_data;
};

// Decodes the pictures built into the program. The window shares the decoded
// pictures it keeps with the library.
class PictureLibrary
{
public:
    explicit PictureLibrary(QString root = QStringLiteral(":/pictures/"));

    // Decoded once and kept. Throws PictureError where the picture cannot be decoded.
    QImage image(std::string_view file);

    // Throws PictureError where the picture is missing; decoding is left to the caller.
    EncodedPicture encoded(std::string_view file) const;

private:
    QString m_root;
    QHash<QString, QImage> m_decoded;
};

} // namespace kolvaro
