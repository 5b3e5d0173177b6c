// The FTP access in the options dialog: fields, transport, pinned key and the password,
// which is shown as stars only and kept where Skyferry finds it.
#include <QComboBox>
#include <QLabel>

#include "fakes/NoPasswordVault.h"
#include "fakes/MemoryPasswordVault.h"
#include "common/core/modDesktop3.h"
#include "lensdeck/core/LensdeckKeys.h"
#include "OptionsDialogFixture.h"
#include "fakes/MemorySettingsStore.h"
#include "ftp/FtpAccess.h"

namespace {

// Builds the expected stored password with the same call that a scrambled password is made with,
// so a comparison shows that the dialog stored it in this form; it does not test the scrambling
// itself. Comparing two separate calls relies on equal input giving equal output.
QString scrambled(const QString &password)
{
    return modDesktop3::ScrambleText(password, modDesktop3::DefaultScrambleKey, true);
}

}  // namespace

using OptionsFtp = OptionsDialogFixture;

// The fields and labels are asked one by one besides the frame, because each must be disabled
// itself. The switch starts as "1", so the single click turns it off.
TEST_F(OptionsFtp, FrameFollowsItsCheckBox)
{
    set(LensdeckKeys::FtpOn, QStringLiteral("1"));
    open();
    EXPECT_TRUE(control<QWidget>("fraFTP")->isEnabled());
    for (const char *name : {"txtFTP0", "txtFTP1", "txtFTP2", "txtFTP3", "txtPin"})
        EXPECT_TRUE(box(name)->isEnabled()) << name;
    EXPECT_TRUE(control<QLabel>("lblBez6")->isEnabled());
    check("chkFTP")->click();
    EXPECT_FALSE(control<QWidget>("fraFTP")->isEnabled());
    for (const char *name : {"txtFTP0", "txtFTP1", "txtFTP2", "txtFTP3", "txtPin"})
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    EXPECT_FALSE(combo("cboTransport")->isEnabled());
    for (const char *name : {"lblBez4", "lblBez5", "lblBez6", "lblBez7"})
        EXPECT_FALSE(control<QLabel>(name)->isEnabled()) << name;
}

TEST_F(OptionsFtp, RemoteFolderGetsItsSlash)
{
    // The saved folder must end in exactly one slash: "webcam" gains one, an empty box becomes
    // "/", and "/www/cam/" is left as it is.
    const std::pair<const char *, const char *> cases[] = {{"webcam", "webcam/"}, {"", "/"}, {"/www/cam/", "/www/cam/"}};
    for (const auto &[typed, saved] : cases) {
        open();
        box("txtFTP3")->setText(QString::fromUtf8(typed));
        click("cmdOk");
        EXPECT_EQ(stored(FtpAccess::FolderKey), QString::fromUtf8(saved)) << typed;
    }
}

// The switch is left unset here, so the frame starts off. The values must still be loaded, and OK
// must still save them, or switching FTP off would lose the access data.
TEST_F(OptionsFtp, AccessFieldsRoundTripEvenWithTheFrameOff)
{
    set(FtpAccess::UserKey, QStringLiteral("kamera"));
    set(FtpAccess::ServerKey, QStringLiteral("ftp.example.org"));
    set(FtpAccess::FolderKey, QStringLiteral("/bilder/"));
    open();
    EXPECT_EQ(box("txtFTP0")->text(), QStringLiteral("kamera"));
    EXPECT_EQ(box("txtFTP1")->text(), QStringLiteral("ftp.example.org"));
    EXPECT_EQ(box("txtFTP3")->text(), QStringLiteral("/bilder/"));
    box("txtFTP1")->setText(QStringLiteral("nas.local:2121"));
    click("cmdOk");
    // OK writes the switch out as "0" although it was absent before.
    EXPECT_EQ(stored(LensdeckKeys::FtpOn), QStringLiteral("0"));
    EXPECT_EQ(stored(FtpAccess::UserKey), QStringLiteral("kamera"));
    EXPECT_EQ(stored(FtpAccess::ServerKey), QStringLiteral("nas.local:2121"));
}

