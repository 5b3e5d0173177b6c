// The notice before the font choice shows the stored font or its own defaults.
#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "raderuzado/core/ProgramFont.h"
#include "fakes/MemorySettingsStore.h"

TEST(ProgramFontNotice, ShowsTheStoredTextsOrSegoeUi12)
{
    MemorySettingsStore store;
    EXPECT_EQ(ProgramFont::notice(store), QStringLiteral("Schriftname: Segoe UI\r\nSchriftgröße: 12"));
    store.setValue(ProgramFont::NameKey, QStringLiteral("DejaVu Sans"));
    store.setValue(ProgramFont::SizeKey, QStringLiteral("11,25"));
    EXPECT_EQ(ProgramFont::notice(store), QStringLiteral("Schriftname: DejaVu Sans\r\nSchriftgröße: 11,25"));
}
