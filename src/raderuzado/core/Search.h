#pragma once
#include <QList>
#include <QString>
#include <QStringView>

#include "collection/SearchRows.h"

// The searches of the picture list: Suchen (the program-wide Suchtext), F2 (first hit),
// F3 (next hit), F4 (select every hit), the month list's click and the history click.
// Each function decides; the window carries out the returned Outcome (selection,
// preview, history, message box) and keeps WeitersuchenText / WeitersuchenStart as its
// own fields, passed in here by reference.
//
// What the window does itself, before calling:
// - Suchen, F2, F4: make tab 1 the selected tab (F2 also turns the Exif switch on);
//   F3, MonatBildAnzeigen and the history click leave the tab alone.
// - F2, F4: ask with InputKesp(SuchenPrompt, title, WeitersuchenText) and pass the answer.
namespace Search {

inline const QString SuchenPrompt = QStringLiteral("Suchtext eingeben!");
inline const QString SuchenTitle = QStringLiteral("Suchen");                        // F2 box and "nicht gefunden"
inline const QString WeitersuchenTitle = QStringLiteral("Weitersuchen");            // F3 message
inline const QString AlleInputTitle = QStringLiteral("Alle suchen und markieren");  // F4 input box
inline const QString AlleMessageTitle = QStringLiteral("alles suchen und markieren");  // F4 message
inline const QString SuchlisteTitle = QStringLiteral("Suchliste erstellen");         // search-list input box

// Which columns decide a hit.
enum class Columns {
    All,                // Suchen, F2, F3, month list, history click, search list
    NameParameterInfo,  // F4: entry text, "Parameter" and "Info" only
};

// The matching rule: both texts lower-cased (umlauts included), then a plain substring
// test. An empty search text is contained in every non-empty text, never in an empty one.
QString fold(QStringView text);
// `needle` must already be folded.
bool containsFolded(QStringView text, QStringView needle);
bool isHit(const RowTexts &texts, QStringView foldedNeedle, Columns columns = Columns::All);

// First row from `fromRow` (values below 1 mean 1) to the last that is a hit; 0 when none.
int findFrom(const SearchRows &rows, const QString &text, int fromRow, Columns columns = Columns::All);
// Every hit, in list order.
QList<int> findAll(const SearchRows &rows, const QString &text, Columns columns = Columns::All);

// What the window does after a search. Messages are MsgKesp style 1, default button 0,
// back colour &HF4EAE3, text colour &H352300, no countdown.
struct Outcome
{
    bool ended = false;           // the command stopped before searching (empty text)
    bool clearSelection = false;  // unselect every picture-list entry first
    // The hit: give the picture list the focus, scroll to the row, select it and show it
    // with WallpaperAnzeigen(hit). 0: none.
    int hit = 0;
    // Before showing: append this text (the hit's entry text) to the end of lvwVerlauf.
    bool appendHistory = false;
    QString historyText;
    // F4: rows to select and scroll to, in list order (nothing is shown).
    QList<int> marked;
    // Suchen with ParameterSuche: after showing, unload frmParameter, let events run,
    // then mnuParameter_Click.
    bool reopenParameter = false;
    bool refreshCounts = false;  // staBarAktuell at the end
    QString messageTitle;        // empty: no message
    QString messageText;

    bool hasMessage() const { return !messageTitle.isEmpty(); }
};

// Suchen: searches Suchtext from the first entry. WeitersuchenStart becomes 0, then the
// hit's number + 1. ParameterSuche is cleared in every case; on a hit that had it set,
// the outcome asks to reopen the parameter editor.
Outcome Suchen(const SearchRows &rows, const QString &Suchtext, int &WeitersuchenStart, bool &ParameterSuche);

// F2 (the window's mnuSuchen_Click): the first hit of `input`, the input box's answer
// ("" on cancel). It becomes WeitersuchenText; WeitersuchenStart becomes 0, then the
// hit's number + 1.
Outcome firstHit(const SearchRows &rows, const QString &input, QString &WeitersuchenText, int &WeitersuchenStart,
                 bool VerlaufSuche);

// F3 (mnuWeiterSuchen_Click): the next hit from WeitersuchenStart (0 means 1) with
// WeitersuchenText; the selection is kept. A hit moves the start behind it; without a hit the start stays,
// so every further F3 reports the same. `SucheAusVerlauf` keeps the hit out of the history.
Outcome nextHit(const SearchRows &rows, const QString &WeitersuchenText, int &WeitersuchenStart, bool VerlaufSuche,
                bool SucheAusVerlauf = false);

// F4 (mnuSuchenAlle_Click): selects every entry whose name, "Parameter" or "Info" holds
// the text and always reports the count. WeitersuchenStart is left alone.
Outcome markAll(const SearchRows &rows, const QString &input, QString &WeitersuchenText);

// The month list's click: the clicked file name becomes the continued-search text, the
// start 1, the selection is cleared and F3 finds the first entry holding the name.
Outcome MonatBildAnzeigen(const SearchRows &rows, const QString &monthEntryText, QString &WeitersuchenText,
                          int &WeitersuchenStart, bool VerlaufSuche);

// A left click on the history list (lvwVerlauf_MouseUp): as MonatBildAnzeigen, with the
// clicked history text, and the hit is not added to the history again. Afterwards the
// window makes tab 1 the selected tab (the Exif switch is not touched).
Outcome VerlaufKlick(const SearchRows &rows, const QString &historyText, QString &WeitersuchenText,
                     int &WeitersuchenStart);

// The messages.
QString nichtGefunden(const QString &text);        // "<t> nicht gefunden!"
QString allesDurchsucht(const QString &text);      // "Suche nach: <t>", two line breaks, "Alles durchsucht, Suche beendet!"
QString bilderMarkiert(int count);                 // "Alles durchsucht, N Bilder markiert."

}  // namespace Search
