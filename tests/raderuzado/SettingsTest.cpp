/*
 * Checks how settings kept as plain text become flags, numbers and paths, and how they are written
 * back. RaderuzadoSettings reads through a store, here one in memory, and falls back on a table of
 * defaults when a key is absent. The rules differ from key to key, so the tests go through tables
 * of stored text and expected value. Further tests cover the number parsing beneath it and two
 * functions used at start: one reads the main window's settings in one go, the other corrects the
 * current picture number.
 */
#include <QLocale>
#include <gtest/gtest.h>

#include "common/core/NumberText.h"
#include "platform/SettingsStore.h"
#include "raderuzado/core/RaderuzadoSettings.h"
#include "fakes/MemorySettingsStore.h"

namespace {

// Gives each test an empty store with settings on top. The store has to be declared before
// settings, since members are built in that order and settings is built from it. A test writes
// through store and reads through settings, and both see the same entries.
struct Settings
{
    Settings() { MemorySettingsStore::clearAll(); }
    MemorySettingsStore store{SettingsTable::Title};
    RaderuzadoSettings settings{store, QStringLiteral("/home/u/.local/share/raderuzado-suite/")};
};

}  // namespace

// There are two kinds of flag. Some are on unless the exact off word is stored: "aus" for
// Gitterlinien, "False" for RegisterMonatParameter, "0" for VerlaufSuche. BildZufaellig is the
// other way round and is on only for exactly "True". Upper and lower case count in both kinds, so
// "Aus" and "false" read as on for keys of the first kind. An absent key takes its default, which
// is on for VerlaufSuche.
TEST(RaderuzadoSettings, FlagsCompareTheWholeWord)
{
    // key, stored text (null: absent), reads as on
    struct Case { const char *key; const char *stored; bool on; };
    const Case cases[] = {
        {"Gitterlinien", nullptr, false},
        {"Gitterlinien", "aus", false},
        {"Gitterlinien", "ein", true},
        {"Gitterlinien", "Aus", true},
        {"Gitterlinien", "", true},
        {"RegisterMonatParameter", nullptr, false},
        {"RegisterMonatParameter", "False", false},
        {"RegisterMonatParameter", "false", true},
        {"RegisterMonatParameter", "True", true},
        {"MinimierenVorWallpaper", "0", true},
        {"BildZufaellig", nullptr, false},
        {"BildZufaellig", "True", true},
        {"BildZufaellig", "true", false},
        {"BildZufaellig", "1", false},
        {"VerlaufSuche", nullptr, true},
        {"VerlaufSuche", "0", false},
        {"VerlaufSuche", "1", true},
        {"VerlaufSuche", "False", true},
        {"FirstStart", nullptr, false},
        {"FirstStart", "True", true},
        {"Extensions3", "1", true},
        {"Extensions3", nullptr, false},
    };
    for (const Case &c : cases) {
        // A new store for each case, so that a row with null really reads the default and not the
        // text of the row before.
        Settings s;
        const QString key = QString::fromLatin1(c.key);
        if (c.stored)
            s.store.setValue(key, QString::fromLatin1(c.stored));
        EXPECT_EQ(s.settings.flag(key), c.on) << c.key << " = " << (c.stored ? c.stored : "(none)");
    }
}

// Writes each flag and reads it back. The stored word is checked as well, because a wrong one such
// as "False" for VerlaufSuche would read as on again.
TEST(RaderuzadoSettings, FlagsAreWrittenWithTheirOwnWords)
{
    struct Case { const char *key; const char *on; const char *off; };
    const Case cases[] = {{"Gitterlinien", "ein", "aus"}, {"BildZufaellig", "True", "False"}, {"VerlaufSuche", "1", "0"},
                          {"RegisterMonatParameter", "True", "False"}, {"FirstStart", "True", "False"}};
    for (const Case &c : cases) {
        Settings s;
        const QString key = QString::fromLatin1(c.key);
        s.settings.setFlag(key, true);
        EXPECT_EQ(s.store.value(key, QString()), QString::fromLatin1(c.on));
        EXPECT_TRUE(s.settings.flag(key));
        s.settings.setFlag(key, false);
        EXPECT_EQ(s.store.value(key, QString()), QString::fromLatin1(c.off));
        EXPECT_FALSE(s.settings.flag(key));
    }
}

