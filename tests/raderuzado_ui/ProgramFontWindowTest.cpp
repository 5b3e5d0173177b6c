// "&Programmschrift...": the notice, the choice stored, name and size applied.
#include <QLabel>

#include "controls/ListView.h"
#include "raderuzado/core/RaderuzadoSettings.h"
#include "CollectionCommandsFixture.h"

// Runs the program font command in a started main window, with the font dialog replaced by the
// SchriftWahl callback, which gets the font to start from and returns the chosen one, or an empty
// optional for a cancel. Each test calls start() first and sets the callback before the click,
// because the command asks it while it runs. The outcome is then read from the stored settings and
// from the widgets' own fonts.
class ProgramFontWindow : public CollectionCommandsFixture
{};

TEST_F(ProgramFontWindow, ABoldChoiceStoresNameAndSizeAndAppliesThemNotBold)
{
    ASSERT_TRUE(start());
    const QString listFamily = lvwBilder()->font().family();
    QFont offered;
    window->layoutCommands().SchriftWahl = [&offered](const QFont &start) {
        offered = start;
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPointSizeF(14);
        // Bold is part of the choice on purpose: a command that passed the returned font on whole
        // would fail the checks below.
        f.setBold(true);
        return std::optional<QFont>(f);
    };
    window->layoutCommands().mnuProgSchrift_Click();
    ASSERT_FALSE(seam->requests().isEmpty());
    EXPECT_EQ(seam->requests().first().title, QStringLiteral("aktuelle Schriftart"));
    EXPECT_EQ(seam->requests().first().prompt, QStringLiteral("Schriftname: Segoe UI\r\nSchriftgröße: 12"));
    // The dialog must start from the family the list had before the click, whatever name the
    // notice shows.
    EXPECT_EQ(offered.family(), listFamily);

    EXPECT_EQ(state->settings->text(QStringLiteral("ProgSchriftName")), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(state->settings->number(QStringLiteral("ProgSchriftSize")), std::optional<double>(14));
    for (const char *name : {"lvwBilder", "lvwSuchliste", "lvwVerlauf", "lvwOrdner", "lvwMonat"}) {
        auto *list = window->findChild<ListView *>(QString::fromLatin1(name));
        ASSERT_NE(list, nullptr) << name;
        EXPECT_EQ(list->font().family(), QStringLiteral("DejaVu Serif")) << name;
        EXPECT_EQ(list->font().pointSizeF(), 14) << name;
        EXPECT_FALSE(list->font().bold()) << name;
    }
    auto *label = window->findChild<QLabel *>(QStringLiteral("lblExif0"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font().pointSizeF(), 14);
    EXPECT_FALSE(label->font().bold());
}

TEST_F(ProgramFontWindow, TheExifListKeepsItsFont)
{
    ASSERT_TRUE(start());
    auto *exif = window->findChild<ListView *>(QStringLiteral("lvwExifTool"));
    ASSERT_NE(exif, nullptr);
    const QFont before = exif->font();
    window->layoutCommands().SchriftWahl = [](const QFont &) {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPointSizeF(17);
        return std::optional<QFont>(f);
    };
    window->layoutCommands().mnuProgSchrift_Click();
    // This proves that the choice was applied at all; without it an unchanged Exif list would say
    // nothing.
    EXPECT_EQ(lvwBilder()->font().pointSizeF(), 17);
    EXPECT_EQ(exif->font(), before);
}

TEST_F(ProgramFontWindow, CancellingChangesNothing)
{
    ASSERT_TRUE(start());
    const QFont before = lvwBilder()->font();
    window->layoutCommands().SchriftWahl = [](const QFont &) { return std::optional<QFont>(); };
    window->layoutCommands().mnuProgSchrift_Click();
    // The one request is the notice that comes before the choice, so a cancel adds no message.
    EXPECT_EQ(seam->requests().size(), 1);
    EXPECT_FALSE(state->settings->store().contains(QStringLiteral("ProgSchriftName")));
    EXPECT_EQ(lvwBilder()->font(), before);
}
