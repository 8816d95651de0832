#include "PictureFile.h"

#include "AtomicFile.h"
#include "BmpFile.h"
#include "SystemErrorText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include <cerrno>

namespace stukniecia {

namespace {

QString failure(const QString& path, int error)
{
    return QCoreApplication::translate("PictureFile", "Nie zapisano obrazu %1: %2.")
        .arg(path, QString::fromStdString(systemErrorText(error)));
}

// The snapshot's pixels are 0xFFRRGGBB, QImage's RGB32; PNG keeps each one
// as it is.
std::optional<QByteArray> pngBytes(const Snapshot& picture)
{
    const QImage image(reinterpret_cast<const uchar*>(picture.bits()), picture.width(), picture.height(),
                       picture.width() * static_cast<int>(sizeof(Pixel)), QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}

bool writeWhole(AtomicFile& file, const Snapshot& picture, bool bmp)
{
    if (bmp)
        return writeBmp(picture, [&file](const std::uint8_t* data, std::size_t size) { return file.write(data, size); });
    const auto png = pngBytes(picture);
    return png && file.write(png->constData(), static_cast<std::size_t>(png->size()));
}

} // namespace

std::optional<QString> savePictureFile(const Snapshot& picture, const QString& path)
{
    const bool bmp = path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive);
    if (bmp && !fitsBmp(picture.width(), picture.height()))
        return failure(path, EFBIG);
    AtomicFile file(path.toStdString());
    const bool written = writeWhole(file, picture, bmp);
    if (written && file.commit())
        return std::nullopt;
    // Only the PNG encoder fails without an errno: it could not have its memory.
    return failure(path, file.error() ? file.error() : ENOMEM);
}

} // namespace stukniecia
