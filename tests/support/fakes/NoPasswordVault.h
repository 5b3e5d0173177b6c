/*
 * Reports no vault and refuses each read and write, so callers have to manage without stored
 * passwords.
 */
#pragma once
#include "ftp/PasswordVault.h"

// A desktop without a Secret Service.
class NoPasswordVault : public PasswordVault
{
public:
    bool available() const override { return false; }
    std::optional<QString> read(const QString &) override { return std::nullopt; }
    bool write(const QString &, const QString &) override { return false; }
};
