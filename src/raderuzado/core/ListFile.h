#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The tab-separated entry lines of the suite's list files ("Wallpaper.ini" and the
// lookup lists): key, entry text, then one field per further column, joined by one TAB,
// Windows-1252, CR LF. Fields are written as they are, except that a TAB, CR or LF inside
// a field becomes a blank: it would otherwise split the field or the line on reading.
namespace ListFile {

// The lines of a file's bytes; a line ends at CR LF, a lone CR or a lone LF, and a final
// line end does not make an empty last line.
QList<QByteArrayView> splitLines(QByteArrayView bytes);

// Windows-1252 text of one field or line.
QString decode(QByteArrayView bytes);

// Splits an entry line at every TAB into exactly fieldCount fields: missing fields are
// empty, surplus fields are dropped. `out` receives fieldCount strings.
void splitEntryLine(QByteArrayView line, int fieldCount, QString *out);
QStringList splitEntryLine(QByteArrayView line, int fieldCount);

// Appends a field's Windows-1252 bytes; TAB, CR and LF become blanks, characters outside
// the code page '?'.
void appendField(QByteArray &out, QStringView text);
// A whole entry line: the fields joined by TAB, then CR LF.
QByteArray entryLine(const QStringList &fields);

}  // namespace ListFile
