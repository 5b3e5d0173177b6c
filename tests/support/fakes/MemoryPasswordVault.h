#pragma once
#include "ftp/PasswordVault.h"

// A Secret Service in memory; values are shared by every MemoryPasswordVault of the process.
class MemoryPasswordVault : public PasswordVault
{
public:
    bool available() const override { return true; }
    std::optional<QString> read(const QString &key) override;
    bool write(const QString &key, const QString &secret) override;
    static void clearAll();
};
