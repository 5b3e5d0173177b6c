/*
 * Makes reduced JPEG copies of a picture in a cache folder and clears them away again. Writing
 * creates the folder, picks a free name and converts into it. Clearing recognises the copies by
 * the shared name prefix alone, so other files in the folder stay.
 */
#include "raderuzado/core/WallpaperCopy.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "common/core/PictureConversion.h"

namespace WallpaperCopy {

QString newPath(const QString &cacheFolder, const QString &picturePath)
{
    // The picture's name helps whoever looks into the folder; a long one is cut.
    QString base = QFileInfo(picturePath).completeBaseName().left(80);
    if (!base.isEmpty())
        base += u'-';
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    // The first try carries no number; when that name exists, "-1", "-2" and so on are appended
    // until one is free.
    for (int n = 0;; ++n) {
        const QString path = cacheFolder + Prefix + base + stamp + (n ? u'-' + QString::number(n) : QString())
                             + QStringLiteral(".jpg");
        if (!QFileInfo::exists(path))
            return path;
    }
}

QString write(const QString &picturePath, QSize size, const QString &cacheFolder, QString *error)
{
    if (!QDir().mkpath(cacheFolder)) {
        if (error)
            *error = QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(cacheFolder);
        return {};
    }
    const QString path = newPath(cacheFolder, picturePath);
    const QString e = PictureConversion::convert(picturePath, path, "jpeg", size, Quality);
    if (!e.isEmpty()) {
        if (error)
            *error = e;
        return {};
    }
    return path;
}

void removeOthers(const QString &cacheFolder, const QString &keep)
{
    QDir dir(cacheFolder);
    // Only file names are compared. An empty keep gives an empty name, which equals no entry, so
    // all copies go.
    const QString kept = keep.isEmpty() ? QString() : QFileInfo(keep).fileName();
    for (const QString &name : dir.entryList({Prefix + u'*'}, QDir::Files | QDir::Hidden)) {
        if (name != kept)
            dir.remove(name);
    }
}

}  // namespace WallpaperCopy
