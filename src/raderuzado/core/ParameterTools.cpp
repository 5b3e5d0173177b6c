/*
 * Turns what is typed, pasted or picked from a lookup list into the texts the parameter editor's
 * boxes hold. The functions keep no state between calls and work on plain texts and rows, so the
 * caller reads the boxes, the clipboard and the lists and puts the results back. Rows come in as
 * lists of column texts counted from 0, while edit steps and search results count from 1. A
 * missing column reads as empty text, so a short row needs no check beforehand.
 */
#include "raderuzado/core/ParameterTools.h"

#include <QRegularExpression>

namespace ParameterTools {

namespace {

// Blanks only, as the lists' texts are trimmed.
QString trimBlanks(const QString &text)
{
    // The two indexes close in from both ends and stop when they meet, so a text of blanks gives
    // an empty one. Tabs stay, which QString::trimmed() would remove.
    qsizetype a = 0;
    qsizetype b = text.size();
    while (a < b && text[a] == u' ')
        ++a;
    while (b > a && text[b - 1] == u' ')
        --b;
    return text.mid(a, b - a);
}

}  // namespace

int coordinateKey(int code)
{
    switch (code) {
    case 44:   // ,
    case 176:  // °
        return 46;
    // Quotation marks, the question mark and letters such as N, E and O, which may surround a
    // coordinate but are no part of the number.
    case 34: case 39: case 63: case 66: case 69: case 78: case 79: case 96: case 98: case 101: case 108:
    case 110: case 111: case 130: case 132: case 145: case 146: case 147: case 148: case 180:
        return 0;
    default:
        return code;
    }
}

QString cleanCoordinate(const QString &text)
{
    QString t = text;
    // The degree sign turns into the decimal point before the letters and blanks go: "N 45°1234"
    // becomes "N 45.1234" and ends as "45.1234".
    t.replace(u'°', u'.');
    for (const QChar c : {u'?', u'N', u'E', u'O', u'B', u'L', u'n', u'e', u'o', u'b', u'l', u'´', u'\'', u'"'})
        t.remove(c);
    t.replace(u',', u'.');
    t.remove(u' ');
    return t;
}

std::optional<Pair> pastedCoordinates(const QString &clipboard)
{
    // The first number takes a comma as its decimal sign where it can, so "45,5,7,25" splits into
    // "45,5" and "7,25". The anchors refuse a text with anything but blanks around the pair.
    static const QRegularExpression pair(
        QStringLiteral(R"(^\s*([-+]?\d+(?:[.,]\d+)?)\s*(?:,\s*|\s+)([-+]?\d+(?:[.,]\d+)?)\s*$)"));
    const QRegularExpressionMatch m = pair.match(clipboard);
    if (!m.hasMatch())
        return std::nullopt;
    Pair p{m.captured(1), m.captured(2)};
    // The separating comma lies outside both captures, so only decimal commas change here.
    p.latitude.replace(u',', u'.');
    p.longitude.replace(u',', u'.');
    return p;
}

QString copiedCoordinates(const QString &latitude, const QString &longitude)
{
    return latitude + u' ' + longitude;
}

QString pasteErrorText()
{
    return QStringLiteral("5 Ungültiger Prozeduraufruf oder ungültiges Argument");
}

PlaceTakeOver fromPlaceRow(const QStringList &texts)
{
    return {texts.value(0), texts.value(1), texts.value(2), trimBlanks(texts.value(3)), trimBlanks(texts.value(4))};
}

StationTakeOver fromStationRow(const QStringList &texts)
{
    // The second column leads: a row "Köln", "Köln Hbf" gives "Köln Hbf - Köln". The dash is
    // written even when a column is empty.
    return {trimBlanks(texts.value(1)) + QStringLiteral(" - ") + trimBlanks(texts.value(0)),
            trimBlanks(texts.value(2))};
}

QString fromLineRow(const QStringList &texts)
{
    QString line = trimBlanks(texts.value(1)) + u' ' + trimBlanks(texts.value(0));
    const QString designation = trimBlanks(texts.value(2));
    if (!designation.isEmpty())
        line += QStringLiteral(", ") + designation;
    return line;
}

QString fromNumberRow(const QStringList &texts)
{
    return trimBlanks(texts.value(0)) + QStringLiteral(", ") + trimBlanks(texts.value(2));
}

QList<EditStep> editSteps(int list)
{
    switch (list) {
    case 0:
        // These column numbers are one higher than the indexes fromPlaceRow() reads: the line is
        // column 4 here and value(3) there. Move a column in both places.
        return {{QStringLiteral("Ort"), 1},
                {QStringLiteral("geo. Breite"), 2, true},
                {QStringLiteral("geo. Länge"), 3, true},
                {QStringLiteral("KBS"), 4, true},
                {QStringLiteral("Bhf"), 5, true}};
    case 1:
        return {{QStringLiteral("Ort"), 1}, {QStringLiteral("Bhf"), 2}, {QStringLiteral("KBS"), 3}};
    case 2:
        return {{QStringLiteral("Kursbahnstrecke"), 1}, {QStringLiteral("KBS"), 2}, {QStringLiteral("Bezeichnung"), 3}};
    default:
        return {{QStringLiteral("Bahnhof"), 1}, {QStringLiteral("IBNR"), 3}};
    }
}

int firstRowContaining(const QStringList &firstColumn, const QString &typed, int from)
{
    // An empty search text is contained in any text, so it finds the start row itself if the list
    // reaches that far.
    for (int row = std::max(from, 1); row <= int(firstColumn.size()); ++row)
        if (firstColumn[row - 1].contains(typed, Qt::CaseInsensitive))
            return row;
    return 0;
}

int findStation(const QList<QStringList> &rows, const QString &text, int start)
{
    // The search runs to the last row and does not wrap round; rows before the start are left out.
    for (int row = searchStart(start); row <= int(rows.size()); ++row) {
        const QStringList &r = rows[row - 1];
        if (r.value(0).contains(text, Qt::CaseInsensitive) || r.value(1).contains(text, Qt::CaseInsensitive))
            return row;
    }
    return 0;
}

const QList<WidthList> &widthLists()
{
    static const QList<WidthList> lists = {
        {QStringLiteral("lvwExiftoolHeaderParameter"), QStringLiteral("5000"), 2},
        {QStringLiteral("lvwGeoDatenHeader"), QStringLiteral("2000"), 5},
        {QStringLiteral("lvwBhfHeader"), QStringLiteral("2000"), 3},
        {QStringLiteral("lvwKBSHeader"), QStringLiteral("2000"), 3},
        {QStringLiteral("lvwIBNRHeader"), QStringLiteral("2000"), 3},
    };
    return lists;
}

QString widthKey(const WidthList &list, int column)
{
    return list.prefix + QString::number(column);
}

}  // namespace ParameterTools
