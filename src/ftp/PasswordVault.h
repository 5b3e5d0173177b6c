#pragma once
#include <QString>
#include <memory>
#include <optional>

// Where a secret is kept apart from the settings files: the desktop's Secret Service.
// Without one, callers fall back to their scrambled setting.
class PasswordVault
{
public:
    virtual ~PasswordVault() = default;

    // False when no Secret Service runs; read and write then do nothing.
    virtual bool available() const = 0;
    // The stored secret, or nothing when there is none or the service failed.
    virtual std::optional<QString> read(const QString &key) = 0;
    virtual bool write(const QString &key, const QString &secret) = 0;

    // The Secret Service through QtKeychain when one runs on the session bus.
    static std::unique_ptr<PasswordVault> open();
};

class KeychainPasswordVault : public PasswordVault
{
public:
    explicit KeychainPasswordVault(const QString &service);

    bool available() const override { return m_available; }
    std::optional<QString> read(const QString &key) override;
    bool write(const QString &key, const QString &secret) override;

    // True when a Secret Service answers on the session bus.
    static bool serviceRunning();

private:
    QString m_service;
    bool m_available = false;
};
