#pragma once
#include <QString>
#include <optional>

#include "common/core/BoxMessage.h"
#include "platform/Shell.h"

class ProcessRunner;
class RaderuzadoSettings;

// The main window's settings for the start-up changer Dawnshift: the interval, the three
// check-mark options, the autostart entry and the Dawnshift picture number (F5).
namespace StartupChanger {

// The program and its autostart entry.
inline const QString DawnshiftProgram = QStringLiteral("dawnshift");
inline const QString AutostartName = QStringLiteral("dawnshift");
inline const QString BoxTitle = QStringLiteral("Velmora");

// --- the interval

inline const QString IntervalKey = QStringLiteral("Intervall");
QString intervalPrompt();
inline const QString IntervalTitle = QStringLiteral("Intervallzeit in Sekunden");
// The input box's default: the stored interval as a whole number; `previous` when the
// stored text is no number.
int storedInterval(const RaderuzadoSettings &settings, int previous);
// The interval an answer stands for; nothing for the empty answer (Exit). Exactly "1"
// becomes 2; otherwise the leading number, rounded halves to even ("2.5" 2, "abc" 0).
std::optional<int> intervalFromAnswer(const QString &answer);
BoxMessage intervalOffNotice();  // "Der Intervall ist ausgeschaltet"
// Starts Dawnshift without arguments and without waiting: beside our executable, in the
// program folder, then on PATH. False when it was not found or did not start.
bool startDawnshift(ProcessRunner &runner, const QString &programFolder);
// Said when Dawnshift could not be started; the interval is stored all the same.
BoxMessage dawnshiftNotStarted();

// --- the three options (check mark and setting change together)

inline const QString BildZufaelligKey = QStringLiteral("BildZufaellig");
inline const QString MinimierenVorWallpaperKey = QStringLiteral("MinimierenVorWallpaper");
inline const QString RegisterMonatParameterKey = QStringLiteral("RegisterMonatParameter");
// The new state after a click on an entry that shows `checked`; stores "True" or "False".
bool toggle(RaderuzadoSettings &settings, const QString &key, bool checked);

// --- the autostart entry

BoxMessage autostartQuestion();  // style 12: only "Ok" goes ahead
BoxMessage autostartDone();
BoxMessage autostartFailed();
// The entry that starts Dawnshift at log-on; its target is Dawnshift's full path (empty
// when Dawnshift is not found).
ShortcutSpec autostartSpec(const QString &programFolder);
// Writes (or replaces) the entry; false when Dawnshift is not found or the file cannot be
// written.
bool createAutostart(Shell &shell, const QString &programFolder);

// --- F5, "Dawnshift Bild-Nr."

struct PictureNumber
{
    int AktuelleBildNr = 0;
    std::optional<int> BildAnzahl;  // set when the stored number lay beyond the list
};
// From the stored BildChangeNr (nothing when the key is absent: 1): its leading number,
// rounded; 1 or more becomes the current number, 1 when it lies beyond the list; 0 or less
// keeps `current`. A current number of 0 becomes 1.
PictureNumber dawnshiftNumber(const std::optional<QString> &bildChangeNr, int current, int rowCount);

}  // namespace StartupChanger
