/*
 * Maps the lists' column widths to settings keys and converts widths and column order between text
 * and numbers. restoreKeys and storeKeys name the keys to read and to write, and they differ for
 * the search list. storedWidth reads one key, while LoadedWidths keeps a width from drifting when
 * it is stored again. The column order is a comma list of 1-based positions, which parseColOrder
 * accepts only as a whole.
 */
#include "raderuzado/core/ColumnLayout.h"

#include "collection/SettingsTable.h"
#include "common/core/NumberText.h"
#include "platform/SettingsStore.h"
#include "raderuzado/core/RaderuzadoSettings.h"

namespace ColumnLayout {

namespace {

constexpr int kSearchListOwnFrom = 27;  // "Video" onwards keeps widths of its own

void addFamily(QList<WidthKey> &out, List list, const QString &prefix, int from, int to, const QString &def)
{
    for (int c = from; c <= to; ++c)
        out.append({list, c, SettingsTable::numbered(prefix, c), def});
}

const QString k2000 = QStringLiteral("2000");

}  // namespace

int columnCount(List list)
{
    switch (list) {
    case List::Bilder:
    case List::Suchliste:
        return 31;
    case List::Verlauf:
        return 1;
    case List::Ordner:
        return 2;
    case List::Monat:
        return 5;
    case List::ExifTool:
        return 2;
    }
    return 0;
}

// The search list appears twice from column 27 on: first with the shared "Header" keys, then with
// its own. The widths must be applied in list order so that its own come last and win.
QList<WidthKey> restoreKeys()
{
    QList<WidthKey> k;
    addFamily(k, List::Bilder, QStringLiteral("Header"), 1, columnCount(List::Bilder), k2000);
    addFamily(k, List::Suchliste, QStringLiteral("Header"), 1, columnCount(List::Suchliste), k2000);
    addFamily(k, List::Suchliste, QStringLiteral("HeaderSuchliste"), kSearchListOwnFrom, columnCount(List::Suchliste),
              k2000);
    k.append({List::Verlauf, 1, QStringLiteral("HeaderVerlaufliste"), QStringLiteral("8000")});
    addFamily(k, List::Ordner, QStringLiteral("HeaderOrdnerliste"), 1, columnCount(List::Ordner), k2000);
    addFamily(k, List::Monat, QStringLiteral("HeaderMonatliste"), 1, columnCount(List::Monat), k2000);
    addFamily(k, List::ExifTool, QStringLiteral("lvwExiftoolHeader"), 1, columnCount(List::ExifTool), k2000);
    return k;
}

// The search list's columns 1 to 26 are not written, because they share the "Header" keys with the
// picture list and would overwrite its widths.
QList<WidthKey> storeKeys()
{
    QList<WidthKey> k;
    addFamily(k, List::Bilder, QStringLiteral("Header"), 1, columnCount(List::Bilder), k2000);
    addFamily(k, List::Suchliste, QStringLiteral("HeaderSuchliste"), kSearchListOwnFrom, columnCount(List::Suchliste),
              k2000);
    k.append({List::Verlauf, 1, QStringLiteral("HeaderVerlaufliste"), QStringLiteral("8000")});
    addFamily(k, List::Ordner, QStringLiteral("HeaderOrdnerliste"), 1, columnCount(List::Ordner), k2000);
    addFamily(k, List::Monat, QStringLiteral("HeaderMonatliste"), 1, columnCount(List::Monat), k2000);
    addFamily(k, List::ExifTool, QStringLiteral("lvwExiftoolHeader"), 1, columnCount(List::ExifTool), k2000);
    return k;
}

std::optional<double> widthFromText(const QString &text)
{
    const std::optional<double> v = NumberText::parseLenient(text);
    // Zero is a valid width; only a negative one is turned down along with text that gives no
    // number.
    if (!v || *v < 0)
        return std::nullopt;
    return v;
}

QString widthText(double twips)
{
    return NumberText::formatLocale(twips);
}

double LoadedWidths::toStore(const QString &key, int pixels, double fromPixels) const
{
    const auto loaded = m_loaded.constFind(key);
    // A column still at its loaded pixel width gets its old number back. At 15 twips a pixel, 2000
    // twips show as 133 pixels, which would convert to 1995, and the width would change without
    // the user touching it.
    return loaded != m_loaded.cend() && loaded->second == pixels ? loaded->first : fromPixels;
}

std::optional<double> storedWidth(const RaderuzadoSettings &settings, const WidthKey &key)
{
    return widthFromText(settings.store().value(key.key, key.defaultText));
}

// Writes the form parseColOrder reads: positions 2, 1, 3 give "2,1,3". An empty list gives an
// empty text, which is read back as the designed order.
QString lvw_SpaltenfolgeLesen(const QList<int> &positions)
{
    QString text;
    for (int p : positions) {
        if (!text.isEmpty())
            text += u',';
        text += QString::number(p);
    }
    return text;
}

ColumnOrder parseColOrder(const QString &text, int columnCount)
{
    ColumnOrder designed;
    for (int c = 1; c <= columnCount; ++c)
        designed.positions.append(c);
    // No stored order is a normal case, so malformed stays unset.
    if (text.isEmpty())
        return designed;

    const QStringList parts = text.split(u',');
    ColumnOrder order;
    // Indexed by the 1-based position itself, hence the extra element.
    QList<bool> taken(columnCount + 1, false);
    bool ok = parts.size() == columnCount;
    for (qsizetype i = 0; ok && i < parts.size(); ++i) {
        bool isNumber = false;
        const int p = parts[i].trimmed().toInt(&isNumber);
        // The right count, the range and no repeats together make sure that each position occurs
        // exactly once. With three columns "2,1,3" passes, while "1,1,3" and "1,2" fail.
        ok = isNumber && p >= 1 && p <= columnCount && !taken[p];
        if (ok) {
            taken[p] = true;
            order.positions.append(p);
        }
    }
    // One bad part rejects the whole text; the positions gathered so far are dropped.
    if (!ok) {
        designed.malformed = true;
        return designed;
    }
    return order;
}

// Turns the position of each column into the column at each position. Positions 3, 1, 2 give
// columns 2, 3, 1: column 2 is shown first and column 1 last.
QList<int> columnsInDisplayOrder(const QList<int> &positions)
{
    QList<int> shown(positions.size(), 0);
    for (qsizetype c = 0; c < positions.size(); ++c) {
        const int p = positions[c];
        // A position out of range is skipped and can leave a 0 in the result, which is no column.
        if (p >= 1 && p <= positions.size())
            shown[p - 1] = int(c) + 1;
    }
    return shown;
}

// The reverse of columnsInDisplayOrder: columns 2, 3, 1 give positions 3, 1, 2 again. Numbers out
// of range are skipped here too.
QList<int> positionsFromDisplayOrder(const QList<int> &columnsShown)
{
    QList<int> positions(columnsShown.size(), 0);
    for (qsizetype p = 0; p < columnsShown.size(); ++p) {
        const int c = columnsShown[p];
        if (c >= 1 && c <= columnsShown.size())
            positions[c - 1] = int(p) + 1;
    }
    return positions;
}

}  // namespace ColumnLayout
