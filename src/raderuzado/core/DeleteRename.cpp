/*
 * Moves a picture with its ExifTool text file to the trash and checks a new name before a rename.
 * Paths are formed by joining folder and name directly, so the folder must end in its separator.
 * Both parts report by return value, and the rename itself is left to the caller.
 */
#include "raderuzado/core/DeleteRename.h"

#include <QFileInfo>

#include "platform/PlainFileName.h"
#include "platform/Shell.h"

namespace DeleteRename {

QString unsafeStoredName(const QString &name)
{
    return QStringLiteral("Der gespeicherte Bildname verweist aus dem Bildordner hinaus:\r\n") + name;
}

QString exifToolTextOf(const QString &picturePath)
{
    // "a/b.jpg" gives "a/b.txt". The lower bound of 0 matters for paths under four characters,
    // because left() returns the whole string for a negative length.
    return picturePath.left(std::max<qsizetype>(picturePath.size() - 4, 0)) + QStringLiteral(".txt");
}

TrashResult trashPicture(Shell &shell, const QString &folder, const QString &name)
{
    TrashResult result;
    const QString picture = folder + name;
    if (!isPlainFileName(name)) {
        result.error = unsafeStoredName(name);
        return result;
    }
    if (!shell.moveToTrash(picture, &result.error)) {
        if (result.error.isEmpty())
            result.error = QStringLiteral("Nicht in den Papierkorb verschoben: ") + name;
        return result;
    }
    result.pictureGone = true;
    // The text file only follows a picture that went; a failure here keeps it in place.
    const QString text = exifToolTextOf(picture);
    if (QFileInfo(text).isFile())
        shell.moveToTrash(text);
    return result;
}

NameCheck checkNewName(const QString &folder, const QString &oldName, const QString &newName)
{
    // Tested first, since an unchanged name would otherwise be reported as Exists.
    if (newName == oldName)
        return NameCheck::Same;
    if (!isListableFileName(newName))
        return NameCheck::Invalid;
    const QFileInfo target(folder + newName);
    // exists() follows links and is false for a broken one, whose name is nevertheless taken.
    if (target.exists() || target.isSymLink())
        return NameCheck::Exists;
    return NameCheck::Ok;
}

QString refusal(NameCheck check, const QString &newName)
{
    if (check == NameCheck::Exists)
        return QStringLiteral("Eine Datei dieses Namens gibt es schon:\r\n") + newName;
    return QStringLiteral("Kein gültiger Dateiname:\r\n") + newName;
}

}  // namespace DeleteRename
