// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_library.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <utility>

namespace kolvaro {

namespace {

// Qt decodes a cut-off JPEG or GIF as far as the data goes and leaves the rest
// grey; a whole picture ends with its format's end marker.
bool endsWhole(const QByteArray &data, const QByteArray &format)
{
    if (format == "jpg" || format == "jpeg")
        return data.endsWith("\xff\xd9");
    if (format == "gif")
        return data.endsWith(';');
    return true;
}

} // namespace

PictureError::PictureError(const QString &file, const QString &reason)
    : std::runtime_error(QStringLiteral("cannot decode the picture %1: %2").arg(file, reason).toStdString())
{
}

PictureLibrary::PictureLibrary(QString root)
    : m_root(std::move(root))
{
}

namespace {

// A picture built into the program is read where it lies; one in a folder is read in.
QByteArray contents(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = file.readAll();
    return data.isNull() ? QByteArray("") : data;
}

} // namespace

EncodedPicture::EncodedPicture(QString name, QByteArray data)
    : m_name(std::move(name))
    , m_data(std::move(data))
{
}

QImage EncodedPicture::decode() const
{
    // The toolkit lists its decoders by scanning its plugins: once is enough.
    static const QList<QByteArray> decodable = QImageReader::supportedImageFormats();
    const QByteArray named = QFileInfo(m_name).suffix().toLower().toLatin1();
    if (!decodable.contains(named))
        throw PictureError(m_name, QStringLiteral("the toolkit has no decoder for %1 pictures "
                                                  "(its image format plugins are missing)")
                                       .arg(QString::fromLatin1(named)));
    QByteArray data = m_data; // shared, not copied: the buffer only reads it
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true); // a picture is what its bytes say, whatever its name
    if (!endsWhole(data, reader.format()))
        throw PictureError(m_name, QStringLiteral("it is cut off or damaged"));
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError(m_name, reader.errorString());
    // Kept in the form the screen draws, converted where it lies: a pixmap
    // made from it at its own size then shares its pixels instead of copying them.
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

EncodedPicture PictureLibrary::encoded(std::string_view file) const
{
    const QString name = QString::fromUtf8(file);
    QByteArray data = contents(m_root + name);
    if (data.isNull())
        throw PictureError(name, QStringLiteral("it is missing"));
    return EncodedPicture(name, std::move(data));
}

QImage PictureLibrary::image(std::string_view file)
{
    const QString name = QString::fromUtf8(file);
    if (const auto found = m_decoded.constFind(name); found != m_decoded.constEnd())
        return *found;
    QImage image = encoded(file).decode();
    m_decoded.insert(name, image);
    return image;
}

} // namespace kolvaro
