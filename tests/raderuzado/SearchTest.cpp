/*
 * Runs the list searches on small picture lists built in memory and checks the returned outcome:
 * the row hit, the rows to mark, the message, and whether to clear the selection or write the
 * history. The search text and the start row belong to the caller and are passed by reference, so
 * a test that makes several calls hands on what the last call left in them. Row numbers count from
 * 1, and hit 0 stands for no hit. The later tests cover the texts built from the same rows for the
 * search list, the month list and the clipboard, and the option that switches the search history.
 */
#include <QDate>
#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "raderuzado/core/History.h"
#include "raderuzado/core/MonthList.h"
#include "raderuzado/core/RaderuzadoSettings.h"
#include "raderuzado/core/Removal.h"
#include "raderuzado/core/Search.h"
#include "raderuzado/core/SearchList.h"
#include "TestSupport.h"
#include "fakes/MemorySettingsStore.h"

namespace {

// Sets four text fields and leaves the others at their defaults. The texts are read as UTF-8, so
// umlauts in the literals arrive intact.
PictureEntry entry(const char *name, const char *info = "", const char *ort = "", const char *parameter = "")
{
    PictureEntry e;
    e.Wallpaper = QString::fromUtf8(name);
    e.Info = QString::fromUtf8(info);
    e.Ort = QString::fromUtf8(ort);
    e.Parameter = QString::fromUtf8(parameter);
    return e;
}

// 1 a name hit, 2 an Info hit, 3 a hit in "Ort" only (not for F4), 4 no hit.
StringRows abendList()
{
    return StringRows(QList<PictureEntry>{entry("abendrot.jpg"), entry("Berg.jpg", "Abendstimmung"),
                                          entry("See.jpg", "", "Abendsee"), entry("Wald.jpg")});
}

}  // namespace

