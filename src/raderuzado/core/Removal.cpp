/*
 * Works out what the commands on selected rows do: the order of removal, the copying of files and
 * the text for the clipboard. Row numbers count from 1 and may arrive unsorted and repeated, so
 * they are put in order before use. Copying files touches the disk and collects its results in a
 * CopyReport, whose message() turns them into the text to show. The two clipboard functions only
 * build strings and share the same tab check and row clean-up.
 */
#include "raderuzado/core/Removal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace Removal {

namespace {

bool copiesFrom(int tab)
{
    return tab == 1 || tab == 2 || tab == 5;
}

// Sorting comes first because std::unique drops only neighbouring duplicates. The range check then
// keeps rows.texts() and rows.entryText() from being asked for a row outside the list: {5, 2, 2,
// 9} with a count of 6 becomes {2, 5}.
QList<int> inListOrder(QList<int> rows, int count)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [count](int r) { return r < 1 || r > count; }), rows.end());
    return rows;
}

// An empty folder stays empty, since adding a slash would turn it into the root folder.
QString withSlash(const QString &folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

}  // namespace

bool mayRemove(bool EntfernenOhneFrage, const QString &answer)
{
    return EntfernenOhneFrage || answer == QStringLiteral("Ja");
}

// Going from the last row to the first keeps the remaining numbers valid, because removing a row
// shifts only those after it: {3, 7, 3} becomes {7, 3}. Rows are not checked against the list's
// length here.
QList<int> removalOrder(QList<int> selectedRows)
{
    std::sort(selectedRows.begin(), selectedRows.end(), std::greater<int>());
    selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
    return selectedRows;
}

QString CopyReport::message() const
{
    QString m = QString::number(copied) + QStringLiteral(" markierte Bilder kopiert nach:\r\n") + targetFolder;
    if (!skipped.isEmpty()) {
        m += QStringLiteral("\r\n\r\n") + QString::number(skipped.size()) +
             QStringLiteral(" übersprungen, im Ordner schon vorhanden:");
        for (const QString &n : skipped)
            m += QStringLiteral("\r\n") + n;
    }
    if (!failed.isEmpty()) {
        m += QStringLiteral("\r\n\r\n") + QString::number(failed.size()) + QStringLiteral(" nicht kopiert:");
        for (const QString &n : failed)
            m += QStringLiteral("\r\n") + n;
    }
    return m;
}

CopyReport mnuCopyMarkBilder(const QString &pictureFolder, const QStringList &selectedNames,
                             const QString &targetFolder)
{
    CopyReport r;
    r.targetFolder = withSlash(targetFolder);
    const QString source = withSlash(pictureFolder);
    // Without a target folder no copy is tried; every name is reported as failed and copied stays
    // 0. An empty target ends here too.
    if (!QFileInfo(r.targetFolder).isDir()) {
        for (const QString &name : selectedNames)
            r.failed.append(name + QStringLiteral(": Ordner nicht gefunden"));
        return r;
    }
    for (const QString &name : selectedNames) {
        const QString target = r.targetFolder + name;
        // exists() follows a link and answers false when its target is gone, so a dangling link
        // needs the second test to count as an occupied name.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            r.skipped.append(name);
            continue;
        }
        QFile f(source + name);
        // QFile::copy never replaces an existing file and leaves no partial one.
        if (f.copy(target)) {
            ++r.copied;
        } else if (QFileInfo::exists(target)) {
            // The name was free at the check above but is taken now, so it counts as skipped and
            // not as failed.
            r.skipped.append(name);
        } else {
            // A missing source gets its own wording; otherwise the reason is the one QFile
            // reports.
            r.failed.append(name + QStringLiteral(": ") +
                            (QFileInfo::exists(source + name) ? f.errorString() : QStringLiteral("Datei nicht gefunden")));
        }
    }
    return r;
}

QString mnuCopyMarkListenEintraege(const SearchRows &rows, const QList<int> &selectedRows, int tab)
{
    QString text;
    if (!copiesFrom(tab))
        return text;
    for (int row : inListOrder(selectedRows, rows.count())) {
        const RowTexts &texts = rows.texts(row);
        for (qsizetype c = 0; c < texts.size(); ++c)
            text += u'\t' + texts.view(c);
        text += QStringLiteral("\r\n");
    }
    return text;
}

QString mnuCopyMarkNamen(const SearchRows &rows, const QList<int> &selectedRows, int tab)
{
    QString text;
    if (!copiesFrom(tab))
        return text;
    for (int row : inListOrder(selectedRows, rows.count()))
        text += rows.entryText(row) + QStringLiteral("\r\n");
    return text;
}

}  // namespace Removal
