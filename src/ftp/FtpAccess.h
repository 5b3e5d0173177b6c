#pragma once
#include <QString>

class PasswordVault;
class SettingsStore;

// The FTP access that Lensdeck's options store under Lensdeck's title and Skyferry reads
// at its start. The password lives in the Secret Service when one runs; otherwise it is
// kept scrambled in Lensdeck's settings file (mode 0600). It is never logged or shown.
struct FtpAccess {
    static inline const QString ServerKey = QStringLiteral("FTP-Server");
    static inline const QString UserKey = QStringLiteral("FTP-User");
    static inline const QString LoginKey = QStringLiteral("FTP-Login");
    static inline const QString FolderKey = QStringLiteral("FTP-Ordner");
    // How the connection is protected: "0" TLS when the server offers it (the default),
    // "1" TLS required, "2" plain FTP.
    static inline const QString TlsKey = QStringLiteral("FTP-TLS");
    // The server's public key in curl's "sha256//<base64>" form (several joined by ";"),
    // for a server whose certificate no authority vouches for (a home NAS).
    static inline const QString PinKey = QStringLiteral("FTP-Pin");
    // The password that goes with the default user "anonymous".
    static inline const QString DefaultUser = QStringLiteral("anonymous");
    static inline const QString DefaultPassword = QStringLiteral("guest");
    // Name of the password's entry in the Secret Service.
    static inline const QString VaultKey = QStringLiteral("Lensdeck/FTP-Login");

    enum class Transport { TlsWhenOffered = 0, TlsRequired = 1, Plain = 2 };

    QString server;    // host name, optionally followed by ":port"
    QString user;
    QString password;  // plain
    QString folder;    // put in front of each uploaded name as it stands
    Transport transport = Transport::TlsWhenOffered;
    // With a pin, TLS is required and the certificate is trusted when its key matches the
    // pin, whoever signed it. Plain FTP ignores the pin.
    QString pin;

    // Skyferry's reading: missing values give "anonymous", "" and "" for user, server and
    // folder, TLS when offered (also for an unknown FTP-TLS value) and no pin. The
    // password comes from the vault when it holds one, else from the scrambled FTP-Login,
    // else it is the default password.
    static FtpAccess read(const SettingsStore &lensdeck, PasswordVault &vault);

    // Stores a password the way read() finds it: in the vault when that works (and then
    // no scrambled copy stays behind in the settings), otherwise scrambled in FTP-Login.
    static void storePassword(SettingsStore &lensdeck, PasswordVault &vault, const QString &password);
};
