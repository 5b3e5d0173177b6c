#pragma once
#include <QString>
#include <QStringList>

class RaderuzadoSettings;

// The history list (tab 3, lvwVerlauf): file names of shown, found and imported
// pictures, appended at the end, no repeats check, no limit, never stored.
//
// A left click (lvwVerlauf_MouseUp) is Search::VerlaufKlick; a right click opens the
// context menu mnuVerlauf with mnuVerlaufLeeren as its default item. Clearing
// (mnuVerlaufLeeren_Click) removes every entry without a question.
namespace History {

// The text mnuVerlaufCopy_Click puts on the cleared clipboard: every entry in list
// order, each followed by CR LF ("" for an empty history).
QString clipboardText(const QStringList &entries);

// mnuVerlaufSuche_Click's rule: toggles "Sucherg. in Verlauf mit aufnehmen" and stores
// "1" or "0" under "VerlaufSuche" at once. Returns the new check state.
bool toggleVerlaufSuche(RaderuzadoSettings &settings, bool ticked);

// The check state at start: "0" unticks it, any other value or none ticks it.
bool VerlaufSuche(const RaderuzadoSettings &settings);

}  // namespace History
