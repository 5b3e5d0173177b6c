#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The rules of the storage-location dialog (frmSpeicherpfad) without the dialog: which
// folder each choice means, the free-folder normalisation, and what the two copy commands
// copy. Folder texts end in "/".
namespace modSpeicherpfad {

// The four choices; the index is the value of EinstellungSpeicherOrt.
enum Choice { Programmordner = 0, EigeneDateien = 1, GemeinsameDateien = 2, FreierOrdner = 3 };

inline constexpr int CSIDL_PERSONAL = 5;              // the user's documents
inline constexpr int CSIDL_COMMON_DOCUMENTS = 46;     // the public documents
inline const QString UpdateListName = QStringLiteral("lstUpdate.ini");

// The folder the system gives for a special folder, without a final "/": the XDG
// documents folder (5) or the XDG public-share folder (46). "" when the system names
// none (no public-share folder that exists, or one that is merely the home folder).
QString SpezialOrdnerPfad(int csidl);

// txtUserOrdner_Change: every path component that is the title is removed, a "/" is
// made sure at the end and title & "/" appended. Idempotent. An empty text stays empty.
QString normaliseUserFolder(const QString &text, const QString &title);

// The data folder a choice means (what OK stores in EinstellungSpeicherPfad); "" when it
// has none: a special folder the system does not name, or a free folder that is empty or
// not absolute.
QString dataFolderFor(Choice choice, const QString &programFolder, const QString &userText, const QString &title);

// The data folder the stored choice designates when the dialog opens (its "current
// folder"); "" for a stored value outside 0 to 3.
QString currentFolder(int storedChoice, const QString &programFolder, const QString &storedUserFolder, const QString &title);

// Makes the data folder (with its parents) before a switch to it is stored without a copy,
// so that the lists can be saved there at Exit. "" when it is there and writable, else
// the reason in German; the switch is refused then.
QString makeDataFolder(const QString &folder);

// The restart notice and the copy question of OK.
QString copyQuestion(const QString &source, const QString &target);
inline const QString RestartNotice = QStringLiteral("Bitte starten Sie das Programm neu, damit die Einstellungen wirksam werden!");

// The file names of "lstUpdate.ini" in the program folder, each line trimmed, in file
// order. Empty lines and names that would leave the folder (absolute, "..") are skipped
// and reported in `refused`. A missing file is an empty list; anything at its place that
// cannot be read (a FIFO, a device, a link loop) is left alone and its reason goes to
// `problem`.
QStringList readUpdateList(const QString &programFolder, QStringList *refused = nullptr, QString *problem = nullptr);

struct CopyItem
{
    QString source;
    QString target;
};

struct CopyPlan
{
    QStringList folders;     // to create first (with their parents)
    QList<CopyItem> files;   // files of the same name at the target are replaced
    QStringList problems;    // what cannot be planned (a source folder that is missing, ...)
};

// OK's copy: every file and sub-folder of the current data folder, hidden ones included,
// into the new data folder. A new folder inside the current one is left out of its own copy.
CopyPlan folderCopyPlan(const QString &sourceFolder, const QString &targetFolder);

// Update's copy: each listed file from the program folder to the same name in the target
// folder. The target folder itself is not created.
CopyPlan updateCopyPlan(const QString &programFolder, const QString &targetFolder, const QStringList &names);

// Runs a plan; `progress` hears (files done, file count) before each file and at the end.
// Every file is written atomically. Returns the failures, one line each (empty: all copied).
QStringList runCopyPlan(const CopyPlan &plan, const std::function<void(int, int)> &progress = {});

}  // namespace modSpeicherpfad