TEST(RaderuzadoSettings, DefaultsFromTheTable)
{
    Settings s;
    const QString program = QStringLiteral("/home/u/.local/share/raderuzado-suite/");
    EXPECT_EQ(s.settings.text(QStringLiteral("EinstellungSpeicherPfad")), program);
    EXPECT_EQ(s.settings.text(QStringLiteral("PfadBildOrdner")), program);
    EXPECT_EQ(s.settings.text(QStringLiteral("Ordnerliste")), program);
    // PfadBildOrdner has no fixed default of its own: while absent it takes the value of
    // EinstellungSpeicherPfad, so storing the one changes what the other reads.
    s.store.setValue(QStringLiteral("EinstellungSpeicherPfad"), QStringLiteral("/daten/Raderuzado/"));
    EXPECT_EQ(s.settings.text(QStringLiteral("PfadBildOrdner")), QStringLiteral("/daten/Raderuzado/"));

    EXPECT_EQ(s.settings.text(QStringLiteral("Bildbearbeitung 3")), QStringLiteral("leer"));
    EXPECT_EQ(s.settings.text(QStringLiteral("Header31")), QStringLiteral("2000"));
    EXPECT_EQ(s.settings.text(QStringLiteral("HeaderSuchliste27")), QStringLiteral("2000"));
    EXPECT_EQ(s.settings.text(QStringLiteral("HeaderVerlaufliste")), QStringLiteral("8000"));
    EXPECT_EQ(s.settings.text(QStringLiteral("Breitengrad")), QStringLiteral("51.1634"));
    EXPECT_EQ(s.settings.text(QStringLiteral("Laengengrad")), QStringLiteral("10.4477"));
    EXPECT_EQ(s.settings.number(QStringLiteral("Bildverhaeltnis")), 1.33);
    EXPECT_EQ(s.settings.text(QStringLiteral("Update")), QString());
    // An unknown key gives a null pointer, so the result of find has to be tested before use.
    EXPECT_EQ(SettingsTable::find(QStringLiteral("Bildbearbeitung 8")), nullptr);
    EXPECT_EQ(SettingsTable::find(QStringLiteral("Bildbearbeitung1")), nullptr);  // the blank belongs to the key
}