// The needle is folded by the caller, the text inside containsFolded: "über" is found in "ÜBER DEN
// WOLKEN" although that text is passed in as it stands. Passing an unfolded needle would break
// this contract.
TEST(SearchMatching, CaseAndUmlautsFoldedSubstring)
{
    struct Case { const char *needle; const char *text; bool hit; };
    const Case cases[] = {
        {"ABEND", "abendrot.jpg", true},
        {"ABEND", "Abendstimmung", true},
        {"ÄRGER", "großer ärger.jpg", true},
        {"über", "ÜBER DEN WOLKEN", true},
        {"abend rot", "abendrot", false},  // no word or wildcard rules
        {"a*", "abc", false},
        {"", "x", true},                   // an empty text is in every non-empty text
        {"", "", false},
        {"x", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Search::containsFolded(QString::fromUtf8(c.text), Search::fold(QString::fromUtf8(c.needle))), c.hit)
            << c.needle << " in " << c.text;
}

// The same row is tested with both column sets. "Abendsee" stands in Ort, so All finds it and
// NameParameterInfo does not, which shows that the column choice decides and not the text.
TEST(SearchMatching, F4TestsOnlyNameParameterAndInfo)
{
    const QStringList ortOnly = StringRows::textsOf(entry("See.jpg", "", "Abendsee"));
    const QStringList parameter = StringRows::textsOf(entry("See.jpg", "", "", "SA08"));
    EXPECT_TRUE(Search::isHit(ortOnly, Search::fold(u"abend"), Search::Columns::All));
    EXPECT_FALSE(Search::isHit(ortOnly, Search::fold(u"abend"), Search::Columns::NameParameterInfo));
    EXPECT_TRUE(Search::isHit(parameter, Search::fold(u"sa0"), Search::Columns::NameParameterInfo));
    // Column "X" ("0") is no name, parameter or info.
    EXPECT_FALSE(Search::isHit(ortOnly, Search::fold(u"0"), Search::Columns::NameParameterInfo));
}

// Walks the list as a user would: one first search, then repeated continuing. Neither text nor
// start is touched between the calls, so each step depends on what the one before wrote back.
TEST(Search, F2ThenF3WalkTheHitsAndKeepTheStartWhenExhausted)
{
    const StringRows rows = abendList();
    QString text;
    // A value beyond the four rows. firstHit has to ignore it and begin at row 1, otherwise it
    // would find nothing; afterwards start is 2, the row after the hit.
    int start = 7;
    Search::Outcome o = Search::firstHit(rows, QStringLiteral("ABEND"), text, start, true);
    EXPECT_EQ(text, QStringLiteral("ABEND"));
    EXPECT_TRUE(o.clearSelection);
    EXPECT_EQ(o.hit, 1);
    EXPECT_EQ(start, 2);
    EXPECT_TRUE(o.appendHistory);
    EXPECT_EQ(o.historyText, QStringLiteral("abendrot.jpg"));
    EXPECT_FALSE(o.hasMessage());

    // hit, start after it
    const std::pair<int, int> steps[] = {{2, 3}, {3, 4}};
    // Row 3 matches only through Ort, so continuing looks at more columns than marking all does,
    // where the same row is left out.
    for (auto [hit, next] : steps) {
        o = Search::nextHit(rows, text, start, true);
        EXPECT_FALSE(o.clearSelection);  // the hit is selected in addition
        EXPECT_EQ(o.hit, hit);
        EXPECT_EQ(start, next);
    }
    // Two rounds, because a miss must not move start: it stays at 4, the search does not wrap
    // round to row 1, and each further call tests row 4 again and gives the same message.
    for (int i = 0; i < 2; ++i) {
        o = Search::nextHit(rows, text, start, true);
        EXPECT_EQ(o.hit, 0);
        EXPECT_EQ(start, 4);
        EXPECT_EQ(o.messageTitle, QStringLiteral("Weitersuchen"));
        EXPECT_EQ(o.messageText, QStringLiteral("Suche nach: ABEND\r\n\r\nAlles durchsucht, Suche beendet!"));
    }
}

// Start is the first row to be tested, counted from 1. A hit at row n leaves n + 1 behind, a miss
// leaves the value as it was. For example start 2 with "abend" finds row 2 and gives 3, while
// start 5 in a list of four rows stays 5.
TEST(Search, F3StartRules)
{
    const StringRows rows = abendList();
    struct Case { int start; const char *text; int hit; int startAfter; };
    const Case cases[] = {
        {0, "abend", 1, 2},   // 0 means from the first entry
        {1, "abend", 1, 2},
        {2, "abend", 2, 3},
        {4, "see", 0, 4},     // "See.jpg" is row 3: nothing from 4 on
        {4, "wald", 4, 5},    // the last entry is still tested
        {5, "wald", 0, 5},    // beyond the list
        {0, "", 1, 2},        // before any search: the first entry with a non-empty text
    };
    for (const Case &c : cases) {
        // A copy for each case, since nextHit writes the new start into it.
        int start = c.start;
        const Search::Outcome o = Search::nextHit(rows, QString::fromUtf8(c.text), start, false);
        EXPECT_EQ(o.hit, c.hit) << c.start << " " << c.text;
        EXPECT_EQ(start, c.startAfter) << c.start << " " << c.text;
        // The last argument was false, and so even the cases with a hit must not ask for a history
        // entry.
        EXPECT_FALSE(o.appendHistory);
    }
}

// Marking all returns its rows in marked and leaves hit at 0, so a caller must not read hit here.
// Row 3 is missing from the result because its only match is in Ort.
TEST(Search, F4SelectsEveryHitOnceAndAlwaysReports)
{
    const StringRows rows = abendList();
    QString text;
    Search::Outcome o = Search::markAll(rows, QStringLiteral("ABEND"), text);
    EXPECT_EQ(o.marked, (QList<int>{1, 2}));
    EXPECT_EQ(o.hit, 0);
    EXPECT_FALSE(o.appendHistory);
    EXPECT_EQ(o.messageTitle, QStringLiteral("alles suchen und markieren"));
    EXPECT_EQ(o.messageText, QStringLiteral("Alles durchsucht, 2 Bilder markiert."));

    // A text in both "Parameter" and "Info" counts the entry once.
    const StringRows twice(QList<PictureEntry>{entry("a.jpg", "SA", "", "SA08")});
    // Row 1 matches in Info ("SA") and in Parameter ("SA08"), yet the message counts 1, because
    // the count is of entries and not of matching fields.
    o = Search::markAll(twice, QStringLiteral("sa"), text);
    EXPECT_EQ(o.messageText, QStringLiteral("Alles durchsucht, 1 Bilder markiert."));
}

// Suchen uses start differently from nextHit: a hit sets it to the row after, but a miss sets it
// back to 0. The parameterSuche flag is used up by each call, with a hit, a miss or an empty text,
// and only the hit turns it into a request to reopen the parameter window.
TEST(Search, SuchenAndItsMessages)
{
    const StringRows rows = abendList();
    int start = 0;
    bool parameterSuche = true;
    Search::Outcome o = Search::Suchen(rows, QStringLiteral("WALD"), start, parameterSuche);
    EXPECT_EQ(o.hit, 4);
    EXPECT_EQ(start, 5);
    EXPECT_TRUE(o.reopenParameter);
    EXPECT_FALSE(parameterSuche);
    EXPECT_FALSE(o.appendHistory);  // Suchen never writes the history

    // Set again before each call, because the previous one cleared it; otherwise the check that it
    // is cleared would prove nothing.
    parameterSuche = true;
    o = Search::Suchen(rows, QStringLiteral("Meer"), start, parameterSuche);
    EXPECT_EQ(o.hit, 0);
    // Start was 5 after the hit on "WALD". Back at 0, the next search begins with the first entry
    // again.
    EXPECT_EQ(start, 0);
    EXPECT_FALSE(o.reopenParameter);
    EXPECT_FALSE(parameterSuche);
    EXPECT_EQ(o.messageTitle, QStringLiteral("Suchen"));
    EXPECT_EQ(o.messageText, QStringLiteral("Meer nicht gefunden!"));

    parameterSuche = true;
    // An empty text ends the search without a message, so the caller has to look at ended and
    // cannot rely on a message being there.
    o = Search::Suchen(rows, QString(), start, parameterSuche);
    EXPECT_TRUE(o.ended);
    EXPECT_FALSE(o.hasMessage());
    EXPECT_FALSE(parameterSuche);
}

// With no rows each search still gives its normal "not found" or "finished" message. Only an empty
// search text ends without one.
TEST(Search, AnEmptyListOrAnEmptyTextNeverFails)
{
    const StringRows empty;
    QString text;
    int start = 0;
    bool parameterSuche = false;
    EXPECT_EQ(Search::Suchen(empty, QStringLiteral("x"), start, parameterSuche).messageText,
              QStringLiteral("x nicht gefunden!"));
    EXPECT_EQ(Search::firstHit(empty, QStringLiteral("x"), text, start, true).messageText,
              QStringLiteral("x nicht gefunden!"));
    EXPECT_EQ(Search::nextHit(empty, text, start, true).messageTitle, QStringLiteral("Weitersuchen"));
    EXPECT_EQ(Search::markAll(empty, QStringLiteral("x"), text).messageText,
              QStringLiteral("Alles durchsucht, 0 Bilder markiert."));

    // A cancelled input box: no search, no message, the text is gone.
    text = QStringLiteral("alt");
    const Search::Outcome o = Search::firstHit(abendList(), QString(), text, start, true);
    EXPECT_TRUE(o.ended);
    EXPECT_FALSE(o.hasMessage());
    EXPECT_FALSE(o.clearSelection);
    // The old text "alt" is replaced by the empty one, so a cancelled box also changes what a
    // following F3 would look for.
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(Search::markAll(abendList(), QString(), text).ended);
}

// A click on a name runs the same substring search as typed text, so the first row that contains
// the name wins, not the row that equals it. "abend.jpg" is found in row 2, "sommerabend.jpg",
// although row 3 has exactly that name.
TEST(Search, MonthAndHistoryClicksFindTheFirstEntryHoldingTheName)
{
    const StringRows rows(
        QList<PictureEntry>{entry("Sauna.jpg"), entry("sommerabend.jpg"), entry("abend.jpg"), entry("a.jpg")});
    QString text;
    int start = 0;
    Search::Outcome o = Search::MonatBildAnzeigen(rows, QStringLiteral("abend.jpg"), text, start, true);
    EXPECT_TRUE(o.clearSelection);
    EXPECT_EQ(o.hit, 2);
    EXPECT_TRUE(o.appendHistory);
    EXPECT_EQ(text, QStringLiteral("abend.jpg"));
    EXPECT_EQ(start, 3);

    o = Search::VerlaufKlick(rows, QStringLiteral("a.jpg"), text, start);
    EXPECT_TRUE(o.clearSelection);
    EXPECT_EQ(o.hit, 1);               // "Sauna.jpg" holds "a.jpg"
    EXPECT_FALSE(o.appendHistory);     // not added to the history again
    EXPECT_EQ(text, QStringLiteral("a.jpg"));
    EXPECT_EQ(start, 2);
    // F3 then goes on with the clicked text.
    EXPECT_EQ(Search::nextHit(rows, text, start, false).hit, 4);
}

// The result is a list of row numbers in list order. Row 1 matches in its name and in Info, row 4
// in Ort and Kamera, and each number still appears once.
TEST(SearchList, EachMatchOnceTickedAndThePictureListUntouched)
{
    PictureEntry ort = entry("Berg.jpg", "", "Schneeberg");
    ort.Kamera = QStringLiteral("Schnee-Kamera");  // a second matching field
    PictureEntry name = entry("schnee.jpg", "Schnee im Schnee");
    name.checked = false;
    const QList<PictureEntry> entries{name, entry("See.jpg"), entry("Winterschnee 2.jpg"), ort};
    const StringRows rows(entries);

    const QList<int> hits = SearchList::mnuSuchliste(rows, QStringLiteral("SCHNEE"));
    EXPECT_EQ(hits, (QList<int>{1, 3, 4}));
    // searchListRow gives back a changed copy: X becomes "1" there, while the row in the picture
    // list keeps "0". Writing into the source row instead would tick the picture itself.
    const QStringList copied = SearchList::searchListRow(rows.texts(1));
    EXPECT_EQ(copied[int(PictureEntry::Column::X)], QStringLiteral("1"));
    EXPECT_EQ(rows.texts(1)[int(PictureEntry::Column::X)], QStringLiteral("0"));
    EXPECT_EQ(copied.size(), PictureEntry::ColumnCount);

    EXPECT_TRUE(SearchList::mnuSuchliste(rows, QStringLiteral("nirgends")).isEmpty());
    EXPECT_TRUE(SearchList::mnuSuchliste(StringRows(), QStringLiteral("x")).isEmpty());
    // Duplicates are dropped and the order is descending. Rows removed from the bottom up do not
    // shift the ones still to be removed: after row 5 is gone, 3 and 2 still point to the same
    // entries.
    EXPECT_EQ(SearchList::SuchlisteEntfernen({2, 5, 2, 3}), (QList<int>{5, 3, 2}));
}

// The month is compared as two-digit text, so "5" and an empty field do not match May. The year of
// the given date plays no part: the entries are from 2019 and the dates from 2024.
TEST(MonthList, MatchesTheTwoDigitMonth)
{
    // Datum is the same for each entry and names month 05, even for the one with Monat "12". That
    // entry is found for December and not for May, which shows that Monat decides and not Datum.
    auto dated = [](const char *name, const char *monat) {
        PictureEntry e = entry(name);
        e.Monat = QString::fromLatin1(monat);
        e.Jahr = QStringLiteral("2019");
        e.Tag = QStringLiteral("12");
        e.Datum = QStringLiteral("2019.05.12 10.00.00");
        return e;
    };
    const StringRows rows(QList<PictureEntry>{dated("a.jpg", "05"), dated("b.jpg", "5"), dated("c.jpg", ""),
                                              dated("d.jpg", "12"), dated("e.jpg", "05")});
    const QList<QStringList> may = MonthList::MonatListeLaden(rows, QDate(2024, 5, 31));
    // ASSERT, because the next lines index the list and would read past its end if it were
    // shorter.
    ASSERT_EQ(may.size(), 2);
    EXPECT_EQ(may[0], (QStringList{"a.jpg", "2019", "05", "12", "2019.05.12 10.00.00"}));
    EXPECT_EQ(may[1][0], QStringLiteral("e.jpg"));
    EXPECT_EQ(MonthList::MonatListeLaden(rows, QDate(2024, 12, 1)).size(), 1);
    EXPECT_TRUE(MonthList::MonatListeLaden(rows, QDate(2024, 1, 1)).isEmpty());
    EXPECT_EQ(MonthList::currentMonth(QDate(2024, 1, 1)), QStringLiteral("01"));
}

TEST(ClipboardTexts, HistoryRowsAndNames)
{
    EXPECT_EQ(History::clipboardText({"a.jpg", "b.jpg"}), QStringLiteral("a.jpg\r\nb.jpg\r\n"));
    EXPECT_EQ(History::clipboardText({}), QString());

    const StringRows pictures = abendList();
    // Deliberately out of order. The copied text follows the list order, row 1 before row 3, and
    // not the order of the selection.
    const QList<int> selected{3, 1};
    EXPECT_EQ(Removal::mnuCopyMarkNamen(pictures, selected, 1), QStringLiteral("abendrot.jpg\r\nSee.jpg\r\n"));
    const QString rowsText = Removal::mnuCopyMarkListenEintraege(pictures, selected, 2);
    const QStringList lines = rowsText.split(QStringLiteral("\r\n"));
    // Two rows that each end with CR LF split into three parts, the last one empty.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].isEmpty());  // the text ends with CR LF
    // Each field has a tab before it, also the first, so 31 tabs mean 31 fields. The month row
    // below shows the same with five fields and five tabs.
    EXPECT_EQ(lines[0].count(u'\t'), 31);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\tabendrot.jpg\t\t\t0\t")));

    const StringRows month(std::vector<QStringList>{{"a.jpg", "2019", "05", "12", "2019.05.12"}});
    EXPECT_EQ(Removal::mnuCopyMarkListenEintraege(month, {1}, 5), QStringLiteral("\ta.jpg\t2019\t05\t12\t2019.05.12\r\n"));
    // These tabs have no list to copy from here, and the result is an empty text and not a line
    // break.
    for (int tab : {3, 4, 6}) {
        EXPECT_EQ(Removal::mnuCopyMarkListenEintraege(pictures, selected, tab), QString()) << tab;
        EXPECT_EQ(Removal::mnuCopyMarkNamen(pictures, selected, tab), QString()) << tab;
    }
}

// toggleVerlaufSuche is given the present state, stores the opposite and returns it, so a caller
// can put the result straight into its tick mark.
TEST(History, VerlaufSucheOption)
{
    // Empties the store first, as an entry left by an earlier test would spoil the check of the
    // default.
    MemorySettingsStore::clearAll();
    MemorySettingsStore store(SettingsTable::Title);
    RaderuzadoSettings settings(store, QStringLiteral("/p/"));
    EXPECT_TRUE(History::VerlaufSuche(settings));  // none stored: ticked
    EXPECT_FALSE(History::toggleVerlaufSuche(settings, true));
    EXPECT_EQ(store.value(QStringLiteral("VerlaufSuche"), QString()), QStringLiteral("0"));
    EXPECT_FALSE(History::VerlaufSuche(settings));
    EXPECT_TRUE(History::toggleVerlaufSuche(settings, false));
    EXPECT_EQ(store.value(QStringLiteral("VerlaufSuche"), QString()), QStringLiteral("1"));
    // A word that is neither "0" nor "1" counts as on, because only "0" switches this option off.
    store.setValue(QStringLiteral("VerlaufSuche"), QStringLiteral("nein"));
    EXPECT_TRUE(History::VerlaufSuche(settings));
}
