// The "&?" menu: help pages, tips window, version notice, web pages and the read-me.
#include <QCheckBox>
#include <QLabel>
#include <QPointer>

#include "CollectionCommandsFixture.h"
#include "platform/ProcessRunner.h"
#include "raderuzado/ui/Tipbox.h"
#include "fakes/FakeProcessRunner.h"
#include "fakes/FakeShell.h"

using TestSupport::writeBytes;

class HelpMenu : public CollectionCommandsFixture
{
protected:
    // Null if the state holds another kind of shell.
    FakeShell *fakeShell() const { return dynamic_cast<FakeShell *>(state->shell.get()); }
    // Null while no tips window exists. A closed one can still be found until its deferred
    // deletion has run.
    Tipbox *tipbox() const { return window->findChild<Tipbox *>(QStringLiteral("Tipbox")); }
    // Needs an open tips window. A missing control ends the whole run with its name, so callers
    // can use the result without a null check.
    template <class T>
    T *inTips(const char *name) const
    {
        T *found = tipbox()->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("The tips window has no %s", name);
        return found;
    }
    QString tipText() const { return inTips<QLabel>("lblTipText")->text(); }
    // Syncs before reading, so the answer reflects what is stored; a key that was never written
    // gives an empty string.
    QString storedTipsSetting()
    {
        state->store->sync();
        return state->store->value(QStringLiteral("Show Tips at Startup"), QString());
    }
};

TEST_F(HelpMenu, HelpOpensOurStartPageAndQuickStartItsTopic)
{
    ASSERT_TRUE(start());
    const QString folder = program + QStringLiteral("help/raderuzado/");
    window->help().mnuHilfe_Click();  // no pages yet: nothing opens, and the user is told why
    EXPECT_TRUE(fakeShell()->calls.filter(QStringLiteral("openDocument")).isEmpty());
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_TRUE(lastRequest().prompt.contains(folder + QStringLiteral("index.html"))) << lastRequest().prompt.toStdString();

    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(folder + QStringLiteral("index.html"), "<html></html>");
    writeBytes(folder + QStringLiteral("schnellstart.html"), "<html></html>");
    fakeShell()->calls.clear();
    // The message about the missing page is already counted here, so the check below sees only new
    // ones.
    const qsizetype asked = seam->requests().size();
    window->help().mnuHilfe_Click();
    window->help().mnuSchnellstart_Click();
    EXPECT_EQ(seam->requests().size(), asked);
    EXPECT_EQ(fakeShell()->calls, (QStringList{QStringLiteral("openDocument ") + folder + QStringLiteral("index.html"),
                                               QStringLiteral("openDocument ") + folder +
                                                   QStringLiteral("schnellstart.html")}));
}

