#pragma once
#include <QString>
#include <array>
#include <optional>

#include "collection/SettingsTable.h"

class SettingsStore;

// Typed reading and writing of Raderuzado's settings over the settings store, with the
// defaults of SettingsTable. Every value stays text in the store.
class RaderuzadoSettings
{
public:
    // programFolder ends in "/"; it is the default data folder.
    RaderuzadoSettings(SettingsStore &store, const QString &programFolder);

    SettingsStore &store() const { return m_store; }

    // The default of a key as the table gives it, resolved for this program folder.
    QString defaultValue(const QString &key) const;
    // The stored text, or the default when the key is absent.
    QString text(const QString &key) const;
    // A flag by its word: "aus" in Gitterlinien is off, "True" in BildZufaellig is on, any
    // other text the other state.
    bool flag(const QString &key) const;
    // A number in any locale's form ("1,33" or "1.33"); nothing when the text is no number.
    std::optional<double> number(const QString &key) const;
    // Rounded to a whole number, halves to even.
    std::optional<int> whole(const QString &key) const;

    void setText(const QString &key, const QString &value);
    void setFlag(const QString &key, bool on);  // writes the key's own words
    void setNumber(const QString &key, double value);  // in the user's locale

private:
    SettingsStore &m_store;
    QString m_programFolder;
};

// What RegistryLesen applies to the main window. A geometry value that is no number is
// left out, so the window keeps what it has.
struct MainWindowSettings
{
    std::optional<int> WindowState;  // 0 normal, 2 maximised
    std::optional<double> FormLeft, FormTop, FormWidth, FormHeight;  // twips
    bool Gitterlinien = false;
    bool RegisterMonatParameter = false;
    bool MinimierenVorWallpaper = false;
    bool BildZufaellig = false;
    QString ProgSchriftName;
    std::optional<double> ProgSchriftSize;
    std::optional<double> ScrollLeft, ScrollHeight;  // twips
    std::array<QString, 7> Bildbearbeitung;  // slot 1 at index 0; "leer" when empty
    std::optional<int> BildChangeNr;
    bool VerlaufSuche = true;
};

MainWindowSettings readMainWindowSettings(const RaderuzadoSettings &settings);

// RegistryLesen's current number: BildChangeNr, or 1 when it lies beyond the list (and
// then `BildAnzahl` becomes the row count). 0 or less stays. A BildChangeNr that is no
// number keeps `current`.
int currentNumberAtStart(std::optional<int> bildChangeNr, int current, int rowCount, int &bildAnzahl);
