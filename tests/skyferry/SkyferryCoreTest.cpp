// Skyferry's logic without a server: addresses, names, the queue, the log, the FTP access.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fakes/NoPasswordVault.h"
#include "fakes/MemoryPasswordVault.h"
#include "common/core/modDesktop3.h"
#include "platform/SettingsStore.h"
#include "skyferry/core/modFTP.h"
#include "skyferry/core/UploadEvent.h"
#include "skyferry/core/UploadPass.h"
#include "ftp/FtpAccess.h"
#include "ftp/PasswordVault.h"
#include "ftp/UploadFolders.h"
#include "ScopedEnv.h"
#include "SkyferryTestUtil.h"
#include "fakes/MemorySettingsStore.h"

using namespace SkyferryTest;

// The text may hold a host and a port, nothing else. Blanks around it are dropped and a missing
// port becomes 21; an IPv6 address needs its brackets to keep its colons apart from the port's. A
// scheme, folder, user or inner blank gives an empty address, and so do the ports 0 and 70000,
// which lie outside 1 to 65535, and a colon with no port after it.
TEST(SkyferryAddress, ServerTextBecomesAnFtpAddressOrNothing)
{
    const struct {
        QString server;
        QByteArray url;
    } cases[] = {
        {QStringLiteral("ftp.example.com"), "ftp://ftp.example.com:21/"},
        {QStringLiteral("  ftp.example.com:2121 "), "ftp://ftp.example.com:2121/"},
        {QStringLiteral("127.0.0.1:21"), "ftp://127.0.0.1:21/"},
        {QStringLiteral("[::1]:990"), "ftp://[::1]:990/"},
        {QStringLiteral("cam-host_1"), "ftp://cam-host_1:21/"},
        {QString(), ""},
        {QStringLiteral("ftp://host"), ""},
        {QStringLiteral("host/folder"), ""},
        {QStringLiteral("user@host"), ""},
        {QStringLiteral("two words"), ""},
        {QStringLiteral("host:0"), ""},
        {QStringLiteral("host:70000"), ""},
        {QStringLiteral("host:"), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(modFTP::baseUrl(c.server), c.url) << qPrintable(c.server);
}

// In an FTP URL the slash after the host only separates, so a path from the server's root needs
// its first slash as %2F; without it "/cam/x.jpg" would be looked up below the login folder. Inner
// slashes stay, as they divide folders. A bare "#" or "?" could end the path early, and a bare "%"
// would be read as the start of an escape.
TEST(SkyferryAddress, RemoteNamesAreEncoded)
{
    const struct {
        QString remote;
        QByteArray path;
    } cases[] = {
        {QStringLiteral("/cam/x.jpg"), "%2Fcam/x.jpg"},
        {QStringLiteral("x.jpg"), "x.jpg"},
        {QStringLiteral("camx.jpg"), "camx.jpg"},
        {QStringLiteral("cam/my photo #1?.jpg"), "cam/my%20photo%20%231%3F.jpg"},
        {QStringLiteral("100%.jpg"), "100%25.jpg"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(modFTP::urlPath(c.remote), c.path) << qPrintable(c.remote);
}

// curl takes a pin without the "sha256//" prefix for the name of a key file, so such text must not
// get through. Each hash is 44 base64 characters, which makes the one cut to 20 invalid. Several
// pins may be joined by ";", but none may be empty, so a trailing ";" is refused, and the prefix
// must be in small letters.
TEST(SkyferryAddress, OnlyPinsInCurlsHashFormAreTaken)
{
    const QString key = QStringLiteral("KA1fDhvKag0rcwlu2LiKuao7ZGpugsqf+FYq4NjqkqY=");
    const struct {
        QString pin;
        bool valid;
    } cases[] = {
        {QStringLiteral("sha256//") + key, true},
        {QStringLiteral("sha256//") + key + QStringLiteral(";sha256//") + key, true},
        {key, false},                                          // no "sha256//"
        {QStringLiteral("/etc/ssl/cert.pem"), false},          // curl would read a file
        {QStringLiteral("sha256//") + key.left(20), false},    // cut short
        {QStringLiteral("sha256//") + key + u';', false},
        {QStringLiteral("SHA256//") + key, false},
        {QString(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(modFTP::validPin(c.pin), c.valid) << qPrintable(c.pin);
}

// An FTP command ends at CR LF, so this name would reach the server as two commands, the second
// being "DELE b". PutFile() has to answer false.
TEST(SkyferryAddress, NamesWithLineBreaksAreRefused)
{
    modFTP ftp;
    EXPECT_FALSE(ftp.PutFile(QStringLiteral("/nonexistent"), QStringLiteral("a\r\nDELE b"), modFTP::FTP_TRANSFER_TYPE_BINARY));
}

// The two texts of one event differ on purpose: the status ends in "!", the log does not. A reason
// goes into the log alone, in brackets, and the brackets vanish when it is empty. A failed upload
// with a reason also says that the file is tried again after the others; a failed connection gives
// just its reason.
TEST(SkyferryEvents, StatusAndLogTexts)
{
    const struct {
        UploadEvent event;
        QString status;
        QString log;
    } cases[] = {
        {{UploadEvent::Connecting, {}, {}}, QStringLiteral("Online-Verbindung herstellen..."), QStringLiteral("Online-Verbindung herstellen...")},
        {{UploadEvent::Connected, {}, {}}, QStringLiteral("Verbindung hergestellt!"), QStringLiteral("Verbindung hergestellt")},
        {{UploadEvent::Reconnected, {}, {}}, QStringLiteral("Verbindung wiederhergestellt!"), QStringLiteral("Verbindung wiederhergestellt")},
        {{UploadEvent::Uploaded, QStringLiteral("a b.jpg"), {}}, QStringLiteral("a b.jpg - Upload erfolgreich!"), QStringLiteral("a b.jpg - Upload erfolgreich")},
        {{UploadEvent::UploadFailed, QStringLiteral("a.jpg"), {}}, QStringLiteral("a.jpg - Fehler beim Upload der Datei!"),
         QStringLiteral("a.jpg - Fehler beim Upload der Datei")},
        {{UploadEvent::UploadFailed, QStringLiteral("a.jpg"), QStringLiteral("Größe auf dem Server weicht ab")},
         QStringLiteral("a.jpg - Fehler beim Upload der Datei!"),
         QStringLiteral("a.jpg - Fehler beim Upload der Datei (Größe auf dem Server weicht ab; neuer Versuch nach den anderen Dateien)")},
        {{UploadEvent::Disconnected, {}, {}}, QStringLiteral("Online-Verbindung getrennt!"), QStringLiteral("Online-Verbindung getrennt")},
        {{UploadEvent::ConnectFailed, {}, QStringLiteral("Anmeldung abgelehnt")}, QStringLiteral("Online-Verbindung fehlgeschlagen!"),
         QStringLiteral("Online-Verbindung fehlgeschlagen (Anmeldung abgelehnt)")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.event.statusText(), c.status);
        EXPECT_EQ(c.event.logText(), c.log);
    }
}

TEST(SkyferryLog, LinesAreDatedWindows1252WithCrLf)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("FTP-Upload.log"));
    modFTP::WriteLog(log, QStringLiteral("Grüße.jpg - Upload erfolgreich"));
    modFTP::WriteLog(log, QStringLiteral("Online-Verbindung getrennt"));
    const QByteArray bytes = TestSupport::readBytes(log);
    // In Windows-1252 "ü" and "ß" are the single bytes FC and DF. The literal is split because "e"
    // is a hex digit and would otherwise be read as part of the escape before it.
    EXPECT_TRUE(bytes.contains("Gr\xFC\xDF" "e.jpg - Upload erfolgreich\r\n"));
    EXPECT_TRUE(bytes.endsWith(" - Online-Verbindung getrennt\r\n"));
    bool wellFormed = false;
    // Two entries show that the second WriteLog() appended to the file instead of replacing it.
    EXPECT_EQ(logTexts(log, &wellFormed).size(), 2);
    EXPECT_TRUE(wellFormed);
}

TEST(SkyferryLog, ControlCharactersInATextNeverBreakItsLine)
{
    const struct {
        QString text;
        QByteArray written;
    } cases[] = {
        {QStringLiteral("a\nb.jpg - Upload erfolgreich"), "a?b.jpg - Upload erfolgreich"},
        {QStringLiteral("a\r\nb.jpg"), "a??b.jpg"},
        {QStringLiteral("a\rb.jpg"), "a?b.jpg"},
        {QStringLiteral("a\tb.jpg"), "a?b.jpg"},
        {QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x85) + QStringLiteral("c.jpg"), "a?b?c.jpg"},
        {QStringLiteral("Grüße.jpg"), "Gr\xFC\xDF" "e.jpg"},
    };
    for (const auto &c : cases) {
        // A new folder for each case keeps its log at a single entry, which the counts below rely
        // on.
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("FTP-Upload.log"));
        modFTP::WriteLog(log, c.text);
        const QByteArray bytes = TestSupport::readBytes(log);
        EXPECT_TRUE(bytes.endsWith(QByteArray(" - " + c.written + "\r\n"))) << bytes.constData();
        // The one LF and one CR allowed are those of the line's own ending.
        EXPECT_EQ(bytes.count('\n'), 1) << bytes.constData();
        EXPECT_EQ(bytes.count('\r'), 1) << bytes.constData();
    }
}

TEST(SkyferryQueue, ListsPlainFilesByNameAndUploadsOnlySettledOnes)
{
    QTemporaryDir dir;
    const QString q = dir.path() + u'/';
    queue(q, QStringLiteral("b.jpg"), "b");
    // The 0 makes A.jpg count as just modified, so it is listed but not yet ready.
    queue(q, QStringLiteral("A.jpg"), "a", 0);
    queue(q, QStringLiteral("c.jpg"), "c");
    queue(q, QStringLiteral(".d.jpg"), "d");
    QDir(q).mkpath(QStringLiteral("sub"));

    // The hidden file and the subfolder are left out; a file too fresh to upload is still listed.
    EXPECT_EQ(UploadPass::queueFiles(q),
              (QStringList{QStringLiteral("A.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")}));
    // A file that may still be being written does not hold up the others: A.jpg comes first by
    // name but is passed over for b.jpg.
    EXPECT_EQ(UploadPass::nextReady(q), QStringLiteral("b.jpg"));  // A.jpg was modified just now
    // The second argument stands in for the present time. Three seconds on, A.jpg has settled and
    // takes its turn by name, without the test having to wait.
    EXPECT_EQ(UploadPass::nextReady(q, QDateTime::currentDateTime().addSecs(3)), QStringLiteral("A.jpg"));
    // A missing queue folder counts as an empty queue, not as an error.
    EXPECT_TRUE(UploadPass::nextReady(dir.path() + QStringLiteral("/missing/")).isEmpty());
}

TEST(SkyferryQueue, QueueAndLogLiveInTheProgramFolder)
{
    EXPECT_EQ(UploadFolders::queuePath(), ProgramFolder::path() + QStringLiteral("PhotoTemp/"));
    EXPECT_EQ(UploadFolders::logPath(), ProgramFolder::path() + QStringLiteral("FTP-Upload.log"));
    // The paths must follow XDG_DATA_HOME, otherwise a test run would work on the user's own queue
    // and log.
    EXPECT_TRUE(UploadFolders::queuePath().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
}

// What the memory stores hold is shared beyond a single object, so it is cleared before each test;
// otherwise a password or setting from one test would show up in the next.
class FtpAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MemorySettingsStore::clearAll();
        MemoryPasswordVault::clearAll();
    }
    MemorySettingsStore lensdeck{QStringLiteral("Lensdeck")};
};

// An empty server is not replaced by a default; modFTP::baseUrl() turns it into no address. The
// password's length is checked too, so that a changed constant is noticed.
TEST_F(FtpAccessTest, MissingValuesGiveSkyferrysDefaults)
{
    NoPasswordVault vault;
    const FtpAccess a = FtpAccess::read(lensdeck, vault);
    EXPECT_EQ(a.user, QStringLiteral("anonymous"));
    EXPECT_EQ(a.server, QString());
    EXPECT_EQ(a.folder, QString());
    EXPECT_EQ(a.password, FtpAccess::DefaultPassword);
    EXPECT_EQ(a.password.size(), 5);
}

TEST_F(FtpAccessTest, StoredValuesAreReadAndThePasswordUnscrambled)
{
    NoPasswordVault vault;
    lensdeck.setValue(QStringLiteral("FTP-User"), QStringLiteral("webcam"));
    lensdeck.setValue(QStringLiteral("FTP-Server"), QStringLiteral("ftp.example.com:2121"));
    lensdeck.setValue(QStringLiteral("FTP-Ordner"), QStringLiteral("/cam/"));
    // The key comes from the same store that read() is given; with another store's key the
    // password would not come back. The blank, "!" and "ß" in it check that more than plain
    // letters survive.
    const QString key = modDesktop3::ScrambleKey(lensdeck);
    lensdeck.setValue(QStringLiteral("FTP-Login"), modDesktop3::ScrambleText(QStringLiteral("Geh eim!ß"), key, true));

    const FtpAccess a = FtpAccess::read(lensdeck, vault);
    EXPECT_EQ(a.user, QStringLiteral("webcam"));
    EXPECT_EQ(a.server, QStringLiteral("ftp.example.com:2121"));
    EXPECT_EQ(a.folder, QStringLiteral("/cam/"));
    EXPECT_EQ(a.password, QStringLiteral("Geh eim!ß"));
}

// Unknown values such as "3" or "ja" fall back to TLS when offered, as a missing value does, so a
// typing error does not switch encryption off. Blanks around a number are ignored: " 2 " still
// means plain FTP.
TEST_F(FtpAccessTest, TransportAndPinAreRead)
{
    NoPasswordVault vault;
    EXPECT_EQ(FtpAccess::read(lensdeck, vault).transport, FtpAccess::Transport::TlsWhenOffered);
    const struct {
        QString stored;
        FtpAccess::Transport transport;
    } cases[] = {
        {QStringLiteral("0"), FtpAccess::Transport::TlsWhenOffered},
        {QStringLiteral("1"), FtpAccess::Transport::TlsRequired},
        {QStringLiteral(" 2 "), FtpAccess::Transport::Plain},
        {QStringLiteral("3"), FtpAccess::Transport::TlsWhenOffered},
        {QStringLiteral("ja"), FtpAccess::Transport::TlsWhenOffered},
    };
    for (const auto &c : cases) {
        lensdeck.setValue(QStringLiteral("FTP-TLS"), c.stored);
        EXPECT_EQ(FtpAccess::read(lensdeck, vault).transport, c.transport) << qPrintable(c.stored);
    }
    EXPECT_TRUE(FtpAccess::read(lensdeck, vault).pin.isEmpty());
    lensdeck.setValue(QStringLiteral("FTP-Pin"), QStringLiteral(" sha256//abc= "));
    // The pin is trimmed but not checked here: this one is far too short for a real hash and still
    // comes back. Checking its form is left to modFTP::validPin().
    EXPECT_EQ(FtpAccess::read(lensdeck, vault).pin, QStringLiteral("sha256//abc="));
}

// An entry that exists but is empty means an account with no password; only a missing entry brings
// in the default.
TEST_F(FtpAccessTest, AnEmptyStoredPasswordIsNotTheDefault)
{
    NoPasswordVault vault;
    lensdeck.setValue(QStringLiteral("FTP-Login"), QString());
    EXPECT_EQ(FtpAccess::read(lensdeck, vault).password, QString());
}

// While the vault holds nothing, the scrambled entry in the settings is used. Storing a password
// puts it into the vault and removes that entry, so no outdated copy can be read later.
TEST_F(FtpAccessTest, TheSecretServiceWinsAndKeepsTheOnlyCopy)
{
    MemoryPasswordVault vault;
    const QString key = modDesktop3::ScrambleKey(lensdeck);
    lensdeck.setValue(QStringLiteral("FTP-Login"), modDesktop3::ScrambleText(QStringLiteral("old"), key, true));
    EXPECT_EQ(FtpAccess::read(lensdeck, vault).password, QStringLiteral("old"));

    FtpAccess::storePassword(lensdeck, vault, QStringLiteral("new one"));
    EXPECT_FALSE(lensdeck.contains(QStringLiteral("FTP-Login")));
    EXPECT_EQ(FtpAccess::read(lensdeck, vault).password, QStringLiteral("new one"));
}

// This uses the real settings file, because its bytes and permissions are checked as well as its
// values. The 10 characters of the password are stored as 30.
TEST_F(FtpAccessTest, WithoutSecretServiceThePasswordIsScrambledInAPrivateFile)
{
    NoPasswordVault vault;
    IniSettingsStore file(QStringLiteral("Lensdeck"));
    FtpAccess::storePassword(file, vault, QStringLiteral("Kl4ppe#Sky"));
    const QString stored = file.value(QStringLiteral("FTP-Login"), QString());
    EXPECT_FALSE(stored.contains(QStringLiteral("Kl4ppe")));
    EXPECT_EQ(stored.size(), 30);
    EXPECT_EQ(FtpAccess::read(file, vault).password, QStringLiteral("Kl4ppe#Sky"));
    EXPECT_FALSE(TestSupport::readBytes(SettingsStore::filePath(QStringLiteral("Lensdeck"))).contains("Kl4ppe"));
    // One of these bits being set is enough to fail: nobody but the owner may read or write the
    // file, as scrambling can be undone with a key from the same settings.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_FALSE(QFile::permissions(SettingsStore::filePath(QStringLiteral("Lensdeck"))) & others);
}

// open() must give the keychain vault whatever SUITE_KEYCHAIN says. Tests that need another vault
// pass it in directly, as those above do. The cast gives null for a vault of a different class.
TEST(PasswordVaultChoice, TheEnvironmentCannotSwapInAStandIn)
{
    for (const char *mode : {"off", "memory"}) {
        ScopedEnv keychain("SUITE_KEYCHAIN", mode);
        const auto vault = PasswordVault::open();
        EXPECT_NE(dynamic_cast<KeychainPasswordVault *>(vault.get()), nullptr) << mode;
    }
}
