/*
 * Maps column numbers to the members of a picture entry, so that an entry can be read and set by
 * column and turned into a ListRow and back. kMembers holds the member pointer of each column and
 * columns() its header and layout; both tables and the Column enumeration must keep the same
 * order. Column X is the exception: its pointer is null and its text comes from checked, so code
 * that follows a pointer has to deal with X first.
 */
#include "collection/PictureEntry.h"

#include <array>

namespace {

using Member = QString PictureEntry::*;

// Column "X" has no text member: it is the check mark.
constexpr std::array<Member, PictureEntry::ColumnCount> kMembers = {
    &PictureEntry::Wallpaper, &PictureEntry::Parameter, &PictureEntry::Info, nullptr,
    &PictureEntry::geoLang, &PictureEntry::geoBreite, &PictureEntry::Ort, &PictureEntry::Datum,
    &PictureEntry::Objektiv, &PictureEntry::EV, &PictureEntry::ISO, &PictureEntry::Blende,
    &PictureEntry::Verschlusszeit, &PictureEntry::Brennweite, &PictureEntry::Messmodus,
    &PictureEntry::BelichtProg, &PictureEntry::Hersteller, &PictureEntry::Kamera,
    &PictureEntry::Internet, &PictureEntry::Fotograf, &PictureEntry::GUID, &PictureEntry::Bhf,
    &PictureEntry::KBS, &PictureEntry::Focusmodus, &PictureEntry::Focusfeld,
    &PictureEntry::BelichtMod, &PictureEntry::Video, &PictureEntry::Jahr, &PictureEntry::Monat,
    &PictureEntry::Tag, &PictureEntry::Uhrzeit};

// The null pointer in kMembers stands at index 3, and this constant must name that same index;
// otherwise field() and its relatives would follow a null member pointer.
constexpr int kX = static_cast<int>(PictureEntry::Column::X);

const std::array<PictureColumn, PictureEntry::ColumnCount> &columns()
{
    // Built on the first call and shared from then on, so the references that at() returns stay
    // valid while the program runs.
    static const std::array<PictureColumn, PictureEntry::ColumnCount> table = {{
        {QStringLiteral("Wallpaper"), 5000, Qt::AlignLeft},
        {QStringLiteral("Parameter"), 1200, Qt::AlignHCenter},
        {QStringLiteral("Info"), 5000, Qt::AlignLeft},
        {QStringLiteral("X"), 400, Qt::AlignHCenter},
        {QStringLiteral("geoLang"), 1300, Qt::AlignRight},
        {QStringLiteral("geoBreite"), 1300, Qt::AlignRight},
        {QStringLiteral("Ort"), 2900, Qt::AlignLeft},
        {QStringLiteral("Datum"), 2000, Qt::AlignLeft},
        {QStringLiteral("Objektiv"), 2900, Qt::AlignLeft},
        {QStringLiteral("EV"), 800, Qt::AlignRight},
        {QStringLiteral("ISO"), 1440, Qt::AlignRight},
        {QStringLiteral("Blende"), 1440, Qt::AlignRight},
        {QStringLiteral("Verschlusszeit"), 1440, Qt::AlignRight},
        {QStringLiteral("Brennweite"), 1440, Qt::AlignRight},
        {QStringLiteral("Messmodus"), 1440, Qt::AlignLeft},
        {QStringLiteral("BelichtProg"), 1440, Qt::AlignLeft},
        {QStringLiteral("Hersteller"), 1440, Qt::AlignLeft},
        {QStringLiteral("Kamera"), 1440, Qt::AlignLeft},
        {QStringLiteral("Internet"), 2000, Qt::AlignLeft},
        {QStringLiteral("Fotograf"), 2000, Qt::AlignLeft},
        {QStringLiteral("GUID"), 2000, Qt::AlignLeft},
        {QStringLiteral("Bhf"), 1440, Qt::AlignLeft},
        {QStringLiteral("KBS"), 1440, Qt::AlignLeft},
        {QStringLiteral("Focusmodus"), 1440, Qt::AlignLeft},
        {QStringLiteral("Focusfeld"), 1440, Qt::AlignLeft},
        {QStringLiteral("BelichtMod"), 1440, Qt::AlignLeft},
        {QStringLiteral("Video"), 2000, Qt::AlignLeft},
        {QStringLiteral("Jahr"), 700, Qt::AlignLeft},
        {QStringLiteral("Monat"), 700, Qt::AlignLeft},
        {QStringLiteral("Tag"), 700, Qt::AlignLeft},
        {QStringLiteral("Uhrzeit"), 1000, Qt::AlignLeft},
    }};
    return table;
}

}  // namespace

QString PictureEntry::X() const
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

// Null has two meanings here, a number outside the table or column X, so the caller must test the
// result before applying it to an entry.
QString PictureEntry::*PictureEntry::textMember(int column)
{
    if (column < 0 || column >= ColumnCount)
        return nullptr;
    return kMembers[column];
}

QString PictureEntry::field(int column) const
{
    // X is answered before the table is used, since following its null pointer would be undefined
    // behaviour. A number outside 0 to ColumnCount - 1 gives an empty string.
    if (column == kX)
        return X();
    if (column < 0 || column >= ColumnCount)
        return QString();
    return this->*kMembers[column];
}

void PictureEntry::setField(int column, const QString &text)
{
    // X has no text member to assign, so its text goes through setX(). Numbers outside the table
    // are ignored without notice.
    if (column == kX) {
        setX(text);
        return;
    }
    if (column < 0 || column >= ColumnCount)
        return;
    this->*kMembers[column] = text;
}

// Makes the same choice as field() but copies no text. The view points into this entry, so it must
// not be used after the member is changed or the entry is gone; the "1" and "0" are literals and
// have no such limit.
QStringView PictureEntry::fieldView(int column) const
{
    if (column == kX)
        return checked ? u"1" : u"0";
    if (column < 0 || column >= ColumnCount)
        return {};
    return this->*kMembers[column];
}

ListRow PictureEntry::toRow() const
{
    // The mark goes into the row twice, as the text "1" or "0" of column X and as the checked
    // flag, which is the one fromRow() reads back.
    return ListRow{RowTexts::fromViews(ColumnCount, [this](qsizetype c) { return fieldView(int(c)); }), key, checked, false};
}

PictureEntry PictureEntry::fromRow(const ListRow &row)
{
    PictureEntry e;
    e.key = row.key;
    // A row with too few texts leaves the remaining members as a new entry has them, and surplus
    // texts are passed over. X is skipped for its null pointer; the mark is taken from
    // row.checked, whatever text stands in that column.
    for (int c = 0; c < ColumnCount && c < row.texts.size(); ++c)
        if (c != kX)
            e.*kMembers[c] = row.texts.value(c);
    e.checked = row.checked;
    return e;
}

namespace PictureColumns {

const PictureColumn &at(int column)
{
    // The array's at() checks the index and throws std::out_of_range outside the table; a negative
    // number becomes a huge unsigned one and is caught in the same way.
    return columns().at(column);
}

QString header(PictureEntry::Column column)
{
    // This index is not checked, so column must be an enumerator that names a row of the table.
    return columns()[static_cast<int>(column)].header;
}

}  // namespace PictureColumns
