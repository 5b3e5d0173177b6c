#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "collection/ListFileCodec.h"
#include "platform/FileStamp.h"

// The parameter editor's lookup lists in the program folder: places ("GeoDaten.ini", 5
// columns), stations ("Bahnhof.ini"), lines ("KBS.ini") and station numbers ("IBNR.ini"),
// 3 columns each. One row a line: the key, then one text per column, joined by TAB, CR LF,
// no header, through the list-file codec. Keys are data: two rows with the same key both
// stay.
namespace LookupList {

inline const QString GeoDaten = QStringLiteral("GeoDaten.ini");
inline const QString Bahnhof = QStringLiteral("Bahnhof.ini");
inline const QString KBS = QStringLiteral("KBS.ini");
inline const QString IBNR = QStringLiteral("IBNR.ini");

// 5 for "GeoDaten.ini", 3 for the others.
int columnsOf(const QString &fileName);

struct Row
{
    QString key;
    QStringList texts;  // one per column

    bool operator==(const Row &) const = default;
};

struct List
{
    int columns = 3;
    QList<Row> rows;
    // Rows read that a list view would not take (a key another row already has). They
    // are no rows of the view, but every write keeps them, after the view's rows.
    QList<Row> unshown;
    // False when the file could not be read: such a list is never written over its file.
    bool loadedCompletely = true;
    QString readFrom;
    ListFileCodec::Encoding encoding = ListFileCodec::Encoding::Cp1252;  // as read
    FileStamp onDisk;  // the file as read or last written (or its absence)
    FileStamp beside;
};

struct ReadResult
{
    List list;
    bool fileMissing = false;  // no failure: the list is empty
    QString error;             // the file was there but could not be read
};

// Every line becomes a row, its fields padded or cut to columns + 1. A missing file gives
// an empty list; anything but a readable regular file, or one with a line longer than
// ListFileCodec::MaxLineBytes, gives an empty list that is never written back.
ReadResult read(const QString &path, int columns);

// The bytes of the rows: Windows-1252 unless the list was read as UTF-8 or a text does not
// fit. A TAB, CR or LF inside a text becomes a blank.
QByteArray encode(const List &list);

struct WriteResult
{
    bool ok = false;
    bool refused = false;  // not loaded completely, or its folder was missing
    QString error;
    FileStamp onDisk;
    FileStamp beside;
    QString notice;  // the list went beside its file, which had changed on disk
};

// Writes atomically; over the file it was read from only while that is unchanged on disk.
WriteResult write(const List &list, const QString &path);

// A new place row: the place, latitude and longitude; line and station empty.
Row placeRow(const QString &place, const QString &latitude, const QString &longitude);
// The first row whose text (column 1) is exactly `text`; -1 when none.
int findText(const List &list, const QString &text);

}  // namespace LookupList
