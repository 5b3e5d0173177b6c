/*
 * Finds text in the rows of a list without regard to case and reports the result as an Outcome
 * that tells the window what to do. The needle is folded once per search, while row texts are
 * folded unit by unit during the comparison. Suchen, firstHit and nextHit stop at the first
 * matching row, and markAll gathers all of them. WeitersuchenText and WeitersuchenStart belong to
 * the caller and carry a search from one call to the next: a hit moves the start to the row after
 * it. The month and history searches set both and then run nextHit from row 1.
 */
#include "raderuzado/core/Search.h"

#include <QChar>
#include <array>

namespace {

// Lower case per UTF-16 unit, with a table for Latin-1 (nearly every character of a
// collection): the search lower-cases every tested text as it goes and must stay fast
// over 50,000 entries without building a lower-cased copy.
struct LowerTable
{
    std::array<char16_t, 256> map{};
    LowerTable()
    {
        for (int c = 0; c < 256; ++c)
            map[size_t(c)] = char16_t(QChar::toLower(char32_t(c)));
    }
};

const LowerTable &lowerTable()
{
    // Built on the first call and shared from then on; callers fetch the reference once before
    // their loop instead of once per character.
    static const LowerTable table;
    return table;
}

// One unit always gives one unit, so lengths and positions stay the same. Halves of a surrogate
// pair come back unchanged, which means characters beyond U+FFFF are compared with their case.
inline char16_t lower(char16_t c, const LowerTable &t)
{
    if (c < 256)
        return t.map[c];
    return char16_t(QChar::toLower(char32_t(c)));
}

constexpr int InfoColumn = int(PictureEntry::Column::Info);

// Returns a fresh Outcome, so callers must set their own fields, such as clearSelection, after
// this call or lose them. Row 4 as hit puts the next start at 5.
Search::Outcome showHit(const SearchRows &rows, int hit, int &WeitersuchenStart, bool toHistory)
{
    Search::Outcome o;
    o.hit = hit;
    WeitersuchenStart = hit + 1;
    if (toHistory) {
        o.appendHistory = true;
        o.historyText = rows.entryText(hit);
    }
    return o;
}

}  // namespace

