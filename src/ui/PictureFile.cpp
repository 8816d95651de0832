#include "PictureFile.h"

#include "AtomicFile.h"
#include "BmpFile.h"
#include "SystemErrorText.h"

#include <QBuffer>
#include <QFileInfo>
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

enum class PictureKind { png, bmp, jpeg };

// By the name's extension, in any letter case; a name without one is PNG,
// the dialog's first kind.
std::optional<PictureKind> kindOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty() || suffix == QStringLiteral("png"))
        return PictureKind::png;
    if (suffix == QStringLiteral("bmp"))
        return PictureKind::bmp;
    if (suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg"))
        return PictureKind::jpeg;
    return std::nullopt;
}

// The snapshot's pixels are 0xFFRRGGBB, QImage's RGB32; PNG keeps each one
// as it is, JPEG as nearly as its quality allows: 95, where one-pixel lines
// keep their colour.
std::optional<QByteArray> encoded(const Snapshot& picture, PictureKind kind)
{
    const QImage image(reinterpret_cast<const uchar*>(picture.bits()), picture.width(), picture.height(),
                       picture.width() * static_cast<int>(sizeof(Pixel)), QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, kind == PictureKind::jpeg ? "jpeg" : "png");
    if (kind == PictureKind::jpeg)
        writer.setQuality(95);
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}

bool writeWhole(AtomicFile& file, const Snapshot& picture, PictureKind kind)
{
    if (kind == PictureKind::bmp)
        return writeBmp(picture, [&file](const std::uint8_t* data, std::size_t size) { return file.write(data, size); });
    const auto bytes = encoded(picture, kind);
    return bytes && file.write(bytes->constData(), static_cast<std::size_t>(bytes->size()));
}

} // namespace

std::optional<QString> savePictureFile(const Snapshot& picture, const QString& path)
{
    const auto kind = kindOf(path);
    if (!kind)
        return QCoreApplication::translate("PictureFile", "Nie zapisano obrazu %1: obraz może być plikiem .png, .bmp "
                                                          "lub .jpg.")
            .arg(path);
    if (*kind == PictureKind::bmp && !fitsBmp(picture.width(), picture.height()))
        return failure(path, EFBIG);
    AtomicFile file(path.toStdString());
    const bool written = writeWhole(file, picture, *kind);
    if (written && file.commit())
        return std::nullopt;
    // Only the image encoders fail without an errno: they could not have their memory.
    return failure(path, file.error() ? file.error() : ENOMEM);
}

} // namespace stukniecia
