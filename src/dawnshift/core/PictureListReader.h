#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "collection/PictureEntry.h"
#include "dawnshift/core/ChoiceRows.h"

// Dawnshift's reading of a folder's "Wallpaper.ini" (it never writes it): the rows whose
// picture is in the folder, each padded or cut to its 31 columns, "X" read as ticked only
// when it is exactly "1". The lines are read by the picture list file's own reader.
namespace PictureListReader {

struct Result
{
    enum class Outcome {
        Ok,
        FileMissing,  // the folder is there, the list is not: an empty list, no message
        Unreachable,  // the folder itself cannot be reached (a network drive still starting)
        Failed        // the file broke off; `rows` holds what was read before
    };
    Outcome outcome = Outcome::FileMissing;
    QList<PictureEntry> rows;
    QStringList missing;  // names whose picture is not in the folder, in file order
    int headerCount = 0;  // line 1 as read
};

// folder ends in "/".
Result read(const QString &folder);

// The same reading keeping only what the choice uses (name, code, tick): the file is read
// piece by piece and no other field becomes a string, so a long list stays small.
struct ChoiceResult
{
    Result::Outcome outcome = Result::Outcome::FileMissing;
    ChoiceRows rows;
    QStringList missing;
    int headerCount = 0;
};
ChoiceResult readForChoice(const QString &folder);

// Texts of the reader's messages.
inline const QString MissingTitle = QStringLiteral("Wallpaper nicht gefunden");
inline const QString UnreachableTitle = QStringLiteral("Programm: Dawnshift (lvw_ReadData)");
QString unreachableQuestion();
// The report of missing pictures: the count, the folder and one name a line.
QString missingMessage(const QStringList &missing, const QString &folder);

}  // namespace PictureListReader
