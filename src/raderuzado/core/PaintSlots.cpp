/*
 * Handles the stored texts of the paint-program slots: a path gains one blank when stored and
 * loses its trailing blanks before the file is tested, while slots are numbered from 1 and 0
 * stands for none.
 */
#include "raderuzado/core/PaintSlots.h"

#include <QFileInfo>
#include <cmath>

namespace PaintSlots {

QString storedPath(const QString &chosenFile)
{
    return chosenFile + u' ';
}

int firstFreeSlot(const QStringList &captions)
{
    // The list's own size bounds the loop too, so a shorter list gives 0 and not an index past its
    // end.
    for (int n = 1; n <= Count && n <= captions.size(); ++n)
        if (captions.at(n - 1) == Leer)
            return n;
    return 0;
}

int slotNumber(const QString &answer)
{
    // The longest leading piece that reads as a decimal number.
    const QString text = answer.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text.at(end) == u'+' || text.at(end) == u'-'))
        ++end;
    bool point = false;
    while (end < text.size() && (text.at(end).isDigit() || (!point && text.at(end) == u'.'))) {
        point = point || text.at(end) == u'.';
        ++end;
    }
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    // "2.6 abc" is cut to "2.6" and gives 3; "abc" leaves nothing to convert and gives 0. No slot
    // range is applied: "12" gives 12.
    return ok ? int(std::lround(value)) : 0;
}

QString programPath(const QString &stored)
{
    qsizetype end = stored.size();
    while (end > 0 && stored.at(end - 1) == u' ')
        --end;
    return stored.left(end);
}

bool programExists(const QString &stored)
{
    // A folder of that name counts as missing, since only a file passes.
    return QFileInfo(programPath(stored)).isFile();
}

QString missingQuestion(const QString &stored)
{
    return stored + QStringLiteral("\r\n\r\nBildbearbeitungsprogramm nicht gefunden, soll der Menüeintrag gelöscht werden ?");
}

}  // namespace PaintSlots
