#pragma once
#include <QString>

#include "dawnshift/core/SizeRule.h"

class SettingsStore;

// Dawnshift keeps no settings of its own: it reads and writes these values of
// Raderuzado's (title "Raderuzado", section "Options"), with its own defaults.
namespace DawnshiftSettings {

inline const QString Intervall = QStringLiteral("Intervall");
inline const QString PfadBildOrdner = QStringLiteral("PfadBildOrdner");
inline const QString BildChangeNr = QStringLiteral("BildChangeNr");
inline const QString BildZufaellig = QStringLiteral("BildZufaellig");
inline const QString Laengengrad = QStringLiteral("Laengengrad");
inline const QString Breitengrad = QStringLiteral("Breitengrad");
inline const QString maxBildhohe = QStringLiteral("maxBildhohe");
inline const QString maxBildbreite = QStringLiteral("maxBildbreite");
inline const QString maxBildhochProportional = QStringLiteral("maxBildhochProportional");
inline const QString maxBildbreitProportional = QStringLiteral("maxBildbreitProportional");
inline constexpr int PaintProgramCount = 9;
inline const QString EmptyPaintProgram = QStringLiteral("leer");

// Seconds between two changes, 0 = change once and end. A text that is no number is 0.
int readIntervall(const SettingsStore &s);
// The picture folder, ending in "/"; the program folder when it was never set.
QString readPfadBildOrdner(const SettingsStore &s, const QString &programFolder);
// The leading number, rounded; `defaultText` when the key is missing, holds no number or
// a negative one.
int readBildChangeNr(const SettingsStore &s, const QString &defaultText = QStringLiteral("0"));
// Exactly "True".
bool readBildZufaellig(const SettingsStore &s);
// Home coordinates in degrees (the suite's home place when not set).
double readLaengengrad(const SettingsStore &s);
double readBreitengrad(const SettingsStore &s);
// The size limits, "0" each when missing; a flag is on when its number is exactly 1.
SizeRule::Limits readLimits(const SettingsStore &s);
// "Bildbearbeitung n" (n = 1 to 9), "leer" when missing.
QString readBildbearbeitung(const SettingsStore &s, int n);

// Writes a whole number as plain decimal text; flush writes it out for the other programs
// at once (a run of writes flushes once at its end).
void writeNumber(SettingsStore &s, const QString &key, int value, bool flush = true);

}  // namespace DawnshiftSettings
