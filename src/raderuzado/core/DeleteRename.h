#pragma once
#include <QString>

class Shell;

// Deleting pictures to the trash and renaming a picture of the picture list: the checks
// that keep both inside the picture folder, and the moves themselves.
namespace DeleteRename {

inline const QString DeleteQuestion = QStringLiteral("Alle markierten Wallpaper in den Papierkorb löschen?");
inline const QString DeleteQuestionTitle = QStringLiteral("Sicherheitsabfrage");
inline const QString DeleteErrorTitle = QStringLiteral("frmWallpapers_mnuLoeschen_Click");
inline const QString DeleteSound = QStringLiteral("Matsch.wav");
inline const QString RenamePrompt = QStringLiteral("Neuen Bildnamen eingeben");
inline const QString RenameTitle = QStringLiteral("Bild umbenennen");
inline const QString RenameErrorTitle = QStringLiteral("frmWallpaper_mnuUmbenennen_Click");
inline const QString SameName = QStringLiteral("Netter Versuch!");

// The refusal for a stored name that is no plain file name (isPlainFileName).
QString unsafeStoredName(const QString &name);

// ExifTool's text file beside a picture: the path less its last four characters, ".txt".
QString exifToolTextOf(const QString &picturePath);

// The picture and, when it exists, its ExifTool text file go to the trash. pictureGone
// only when the picture itself went; error says why not.
struct TrashResult
{
    bool pictureGone = false;
    QString error;
};
TrashResult trashPicture(Shell &shell, const QString &folder, const QString &name);

enum class NameCheck { Ok, Same, Invalid, Exists };
// The typed name for a rename inside folder: the same name, one that the list cannot hold
// (isListableFileName), or one that exists already (hidden files too).
NameCheck checkNewName(const QString &folder, const QString &oldName, const QString &newName);
// What the window says for Invalid and Exists.
QString refusal(NameCheck check, const QString &newName);

}  // namespace DeleteRename
