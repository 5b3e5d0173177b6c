#include "dawnshift/core/PictureListReader.h"

#include <QFileInfo>

#include "collection/PictureListFile.h"

namespace PictureListReader {

Result read(const QString &folder)
{
    Result r;
    // A folder that is not there may be a network drive that is still being mounted.
    const QFileInfo dir(folder);
    if (!dir.isDir() || !dir.isReadable() || !dir.isExecutable()) {
        r.outcome = Result::Outcome::Unreachable;
        return r;
    }
    PictureListFile::ReadResult file = PictureListFile::readListFile(folder + PictureListFile::FileName, folder);
    r.rows = std::move(file.list.entries);
    r.missing = std::move(file.missing);
    r.headerCount = file.headerCount;
    switch (file.status) {
    case PictureListFile::ReadResult::Status::Ok:
        r.outcome = Result::Outcome::Ok;
        break;
    case PictureListFile::ReadResult::Status::FileMissing:
        r.outcome = Result::Outcome::FileMissing;
        break;
    case PictureListFile::ReadResult::Status::Failed:
        r.outcome = Result::Outcome::Failed;
        break;
    }
    return r;
}

QString unreachableQuestion()
{
    return QStringLiteral("Wallpaper nicht gefunden!\r\n\r\nevtl. ist die HDD Ihres NAS-Server noch am Starten. "
                          "Warten Sie eine Weile, und klicken Sie dann auf <Wiederholen>.");
}

QString missingMessage(const QStringList &missing, const QString &folder)
{
    return PictureListFile::missingPicturesMessage(missing, folder);
}

}  // namespace PictureListReader
