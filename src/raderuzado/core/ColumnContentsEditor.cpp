/*
 * Edits the text of chosen columns across a list of picture entries. The headers from
 * columnHeaders are offered for choice, columnsFor turns the checked ones back into column
 * numbers, and applyToEntries runs applyRule on each of those cells. The entries are changed in
 * place and nothing is saved here.
 */
#include "raderuzado/core/ColumnContentsEditor.h"

#include "common/core/ExifToolText.h"

namespace ColumnContentsEditor {

QStringList columnHeaders()
{
    QStringList h;
    for (int c = 1; c < PictureEntry::ColumnCount; ++c)
        h.append(PictureColumns::at(c).header);
    return h;
}

QList<int> columnsFor(const QStringList &checkedHeaders)
{
    QList<int> cols;
    // Matches by header text, so the checked texts must come unchanged from columnHeaders.
    for (int c = 1; c < PictureEntry::ColumnCount; ++c)
        if (checkedHeaders.contains(PictureColumns::at(c).header, Qt::CaseSensitive))
            cols.append(c);
    return cols;
}

bool applyRule(QString &cell, const QString &S, const QString &R)
{
    // An empty S is handled apart so that it counts as found only in a cell with text; empty cells
    // go on to the fill rule below.
    const bool contains = S.isEmpty() ? !cell.isEmpty() : cell.contains(S, Qt::CaseInsensitive);
    if (contains) {
        if (!ExifToolText::trimBlanks(R).isEmpty()) {
            if (S.isEmpty() || R.isEmpty())
                return false;
            // With S "foo" and R "Bar", "Foo foo" becomes "Bar Bar". The cell counts as changed
            // even when R equals the text it replaces.
            cell.replace(S, R, Qt::CaseInsensitive);
            return true;
        }
        cell.clear();
        return true;
    }
    // R need only be non-empty here, so an R of blanks does fill an empty cell, although it
    // empties a filled one above.
    if (S.isEmpty() && !R.isEmpty() && cell.isEmpty()) {
        cell = R;
        return true;
    }
    return false;
}

QString Counts::message() const
{
    return QString::number(searched) + QStringLiteral(" Listeneinträge durchsucht.\r\n") + QString::number(changed) +
           QStringLiteral(" Spalteninhalte bearbeitet.");
}

Counts applyToEntries(QList<PictureEntry> &entries, const QList<int> &columns, const QString &S, const QString &R,
                      const std::function<void(const Counts &)> &progress)
{
    Counts counts;
    for (PictureEntry &e : entries) {
        ++counts.searched;
        // Called before the entry is edited, so the last call lacks the last entry's changes; the
        // returned counts have them. The callback must not add or remove entries, because the loop
        // is still running over the list.
        if (progress)
            progress(counts);
        for (int c : columns) {
            // Column 0 is left out here as well, so a caller's own column list cannot change it.
            if (c < 1 || c >= PictureEntry::ColumnCount)
                continue;
            QString cell = e.field(c);
            if (applyRule(cell, S, R)) {
                e.setField(c, cell);  // column "X": the check mark follows
                ++counts.changed;
            }
        }
    }
    return counts;
}

QString infoText()
{
    return QStringList{
        QStringLiteral("Alle Spalten welche den Suchbegriff enthalten, werden durch den Ersetzentext ersetzt."),
        QString(),
        QStringLiteral("So können z.B. alle Internet-Verknüpfungen schnell wieder entfernt, bzw. deren "
                       "Internetadressen geändert werden."),
        QString(),
        QStringLiteral("Ist das Suchtextfeld leer, werden mit dem Text im Ersetzentextfeld alle leeren Zellen der "
                       "Spalten aufgefüllt."),
        QString(),
        QStringLiteral("(Verarbeitet werden nur die Spalten, welche mit einem Häkchen versehen sind.)"),
    }
        .join(QStringLiteral("\r\n"));
}

}  // namespace ColumnContentsEditor
