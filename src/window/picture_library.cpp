#include "picture_library.h"

#include <QImageReader>

#include <utility>

namespace kolvaro {

PictureError::PictureError(const QString &file, const QString &reason)
    : std::runtime_error(QStringLiteral("cannot decode the picture %1: %2").arg(file, reason).toStdString())
    , m_file(file)
{
}

PictureLibrary::PictureLibrary(QString root)
    : m_root(std::move(root))
{
}

namespace {

QString toQString(std::string_view file)
{
    return QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

} // namespace

QImage PictureLibrary::image(std::string_view file)
{
    const QString name = toQString(file);
    if (const auto found = m_decoded.constFind(name); found != m_decoded.constEnd())
        return *found;

    QImageReader reader(m_root + name);
    reader.setDecideFormatFromContent(true); // a picture is what its bytes say, whatever its name
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError(name, reader.errorString());
    m_decoded.insert(name, image);
    return image;
}

} // namespace kolvaro