TEST_F(HelpMenu, TipsShowOneLineAfterTheOtherAndTheCommandSwitchesThemOnAgain)
{
    // The empty second line is a tip of its own: the order is "eins", an empty text, "drei", and
    // then "eins" again.
    writeBytes(program + QStringLiteral("TipOfDay.ini"), "eins\r\n\r\ndrei\r\n");
    // Stored as off, so the "1" found further down can only come from the command.
    setting(QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
    setting(QStringLiteral("ProgSchriftName"), QStringLiteral("DejaVu Serif"));
    ASSERT_TRUE(start());
    window->help().mnuTips_Click();
    ASSERT_NE(tipbox(), nullptr);
    EXPECT_TRUE(tipbox()->isVisible());
    EXPECT_FALSE(tipbox()->isModal());  // the main window stays usable
    EXPECT_EQ(storedTipsSetting(), QStringLiteral("1"));
    EXPECT_TRUE(inTips<QCheckBox>("chkLoadTipsAtStartup")->isChecked());
    // Plain text keeps anything that looks like markup in the tips file from being interpreted.
    EXPECT_EQ(inTips<QLabel>("lblTipText")->textFormat(), Qt::PlainText);
    EXPECT_EQ(inTips<QLabel>("lblTipText")->font().family(), QStringLiteral("DejaVu Serif"));

    EXPECT_EQ(tipText(), QStringLiteral("eins"));
    inTips<CommandButton>("cmdNextTip")->click();
    EXPECT_EQ(tipText(), QString());
    inTips<CommandButton>("cmdNextTip")->click();
    EXPECT_EQ(tipText(), QStringLiteral("drei"));
    inTips<CommandButton>("cmdNextTip")->click();
    EXPECT_EQ(tipText(), QStringLiteral("eins"));

    inTips<QCheckBox>("chkLoadTipsAtStartup")->setChecked(false);
    // Unticking stores the setting at once, while the window is still open.
    EXPECT_EQ(storedTipsSetting(), QStringLiteral("0"));
    // The QPointer becomes null when the window is destroyed, which makes the deletion visible
    // below.
    QPointer<Tipbox> box = tipbox();
    inTips<CommandButton>("cmdOK")->click();
    // The window is deleted through a posted event, and such deletions do not run by themselves in
    // a test without an event loop, so they are sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());

    // Opened again: checked, "1" stored, from the first tip.
    window->help().mnuTips_Click();
    ASSERT_NE(tipbox(), nullptr);
    EXPECT_EQ(storedTipsSetting(), QStringLiteral("1"));
    EXPECT_TRUE(inTips<QCheckBox>("chkLoadTipsAtStartup")->isChecked());
    EXPECT_EQ(tipText(), QStringLiteral("eins"));
    tipbox()->close();
}

TEST_F(HelpMenu, TheTipsWindowClosesItselfWhenTipsAreSwitchedOffAndTellsOfAMissingFile)
{
    ASSERT_TRUE(start());
    state->store->setValue(QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
    // Built by hand instead of through the menu, because the command would first set the setting
    // back to "1" and the window would stay open.
    QPointer<Tipbox> off = new Tipbox(*state->store, program, window.get());
    // False means that the window is not to be shown; it has then also arranged its own deletion.
    EXPECT_FALSE(off->Form_Load());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(off.isNull());

    // The command switches tips on again, so this window stays and shows the message in place of a
    // tip.
    window->help().mnuTips_Click();  // no "TipOfDay.ini" in the program folder
    ASSERT_NE(tipbox(), nullptr);
    EXPECT_TRUE(tipText().startsWith(QStringLiteral("Die Datei TipOfDay.ini wurde nicht gefunden? \n\nTextdatei")));
    tipbox()->close();
}

TEST_F(HelpMenu, TheVersionNoticeOpensTheDownloadPageOnlyAfterOk)
{
    ASSERT_TRUE(start());
    // Answers are prepared before the command, since the notice is put to the user while it runs.
    seam->answer(QStringLiteral("Exit"));
    window->help().mnuUpdateSuchen_Click();
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_EQ(lastRequest().title, QStringLiteral("Programminformation"));
    EXPECT_TRUE(lastRequest().prompt.startsWith(QStringLiteral("aktuelle Version: ")));
    EXPECT_TRUE(fakeShell()->calls.filter(QStringLiteral("openAddress")).isEmpty());

    // The address comes from the "Update" setting, which is read when the command runs, so no
    // restart is needed.
    state->store->setValue(QStringLiteral("Update"), QStringLiteral("https://example.org/neu"));
    seam->answer(QStringLiteral("Ok"));
    window->help().mnuUpdateSuchen_Click();
    EXPECT_EQ(fakeShell()->calls.filter(QStringLiteral("openAddress")),
              QStringList{QStringLiteral("openAddress https://example.org/neu")});
}

TEST_F(HelpMenu, WebPagesOpenTheirSettingOrSayThatNoneIsSet)
{
    ASSERT_TRUE(start());
    // Each handler is paired with the name of the setting that holds its address.
    const std::pair<void (HelpMenuCommands::*)(), const char *> pages[] = {
        {&HelpMenuCommands::mnuNutzungslizenz_Click, "Nutzungslizenz"},
        {&HelpMenuCommands::mnuProblembericht_Click, "Problembericht"},
        {&HelpMenuCommands::mnuSpende_Click, "Spende"},
        {&HelpMenuCommands::mnuWebsite_Click, "Website"},
    };
    // Each page runs twice: without an address it must give one message and open nothing, with an
    // address it must open exactly that one.
    for (const auto &[handler, key] : pages) {
        SCOPED_TRACE(key);
        const qsizetype asked = seam->requests().size();
        fakeShell()->calls.clear();
        (window->help().*handler)();
        EXPECT_EQ(seam->requests().size(), asked + 1);
        EXPECT_TRUE(lastRequest().prompt.contains(QStringLiteral("keine Internetadresse")));
        EXPECT_TRUE(fakeShell()->calls.isEmpty());

        const QString address = QStringLiteral("https://example.org/") + QString::fromLatin1(key);
        state->store->setValue(QString::fromLatin1(key), address);
        (window->help().*handler)();
        // Comparing the whole list also shows that the address was opened only once.
        EXPECT_EQ(fakeShell()->calls, QStringList{QStringLiteral("openAddress ") + address});
    }
}

TEST_F(HelpMenu, ReadMeGoesToItsAssociatedProgramOrSaysWhyNot)
{
    FakeProcessRunner runner;
    ASSERT_TRUE(start());
    // The runner is handed over through the Exif commands, but the read-me command starts its
    // program through it as well.
    window->exif().setProcessRunner(&runner);
    window->help().mnuReadMe_Click();  // no read-me
    EXPECT_EQ(lastRequest().title, QStringLiteral("frmWallpapers_mnuReadMe_Click"));
    EXPECT_TRUE(runner.calls.isEmpty());

    writeBytes(program + QStringLiteral("readme.txt"), "Raderuzado\r\n");
    // The read-me exists from here on, so the next message can only be about the missing program.
    const qsizetype asked = seam->requests().size();
    window->help().mnuReadMe_Click();  // no program for text files
    EXPECT_EQ(seam->requests().size(), asked + 1);
    EXPECT_TRUE(runner.calls.isEmpty());

    fakeShell()->associated = QStringLiteral("/usr/bin/texteditor");
    window->help().mnuReadMe_Click();
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls[0].program, QStringLiteral("/usr/bin/texteditor"));
    // The path is passed as one argument of a list, so spaces in it need no quoting.
    EXPECT_EQ(runner.calls[0].arguments, QStringList{program + QStringLiteral("readme.txt")});
}

TEST_F(HelpMenu, WhatCannotBeOpenedIsSaidWithItsReason)
{
    const QString folder = program + QStringLiteral("help/raderuzado/");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(folder + QStringLiteral("index.html"), "<html></html>");
    setting(QStringLiteral("Website"), QStringLiteral("https://example.org/produkt"));
    setting(QStringLiteral("FAQ"), QStringLiteral("https://example.org/faq"));
    ASSERT_TRUE(start());
    // From here on the shell refuses to open anything and gives the reason set on the next line.
    fakeShell()->answer = false;
    fakeShell()->problem = QStringLiteral("kein Browser");
    // Each command is paired with the path or address that its message must name, so the user
    // learns what failed as well as why.
    const std::pair<void (HelpMenuCommands::*)(), QString> commands[] = {
        {&HelpMenuCommands::mnuHilfe_Click, folder + QStringLiteral("index.html")},
        {&HelpMenuCommands::mnuWebsite_Click, QStringLiteral("https://example.org/produkt")},
        {&HelpMenuCommands::mnuFAQ_Click, QStringLiteral("https://example.org/faq")},
    };
    for (const auto &[command, what] : commands) {
        SCOPED_TRACE(what.toStdString());
        const qsizetype asked = seam->requests().size();
        (window->help().*command)();
        // Stops here if no message came, as lastRequest would otherwise show the one from the
        // round before.
        ASSERT_EQ(seam->requests().size(), asked + 1);
        EXPECT_TRUE(lastRequest().prompt.contains(what)) << lastRequest().prompt.toStdString();
        EXPECT_TRUE(lastRequest().prompt.contains(QStringLiteral("kein Browser")));
    }
    // Handed on, and failed afterwards: said all the same.
    const qsizetype asked = seam->requests().size();
    // The main window has to have set this callback during start; the test then calls it in the
    // shell's place, as for a failure that shows only after the opening call has returned.
    ASSERT_TRUE(state->shell->openFailed);
    state->shell->openFailed(QStringLiteral("/bilder/a.jpg"), QStringLiteral("xdg-open fand keines"));
    ASSERT_EQ(seam->requests().size(), asked + 1);
    EXPECT_TRUE(lastRequest().prompt.contains(QStringLiteral("/bilder/a.jpg")));
    EXPECT_TRUE(lastRequest().prompt.contains(QStringLiteral("xdg-open fand keines")));
}