TEST_F(OptionsFtp, TransportAndPinnedKeyRoundTrip)
{
    const QString pin = QStringLiteral("sha256//YhKJKSzoTt2b5FP18fvpHo7fJYqQCjAa3HWY3tvRMwE=");
    struct Case
    {
        const char *stored;
        int shown;
        int chosen;
        const char *saved;
    };
    // Each row gives the stored value, the index shown, the index then chosen and the value saved.
    // A missing value and the out-of-range "9" both show index 0; in the "9" row index 0 is kept,
    // so OK replaces the bad value with "0".
    const Case cases[] = {{nullptr, 0, 2, "2"}, {"1", 1, 0, "0"}, {"2", 2, 1, "1"}, {"9", 0, 0, "0"}};
    for (const Case &c : cases) {
        // Without this, the transport saved by the pass before would still be in the store.
        MemorySettingsStore::clearAll();
        if (c.stored)
            set(FtpAccess::TlsKey, QString::fromUtf8(c.stored));
        set(FtpAccess::PinKey, pin);
        open();
        EXPECT_EQ(combo("cboTransport")->currentIndex(), c.shown) << (c.stored ? c.stored : "none");
        EXPECT_EQ(box("txtPin")->text(), pin);
        combo("cboTransport")->setCurrentIndex(c.chosen);
        // The blanks around the key must be trimmed on saving, as pasted text often brings some
        // along.
        box("txtPin")->setText(QStringLiteral("  sha256//abc= "));
        click("cmdOk");
        EXPECT_EQ(stored(FtpAccess::TlsKey), QString::fromUtf8(c.saved));
        EXPECT_EQ(stored(FtpAccess::PinKey), QStringLiteral("sha256//abc="));
        NoPasswordVault none;
        // Reading back through FtpAccess ties the dialog to its consumer: the combo index, the
        // saved number and the transport's enum value must stay the same, so reordering one of
        // them breaks this.
        const FtpAccess access = FtpAccess::read(settings, none);
        EXPECT_EQ(int(access.transport), c.chosen);
        EXPECT_EQ(access.pin, QStringLiteral("sha256//abc="));
    }
}

TEST_F(OptionsFtp, DefaultPasswordIsShownAsStarsAndStoredOnOk)
{
    open();
    QLineEdit *password = box("txtFTP2");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->text(), FtpAccess::DefaultPassword);
    // displayText() is what the box paints, one star for each character, while text() still
    // returns the real password.
    EXPECT_EQ(password->displayText(), QString(FtpAccess::DefaultPassword.size(), u'*'));
    click("cmdOk");
    EXPECT_EQ(stored(FtpAccess::LoginKey), scrambled(FtpAccess::DefaultPassword));
}

// An emptied box means "no change", not "no password": OK leaves the stored "geheim" alone.
TEST_F(OptionsFtp, EmptyPasswordBoxKeepsTheStoredPassword)
{
    set(FtpAccess::LoginKey, scrambled(QStringLiteral("geheim")));
    open();
    EXPECT_EQ(box("txtFTP2")->text(), QStringLiteral("geheim"));
    EXPECT_EQ(box("txtFTP2")->displayText(), QStringLiteral("******"));
    box("txtFTP2")->clear();
    click("cmdOk");
    EXPECT_EQ(stored(FtpAccess::LoginKey), scrambled(QStringLiteral("geheim")));
}

TEST_F(OptionsFtp, NewPasswordIsStoredScrambledWithoutASecretService)
{
    open();
    box("txtFTP2")->setText(QStringLiteral("neu-Wort"));
    click("cmdOk");
    EXPECT_EQ(stored(FtpAccess::LoginKey), scrambled(QStringLiteral("neu-Wort")));
    NoPasswordVault none;
    // Reads it back with a vault that offers no service, so the password has to come from the
    // settings.
    EXPECT_EQ(FtpAccess::read(settings, none).password, QStringLiteral("neu-Wort"));
}

TEST_F(OptionsFtp, PasswordGoesToTheSecretServiceWhereOneRuns)
{
    // The vault has to be in place before open(), so that the dialog works with it from the start.
    vault = std::make_unique<MemoryPasswordVault>();
    set(FtpAccess::LoginKey, scrambled(QStringLiteral("alt")));
    open();
    // The vault is still empty, so the box falls back to the scrambled copy in the settings.
    // Saving then moves the password over: the vault gets "tresor" and the settings entry goes.
    EXPECT_EQ(box("txtFTP2")->text(), QStringLiteral("alt"));
    box("txtFTP2")->setText(QStringLiteral("tresor"));
    click("cmdOk");
    EXPECT_EQ(vault->read(FtpAccess::VaultKey), std::optional<QString>(QStringLiteral("tresor")));
    EXPECT_EQ(stored(FtpAccess::LoginKey), QStringLiteral("<missing>"));  // no scrambled copy left behind

    // Opened again, the box shows the vault's password; emptied, the vault keeps it.
    open();
    EXPECT_EQ(box("txtFTP2")->text(), QStringLiteral("tresor"));
    box("txtFTP2")->clear();
    click("cmdOk");
    EXPECT_EQ(vault->read(FtpAccess::VaultKey), std::optional<QString>(QStringLiteral("tresor")));
}
