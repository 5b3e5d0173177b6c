// The main window's settings as numbers and switches, and the monitor's standby command.
#include <gtest/gtest.h>

#include "lensdeck/core/LensdeckConfig.h"
#include "lensdeck/core/MonitorStandby.h"
#include "platform/SettingsStore.h"
#include "TestSupport.h"
#include "fakes/MemorySettingsStore.h"

// Turns stored text into the typed fields of LensdeckConfig, first from an empty store to show the
// defaults, then from awkward spellings. read() returns its result by value, so changed settings
// show up in c only after another read. The second test picks a standby command from the platform
// name and a lookup that says which programs exist.
TEST(LensdeckConfig, DefaultsNumbersAndSwitches)
{
    MemorySettingsStore s(QStringLiteral("LensdeckConfigTest"));
    LensdeckConfig c = LensdeckConfig::read(s, QStringLiteral("/prog/"));
    EXPECT_EQ(c.Schwelle, 20000);
    EXPECT_EQ(c.JpegQualitaet, 70);
    EXPECT_EQ(c.PruefIntervall, 1);
    EXPECT_EQ(c.AnzahlNamen, 1);
    EXPECT_EQ(c.BildOrdner, QStringLiteral("/prog/"));
    EXPECT_EQ(c.ZeitpunktFoto, QStringLiteral("00:00:00"));
    EXPECT_FALSE(c.FTPAktiv);

    s.setValue(QStringLiteral("FTPdateinamen"), QStringLiteral(" 2,5 "));  // halves to even
    s.setValue(QStringLiteral("JPEG-Kompression"), QStringLiteral("85.6"));
    s.setValue(QStringLiteral("FTP-On"), QStringLiteral("1.0"));
    s.setValue(QStringLiteral("LensdeckWave"), QStringLiteral("True"));  // not 1: off
    // Backslashes become slashes and a missing final slash is added. The next value, x, is no
    // number and gives camera 0.
    s.setValue(QStringLiteral("Bildpfad"), QStringLiteral("C:\\Bilder"));
    s.setValue(QStringLiteral("LensdeckWebcamNr."), QStringLiteral("x"));
    c = LensdeckConfig::read(s, QStringLiteral("/prog/"));
    EXPECT_EQ(c.AnzahlNamen, 2);
    EXPECT_EQ(c.JpegQualitaet, 86);
    EXPECT_TRUE(c.FTPAktiv);
    EXPECT_FALSE(c.FotoTon);
    EXPECT_EQ(c.BildOrdner, QStringLiteral("C:/Bilder/"));
    EXPECT_EQ(c.WebcamNr, 0);
    MemorySettingsStore::clearAll();
}

TEST(MonitorStandby, TheDesktopsOwnCommandOrNone)
{
    const auto having = [](QStringList programs) {
        // The list is captured by value because the returned function outlives the call. An empty
        // string means that the program was not found.
        return [programs](const QString &name) { return programs.contains(name) ? QStringLiteral("/usr/bin/") + name : QString(); };
    };
    EXPECT_EQ(MonitorStandby::command(QStringLiteral("xcb"), having({QStringLiteral("xset"), QStringLiteral("xdg-screensaver")})),
              (QStringList{QStringLiteral("/usr/bin/xset"), QStringLiteral("dpms"), QStringLiteral("force"), QStringLiteral("off")}));
    // xset is found here too but passed over on Wayland, while under xcb it wins over
    // xdg-screensaver.
    EXPECT_EQ(MonitorStandby::command(QStringLiteral("wayland"), having({QStringLiteral("xset"), QStringLiteral("xdg-screensaver")})),
              (QStringList{QStringLiteral("/usr/bin/xdg-screensaver"), QStringLiteral("activate")}));
    EXPECT_TRUE(MonitorStandby::command(QStringLiteral("xcb"), having({})).isEmpty());
}
