#pragma once
#include <QString>
#include <QStringList>

class ProcessRunner;

// Registers Glassfold as the program that opens files of one extension, the desktop's way:
// a launcher "<class>.desktop" in the user's applications folder, the extension's MIME
// type made its default in the user's mimeapps.list, and, for an extension the MIME
// database does not know, a user MIME package that names it with the description.
namespace FileAssociation {

// What the dialog tells when its input does not pass, and where the focus goes then.
struct InputProblem
{
    QString text;
    QString title;
    int style = 1;
    unsigned back = 0xF4EAE3;  // &H colour as written in the form (BGR)
    bool focusDescription = false;
};

// The checks of the OK button in their order: true when the input may be written,
// otherwise false with the first problem. The texts are taken as typed.
bool checkInput(const QString &extension, const QString &description, InputProblem *problem);
// "." followed by 1 to 15 letters, digits, "_", "+" or "-": nothing else may become a file
// name or a MIME glob.
bool isValidExtension(const QString &extension);

// The launcher's Exec= value: the program's absolute path and the opened file.
QString openCommand(const QString &programPath);

struct Result
{
    bool ok = false;
    QString error;  // a short German reason when not ok
    QString mimeType;
};

// Writes the association. Every file is replaced atomically; a failing step stops the
// writing (what the steps before wrote stays). The folders follow XDG_DATA_HOME and
// XDG_CONFIG_HOME. The desktop's caches are refreshed by update-mime-database and
// update-desktop-database where they are installed (runner may be null: no refresh).
Result WriteFileAssociation(const QString &extension, const QString &description, const QString &className,
                            const QString &command, ProcessRunner *runner);

// The MIME type that files of the extension have: the database's type, or our own
// "application/x-glassfold-<ext>" when the database knows none.
QString mimeTypeFor(const QString &extension, bool *known = nullptr);

// The text of mimeapps.list with mimeType's default set to desktopFile (the other lines kept).
QByteArray withDefault(const QByteArray &mimeAppsText, const QString &mimeType, const QString &desktopFile);
// The user MIME package that names a type with a description and one glob.
QByteArray mimePackageText(const QString &mimeType, const QString &description, const QString &extension);
// Text for XML character data and attribute values; control characters become blanks.
QString xmlEscaped(const QString &text);

}  // namespace FileAssociation
