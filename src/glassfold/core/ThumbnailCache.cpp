/*
 * Finds, checks and stores PNG thumbnails in the cache shared between desktop programs. The caller
 * picks a flavour with flavourFor, then read and write build the same path from the root, the
 * flavour's folder and the hash of the picture's URI. What write embeds as PNG texts is what read
 * compares with the picture, so both sides must format these values alike. A missing, unreadable
 * or outdated entry is simply no hit.
 */
#include "glassfold/core/ThumbnailCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QUrl>

#include "platform/AtomicSave.h"

namespace ThumbnailCache {

namespace {

// Must stay in ascending order: flavourFor takes the first entry that is large enough, so 128
// gives "normal" and 129 gives "large".
constexpr Flavour Flavours[] = {{"normal", 128}, {"large", 256}, {"x-large", 512}, {"xx-large", 1024}};

QString mtimeOf(const QFileInfo &info)
{
    return QString::number(info.lastModified().toSecsSinceEpoch());
}

}  // namespace

std::optional<Flavour> flavourFor(int side)
{
    for (const Flavour &f : Flavours) {
        if (side <= f.size)
            return f;
    }
    return std::nullopt;
}

QString defaultRoot()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    // A relative value is ignored too, as the cache's place would otherwise depend on the working
    // directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/thumbnails");
}

QByteArray uriOf(const QString &absolutePath)
{
    return QUrl::fromLocalFile(absolutePath).toEncoded();
}

QString fileNameOf(const QByteArray &uri)
{
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) + QStringLiteral(".png");
}

std::optional<Hit> read(const QString &root, const QFileInfo &info, const Flavour &f)
{
    const QByteArray uri = uriOf(info.absoluteFilePath());
    const QString path = root + QLatin1Char('/') + QLatin1String(f.folder) + QLatin1Char('/') + fileNameOf(uri);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QImageReader reader(path, "png");
    Hit hit;
    hit.image = reader.read();
    // The time must be equal, not just newer, so a picture replaced by an older copy is also
    // rejected. An entry lacking either text fails here as well.
    if (hit.image.isNull() || hit.image.text(QStringLiteral("Thumb::URI")).toUtf8() != uri
        || hit.image.text(QStringLiteral("Thumb::MTime")) != mtimeOf(info))
        return std::nullopt;
    const QString size = hit.image.text(QStringLiteral("Thumb::Size"));
    // An entry without a size text is accepted; one that has it must match.
    if (!size.isEmpty() && size != QString::number(info.size()))
        return std::nullopt;
    hit.natural = QSize(hit.image.text(QStringLiteral("Thumb::Image::Width")).toInt(),
                        hit.image.text(QStringLiteral("Thumb::Image::Height")).toInt());
    return hit;
}

bool write(const QString &root, const QFileInfo &info, const Flavour &f, const QImage &thumb, QSize natural)
{
    if (thumb.isNull())
        return false;
    const QString folder = root + QLatin1Char('/') + QLatin1String(f.folder);
    if (!QDir().mkpath(folder))
        return false;
    // Applied on every write, also to folders that already existed. The results are not checked,
    // so a failure here does not stop the write.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // setText detaches this copy, which leaves the caller's image without the added texts.
    QImage image = thumb;
    const QByteArray uri = uriOf(info.absoluteFilePath());
    image.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(uri));
    image.setText(QStringLiteral("Thumb::MTime"), mtimeOf(info));
    image.setText(QStringLiteral("Thumb::Size"), QString::number(info.size()));
    image.setText(QStringLiteral("Thumb::Image::Width"), QString::number(natural.width()));
    image.setText(QStringLiteral("Thumb::Image::Height"), QString::number(natural.height()));
    image.setText(QStringLiteral("Software"), QStringLiteral("Glassfold"));
    // Other programs read the shared cache: a full disk must not leave a cut-off entry.
    const auto saved = AtomicSave::write(
        folder + QLatin1Char('/') + fileNameOf(uri),
        [&image](QIODevice &file) {
            // Restricts the file to its owner before any pixels are written. The cast relies on
            // AtomicSave passing a QFileDevice.
            static_cast<QFileDevice &>(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QImageWriter writer(&file, "png");
            writer.setCompression(1);  // small pictures; speed matters more than bytes here
            return writer.write(image);
        },
        AtomicSave::Durability::Cache);
    return saved.ok;
}

}  // namespace ThumbnailCache
