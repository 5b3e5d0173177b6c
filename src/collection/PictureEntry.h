#pragma once
#include <QString>
#include <QStringView>
#include <QtCore/qnamespace.h>

#include "common/core/ListRow.h"

// One row of the picture list: the row's key and the 31 columns of "Wallpaper.ini" in
// their fixed order, named after their column headers.
// Column "X" is not stored on its own: it is the check mark, read as "1" or "0", so the
// two cannot drift apart.
struct PictureEntry
{
    // 0-based column index; column 1 of the list is Column::Wallpaper.
    enum class Column {
        Wallpaper, Parameter, Info, X, geoLang, geoBreite, Ort, Datum, Objektiv, EV, ISO,
        Blende, Verschlusszeit, Brennweite, Messmodus, BelichtProg, Hersteller, Kamera,
        Internet, Fotograf, GUID, Bhf, KBS, Focusmodus, Focusfeld, BelichtMod, Video, Jahr,
        Monat, Tag, Uhrzeit
    };
    static constexpr int ColumnCount = 31;

    QString key;  // empty in every row the program makes
    QString Wallpaper;
    QString Parameter;
    QString Info;
    bool checked = false;  // column "X"
    QString geoLang;
    QString geoBreite;
    QString Ort;
    QString Datum;
    QString Objektiv;
    QString EV;
    QString ISO;
    QString Blende;
    QString Verschlusszeit;
    QString Brennweite;
    QString Messmodus;
    QString BelichtProg;
    QString Hersteller;
    QString Kamera;
    QString Internet;
    QString Fotograf;
    QString GUID;
    QString Bhf;
    QString KBS;
    QString Focusmodus;
    QString Focusfeld;
    QString BelichtMod;
    QString Video;
    QString Jahr;
    QString Monat;
    QString Tag;
    QString Uhrzeit;

    QString X() const;
    // Any text but exactly "1" unticks the row (and so reads back as "0").
    void setX(QStringView text) { checked = text == u"1"; }

    QString field(Column column) const { return field(static_cast<int>(column)); }
    QString field(int column) const;
    // The same without a copy; empty for a column out of range.
    QStringView fieldView(int column) const;
    void setField(Column column, const QString &text) { setField(static_cast<int>(column), text); }
    void setField(int column, const QString &text);
    // The text member of a column, for filling many rows fast; nullptr for column "X".
    static QString PictureEntry::*textMember(int column);

    // The entry as a list row: its 31 texts (column "X" as "1" or "0"), key and tick; and back.
    ListRow toRow() const;
    static PictureEntry fromRow(const ListRow &row);

    bool operator==(const PictureEntry &) const = default;
};

// The list's column headers, design widths (twips) and alignments, as the window shows them.
struct PictureColumn
{
    QString header;
    int width;
    Qt::Alignment alignment;
};

namespace PictureColumns {

const PictureColumn &at(int column);
QString header(PictureEntry::Column column);

}  // namespace PictureColumns
