#include "ui/PictureFile.h"

#include "failure/Failure.h"
#include "frames/AtomicFile.h"
#include "frames/BmpFile.h"
#include "frames/SystemErrorText.h"
#include "ui/FileNameText.h"

#include <QBuffer>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include <cerrno>

namespace stukniecia {

namespace {

std::string failureSentence()
{
    return QCoreApplication::translate("PictureFile", "Nie zapisano obrazu %1: %2.").toStdString();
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
QByteArray encoded(const Snapshot& picture, PictureKind kind, const std::string& path)
{
    const QImage image(reinterpret_cast<const uchar*>(picture.bits()), picture.width(), picture.height(),
                       picture.width() * static_cast<int>(sizeof(Pixel)), QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, kind == PictureKind::jpeg ? "jpeg" : "png");
    if (kind == PictureKind::jpeg)
        writer.setQuality(95);
    // Only the image encoders fail without an errno: they could not have their memory.
    if (!writer.write(image))
        throw fileFailure(failureSentence(), path, ENOMEM);
    return bytes;
}

} // namespace

void savePictureFile(const Snapshot& picture, const QString& name)
{
    const std::string path = fileNameBytes(name);
    const auto kind = kindOf(name);
    if (!kind)
        throw Failure(QCoreApplication::translate("PictureFile", "Nie zapisano obrazu %1: obraz może być plikiem .png, "
                                                                 ".bmp lub .jpg.")
                          .arg(shownFileName(name))
                          .toStdString());
    if (*kind == PictureKind::bmp && !fitsBmp(picture.width(), picture.height()))
        throw fileFailure(failureSentence(), path, EFBIG);
    AtomicFile file(path, failureSentence());
    if (*kind == PictureKind::bmp) {
        writeBmp(picture, [&file](const std::uint8_t* data, std::size_t size) {
            file.write(data, size);
            return true;
        });
    } else {
        const QByteArray bytes = encoded(picture, *kind, path);
        file.write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    file.commit();
}

} // namespace stukniecia
