/*
 * Turns stored setting texts into typed values and back, looking up in SettingsTable what a key's
 * default is and which words its flag uses. Reads go through text(), which prefers the stored text
 * and falls back to defaultValue(); flag(), number() and whole() only interpret what it returns.
 * The setters write text straight to the store, so a later read sees the new value without any
 * cache in between. The two free functions use this to fill the main window's settings and to
 * settle the current picture number at start.
 */
#include "raderuzado/core/RaderuzadoSettings.h"

#include "common/core/NumberText.h"
#include "platform/SettingsStore.h"

RaderuzadoSettings::RaderuzadoSettings(SettingsStore &store, const QString &programFolder)
    : m_store(store), m_programFolder(programFolder)
{
}

QString RaderuzadoSettings::defaultValue(const QString &key) const
{
    // A key the table does not know has an empty default, so text() gives an empty string for it
    // while nothing is stored.
    const SettingsTable::Key *k = SettingsTable::find(key);
    if (!k)
        return QString();
    switch (k->from) {
    case SettingsTable::DefaultFrom::Value:
        return k->defaultValue;
    case SettingsTable::DefaultFrom::ProgramFolder:
        return m_programFolder;
    case SettingsTable::DefaultFrom::DataFolder:
        // Goes through text() and not defaultValue(), so a stored data folder wins over that key's
        // own default.
        return text(QStringLiteral("EinstellungSpeicherPfad"));
    case SettingsTable::DefaultFrom::LocaleNumber:
        // The table's number is rewritten in the user's locale, the form setNumber() stores; a
        // table text that does not parse counts as 0.
        return NumberText::formatLocale(NumberText::parseLenient(k->defaultValue).value_or(0.0));
    }
    return QString();
}

QString RaderuzadoSettings::text(const QString &key) const
{
    // Asks for presence, not for content: a stored empty text is returned as it is and does not
    // bring back the default.
    if (m_store.contains(key))
        return m_store.value(key, QString());
    return defaultValue(key);
}

bool RaderuzadoSettings::flag(const QString &key) const
{
    const SettingsTable::Key *k = SettingsTable::find(key);
    if (!k || k->kind != SettingsTable::Kind::Flag)
        return false;
    // Only one word is compared, exactly and with its case. With the word "aus" meaning off, "aus"
    // gives false, and "Aus" or an empty text gives true.
    const bool isWord = text(key) == k->word;
    return isWord ? k->wordMeansOn : !k->wordMeansOn;
}

std::optional<double> RaderuzadoSettings::number(const QString &key) const
{
    return NumberText::parseLenient(text(key));
}

std::optional<int> RaderuzadoSettings::whole(const QString &key) const
{
    const std::optional<double> v = number(key);
    if (!v)
        return std::nullopt;
    return NumberText::whole(*v);
}

void RaderuzadoSettings::setText(const QString &key, const QString &value)
{
    m_store.setValue(key, value);
}

void RaderuzadoSettings::setFlag(const QString &key, bool on)
{
    // A key that is unknown or no flag is ignored and nothing is written, just as flag() answers
    // false for it.
    const SettingsTable::Key *k = SettingsTable::find(key);
    if (!k || k->kind != SettingsTable::Kind::Flag)
        return;
    m_store.setValue(key, on ? k->onText : k->offText);
}

void RaderuzadoSettings::setNumber(const QString &key, double value)
{
    m_store.setValue(key, NumberText::formatLocale(value));
}

MainWindowSettings readMainWindowSettings(const RaderuzadoSettings &s)
{
    MainWindowSettings m;
    m.WindowState = s.whole(QStringLiteral("WindowState"));
    m.FormLeft = s.number(QStringLiteral("FormLeft"));
    m.FormTop = s.number(QStringLiteral("FormTop"));
    m.FormWidth = s.number(QStringLiteral("FormWidth"));
    m.FormHeight = s.number(QStringLiteral("FormHeight"));
    m.Gitterlinien = s.flag(QStringLiteral("Gitterlinien"));
    m.RegisterMonatParameter = s.flag(QStringLiteral("RegisterMonatParameter"));
    m.MinimierenVorWallpaper = s.flag(QStringLiteral("MinimierenVorWallpaper"));
    m.BildZufaellig = s.flag(QStringLiteral("BildZufaellig"));
    m.ProgSchriftName = s.text(QStringLiteral("ProgSchriftName"));
    m.ProgSchriftSize = s.number(QStringLiteral("ProgSchriftSize"));
    m.ScrollLeft = s.number(QStringLiteral("ScrollLeft"));
    m.ScrollHeight = s.number(QStringLiteral("ScrollHeight"));
    for (int n = 1; n <= 7; ++n)
        m.Bildbearbeitung[n - 1] = s.text(SettingsTable::bildbearbeitungKey(n));
    m.BildChangeNr = s.whole(QStringLiteral("BildChangeNr"));
    m.VerlaufSuche = s.flag(QStringLiteral("VerlaufSuche"));
    return m;
}

// With 10 rows a stored 12 returns 1 and sets bildAnzahl to 10; a stored 10 is returned unchanged
// and leaves bildAnzahl alone.
int currentNumberAtStart(std::optional<int> bildChangeNr, int current, int rowCount, int &bildAnzahl)
{
    if (!bildChangeNr)
        return current;
    if (*bildChangeNr > rowCount) {
        bildAnzahl = rowCount;
        return 1;
    }
    return *bildChangeNr;
}
