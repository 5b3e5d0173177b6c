/*
 * Loads the FTP settings into one value and stores a changed password. Both methods use the same
 * vault entry and the same scrambled setting, which serves when the vault does not.
 */
#include "ftp/FtpAccess.h"

#include "common/core/modDesktop3.h"
#include "platform/SettingsStore.h"
#include "ftp/PasswordVault.h"

FtpAccess FtpAccess::read(const SettingsStore &lensdeck, PasswordVault &vault)
{
    FtpAccess access;
    access.user = lensdeck.value(UserKey, DefaultUser);
    access.server = lensdeck.value(ServerKey);
    access.folder = lensdeck.value(FolderKey);
    // Trimmed first, so " 2 " still selects Plain.
    const QString transport = lensdeck.value(TlsKey).trimmed();
    if (transport == QLatin1String("1"))
        access.transport = Transport::TlsRequired;
    else if (transport == QLatin1String("2"))
        access.transport = Transport::Plain;
    access.pin = lensdeck.value(PinKey).trimmed();
    if (const auto kept = vault.read(VaultKey))
        access.password = *kept;
    else if (lensdeck.contains(LoginKey))
        access.password = modDesktop3::ScrambleText(lensdeck.value(LoginKey),
                                                    modDesktop3::ScrambleKey(lensdeck), false);
    else
        access.password = DefaultPassword;
    return access;
}

void FtpAccess::storePassword(SettingsStore &lensdeck, PasswordVault &vault, const QString &password)
{
    if (vault.write(VaultKey, password)) {
        // Removed only after the vault has taken the password; removing it earlier could lose the
        // sole copy if the write failed.
        lensdeck.remove(LoginKey);
    } else {
        // The final true scrambles; read() passes false to turn the text back.
        lensdeck.setValue(LoginKey, modDesktop3::ScrambleText(password, modDesktop3::ScrambleKey(lensdeck), true));
    }
    lensdeck.sync();
}