// One decimal sign is accepted, comma or point, whatever the locale. Text with both, such as
// "1.234,5", gives no value, since a group separator is not supported.
TEST(RaderuzadoSettings, NumbersAreReadInEitherLocaleForm)
{
    struct Case { const char *text; std::optional<double> value; };
    const Case cases[] = {{"1,33", 1.33}, {"1.33", 1.33}, {" 7380 ", 7380.0}, {"-15", -15.0},
                          {"", std::nullopt}, {"abc", std::nullopt}, {"1.234,5", std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(NumberText::parseLenient(QString::fromLatin1(c.text)), c.value) << c.text;

    Settings s;
    s.store.setValue(QStringLiteral("FormWidth"), QStringLiteral("12000,5"));
    EXPECT_EQ(s.settings.whole(QStringLiteral("FormWidth")), 12000);  // halves to even
    // Holds the present default locale. It applies to the whole process and is put back at the
    // end, otherwise later tests would write their numbers with a comma.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    s.settings.setNumber(QStringLiteral("Bildverhaeltnis"), 1.78);
    EXPECT_EQ(s.store.value(QStringLiteral("Bildverhaeltnis"), QString()), QStringLiteral("1,78"));
    // The number is stored without a group separator. "23.145" would be read back as 23.145 and
    // not as 23145.
    s.settings.setNumber(QStringLiteral("FormWidth"), 23145);
    EXPECT_EQ(s.store.value(QStringLiteral("FormWidth"), QString()), QStringLiteral("23145"));
    QLocale::setDefault(before);
}

// leadingNumber reads as far as the text makes a number and ignores blanks, so " 1 2" gives 12 and
// "12 Bilder" also 12. Unlike parseLenient it knows only the point: "7,5" stops at the comma and
// gives 7. Text without a number gives 0 and not an empty value, so the caller cannot tell "abc"
// from "0".
TEST(NumberText, LeadingNumberOfHeaderLines)
{
    struct Case { const char *text; double value; };
    const Case cases[] = {{"12", 12}, {" 1 2", 12}, {"12 Bilder", 12}, {"3.6", 3.6}, {"abc", 0}, {"", 0},
                          {"-4", -4}, {"1e2", 100}, {"7,5", 7}, {".5", 0.5}, {"+", 0}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(NumberText::leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(NumberText::whole(2.5), 2);
    EXPECT_EQ(NumberText::whole(3.5), 4);
    // Too large a value is held at the largest int, because converting it directly would be
    // undefined in C++.
    EXPECT_EQ(NumberText::whole(1e20), std::numeric_limits<int>::max());
}

// With an empty store each field shows its default from the table. The position and size fields
// are optional: stored text that is no number leaves them empty, and does not bring the default
// back.
TEST(RaderuzadoSettings, MainWindowSettingsWithNothingStored)
{
    Settings s;
    const MainWindowSettings m = readMainWindowSettings(s.settings);
    EXPECT_EQ(m.WindowState, 0);
    EXPECT_EQ(m.FormLeft, 10.0);
    EXPECT_EQ(m.FormTop, 10.0);
    EXPECT_EQ(m.FormWidth, 23145.0);
    EXPECT_EQ(m.FormHeight, 9840.0);
    EXPECT_FALSE(m.Gitterlinien);
    EXPECT_FALSE(m.RegisterMonatParameter);
    EXPECT_FALSE(m.MinimierenVorWallpaper);
    EXPECT_FALSE(m.BildZufaellig);
    EXPECT_TRUE(m.VerlaufSuche);
    EXPECT_EQ(m.ProgSchriftName, QStringLiteral("Segoe UI"));
    EXPECT_EQ(m.ProgSchriftSize, 10.0);
    EXPECT_EQ(m.ScrollLeft, 7380.0);
    EXPECT_EQ(m.ScrollHeight, 5535.0);
    for (const QString &slot : m.Bildbearbeitung)
        EXPECT_EQ(slot, QStringLiteral("leer"));
    EXPECT_EQ(m.BildChangeNr, 1);

    s.store.setValue(QStringLiteral("FormLeft"), QStringLiteral("links"));
    EXPECT_FALSE(readMainWindowSettings(s.settings).FormLeft.has_value());  // left as the window has it
}

// Only a number above the row count is corrected: 13 with 12 rows becomes 1, while 12 is still
// valid. Without a setting the current number 7 stays.
TEST(RaderuzadoSettings, CurrentNumberAtStart)
{
    struct Case { std::optional<int> setting; int current; int rows; int expected; int bildAnzahl; };
    const Case cases[] = {
        {13, 7, 12, 1, 12},  // beyond the list: the first entry
        {12, 7, 12, 12, -1},
        {0, 7, 12, 0, -1},   // 0 stays
        {std::nullopt, 7, 12, 7, -1},
    };
    for (const Case &c : cases) {
        // A value the function would not write itself. Where it is still -1 afterwards, bildAnzahl
        // was left alone; it is set, to the row count, only when the number was beyond the list.
        int bildAnzahl = -1;
        EXPECT_EQ(currentNumberAtStart(c.setting, c.current, c.rows, bildAnzahl), c.expected);
        EXPECT_EQ(bildAnzahl, c.bildAnzahl);
    }
}
