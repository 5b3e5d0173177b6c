#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "collection/ListFileCodec.h"

// The tab-separated entry lines of the suite's list files ("Wallpaper.ini" and the
// lookup lists): key, entry text, then one field per further column, joined by one TAB,
// CR LF, in the list-file codec's encoding. Fields are written as they are, except that a
// TAB, CR or LF inside a field becomes a blank: it would otherwise split the field or the
// line on reading.
namespace ListFile {

using Encoding = ListFileCodec::Encoding;

// The lines of a file's body (see ListFileCodec::splitLines).
QList<QByteArrayView> splitLines(QByteArrayView bytes);

// The text of one field or line.
QString decode(QByteArrayView bytes, Encoding encoding = Encoding::Cp1252);

// Splits an entry line at every TAB into exactly fieldCount fields: missing fields are
// empty, surplus fields are dropped. `out` receives fieldCount strings.
void splitEntryLine(QByteArrayView line, int fieldCount, QString *out, Encoding encoding = Encoding::Cp1252);
QStringList splitEntryLine(QByteArrayView line, int fieldCount, Encoding encoding = Encoding::Cp1252);

// Appends a field's bytes; TAB, CR and LF become blanks.
void appendField(QByteArray &out, QStringView text, Encoding encoding = Encoding::Cp1252);
// A whole entry line: the fields joined by TAB, then CR LF.
QByteArray entryLine(const QStringList &fields, Encoding encoding = Encoding::Cp1252);

}  // namespace ListFile