namespace Search {

QString fold(QStringView text)
{
    const LowerTable &t = lowerTable();
    // The string starts uninitialised, which is fine only because the loop writes every unit.
    QString out(text.size(), Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        d[i] = lower(text[i].unicode(), t);
    return out;
}

// The needle must already have gone through fold(); only the text is folded here, so a capital
// letter in the needle would never match.
bool containsFolded(QStringView text, QStringView needle)
{
    const qsizetype n = text.size();
    const qsizetype m = needle.size();
    // An empty needle matches any text that is not empty. Returning here also keeps s[0] below
    // from reading an empty needle.
    if (m == 0)
        return n > 0;
    if (m > n)
        return false;
    const LowerTable &t = lowerTable();
    const char16_t *h = reinterpret_cast<const char16_t *>(text.data());
    const char16_t *s = reinterpret_cast<const char16_t *>(needle.data());
    const char16_t first = s[0];
    // The last possible start is n - m: a text of 5 units and a needle of 3 give the starts 0, 1
    // and 2, so h[i + j] stays inside the text.
    for (qsizetype i = 0, last = n - m; i <= last; ++i) {
        if (lower(h[i], t) != first)
            continue;
        // The first unit has already matched, so comparison goes on at 1; for a needle of one unit
        // the loop does not run and j == m holds at once.
        qsizetype j = 1;
        while (j < m && lower(h[i + j], t) == s[j])
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

bool isHit(const RowTexts &texts, QStringView foldedNeedle, Columns columns)
{
    qsizetype end = texts.size();
    // The column number counts from 0, hence the + 1 to include "Info". The minimum keeps a row
    // with fewer texts from being read past its end.
    if (columns == Columns::NameParameterInfo)
        end = std::min<qsizetype>(end, InfoColumn + 1);  // name, "Parameter", "Info"
    for (qsizetype c = 0; c < end; ++c)
        if (containsFolded(texts.view(c), foldedNeedle))
            return true;
    return false;
}

int findFrom(const SearchRows &rows, const QString &text, int fromRow, Columns columns)
{
    const QString needle = fold(text);
    const int n = rows.count();
    // Rows count from 1, so a start of 0 or less is raised to 1 and the result 0 is free to mean
    // no hit.
    for (int row = std::max(fromRow, 1); row <= n; ++row)
        if (isHit(rows.texts(row), needle, columns))
            return row;
    return 0;
}

QList<int> findAll(const SearchRows &rows, const QString &text, Columns columns)
{
    const QString needle = fold(text);
    QList<int> hits;
    const int n = rows.count();
    for (int row = 1; row <= n; ++row)
        if (isHit(rows.texts(row), needle, columns))
            hits.append(row);
    return hits;
}

Outcome Suchen(const SearchRows &rows, const QString &Suchtext, int &WeitersuchenStart, bool &ParameterSuche)
{
    // Reset before anything else, so after an empty text or a miss the start is 0; only a hit sets
    // it again.
    WeitersuchenStart = 0;
    Outcome o;
    if (Suchtext.isEmpty()) {
        ParameterSuche = false;
        o.ended = true;
        return o;
    }
    const int hit = rows.count() > 0 ? findFrom(rows, Suchtext, 1) : 0;
    if (hit > 0) {
        o = showHit(rows, hit, WeitersuchenStart, false);
        // ParameterSuche is read here before it is cleared below: the request holds for one search
        // only, and on a miss it lapses without reopening.
        o.reopenParameter = ParameterSuche;
    } else {
        o.messageTitle = SuchenTitle;
        o.messageText = nichtGefunden(Suchtext);
    }
    o.clearSelection = rows.count() > 0;
    ParameterSuche = false;
    return o;
}

Outcome firstHit(const SearchRows &rows, const QString &input, QString &WeitersuchenText, int &WeitersuchenStart,
                 bool VerlaufSuche)
{
    WeitersuchenStart = 0;
    // The text is remembered even when it is empty or not found, so nextHit works with the latest
    // input.
    WeitersuchenText = input;
    Outcome o;
    if (input.isEmpty()) {
        o.ended = true;
        return o;
    }
    const int hit = rows.count() > 0 ? findFrom(rows, input, 1) : 0;
    if (hit > 0) {
        o = showHit(rows, hit, WeitersuchenStart, VerlaufSuche);
    } else {
        o.messageTitle = SuchenTitle;
        o.messageText = nichtGefunden(input);
    }
    o.clearSelection = rows.count() > 0;
    o.refreshCounts = true;
    return o;
}

Outcome nextHit(const SearchRows &rows, const QString &WeitersuchenText, int &WeitersuchenStart, bool VerlaufSuche,
                bool SucheAusVerlauf)
{
    Outcome o;
    const int n = rows.count();
    int hit = 0;
    // After a hit in the last row the start lies one beyond the list: with 10 rows it is 11, and
    // the search ends with the message instead of wrapping round. A miss leaves the start
    // unchanged, so repeating the call gives the same message.
    if (n > 0 && WeitersuchenStart <= n)
        hit = findFrom(rows, WeitersuchenText, WeitersuchenStart);
    if (hit > 0) {
        // A search that came from the history is not entered there again.
        o = showHit(rows, hit, WeitersuchenStart, VerlaufSuche && !SucheAusVerlauf);
    } else {
        o.messageTitle = WeitersuchenTitle;
        o.messageText = allesDurchsucht(WeitersuchenText);
    }
    o.refreshCounts = true;
    return o;
}

Outcome markAll(const SearchRows &rows, const QString &input, QString &WeitersuchenText)
{
    WeitersuchenText = input;
    Outcome o;
    if (input.isEmpty()) {
        o.ended = true;
        return o;
    }
    // An empty list leaves the selection alone and still reports 0 marked pictures.
    // WeitersuchenStart is not touched by marking.
    if (rows.count() > 0) {
        o.clearSelection = true;
        o.marked = findAll(rows, input, Columns::NameParameterInfo);
    }
    o.refreshCounts = true;
    o.messageTitle = AlleMessageTitle;
    o.messageText = bilderMarkiert(int(o.marked.size()));
    return o;
}

Outcome MonatBildAnzeigen(const SearchRows &rows, const QString &monthEntryText, QString &WeitersuchenText,
                          int &WeitersuchenStart, bool VerlaufSuche)
{
    WeitersuchenStart = 1;
    WeitersuchenText = monthEntryText;
    Outcome o = nextHit(rows, WeitersuchenText, WeitersuchenStart, VerlaufSuche);
    // Set after nextHit, which does not ask for it itself; the old selection is cleared on a miss
    // as well.
    o.clearSelection = true;
    return o;
}

Outcome VerlaufKlick(const SearchRows &rows, const QString &historyText, QString &WeitersuchenText,
                     int &WeitersuchenStart)
{
    WeitersuchenStart = 1;
    WeitersuchenText = historyText;
    // The last argument marks the search as coming from the history, so a click there adds no new
    // entry.
    Outcome o = nextHit(rows, WeitersuchenText, WeitersuchenStart, false, true);
    o.clearSelection = true;
    return o;
}

QString nichtGefunden(const QString &text)
{
    return text + QStringLiteral(" nicht gefunden!");
}

QString allesDurchsucht(const QString &text)
{
    return QStringLiteral("Suche nach: ") + text + QStringLiteral("\r\n\r\nAlles durchsucht, Suche beendet!");
}

QString bilderMarkiert(int count)
{
    return QStringLiteral("Alles durchsucht, ") + QString::number(count) + QStringLiteral(" Bilder markiert.");
}

}  // namespace Search
