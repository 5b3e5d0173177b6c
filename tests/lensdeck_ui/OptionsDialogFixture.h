/*
 * Builds the options dialog over in-memory settings, so a test can fill keys, work the controls by
 * object name and read the keys back. Values go in through set() before open(), which hands the
 * settings to a new dialog. The control lookups search that dialog, so they need open() first.
 */
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

#include "fakes/NoPasswordVault.h"
#include "fakes/MemoryPasswordVault.h"
#include "common/ui/DialogSeam.h"
#include "controls/CommandButton.h"
#include "lensdeck/ui/frmOptionen.h"
#include "platform/SettingsStore.h"
#include "ftp/PasswordVault.h"
#include "TestSupport.h"
#include "fakes/MemorySettingsStore.h"

// Lensdeck's options dialog over in-memory settings; message and input boxes are answered
// by `seam`. `vault` is a Secret Service that never runs unless a test swaps in memory.
class OptionsDialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // clearAll() belongs to the class, not to one object, so values left by an earlier test
        // could otherwise turn up here.
        MemorySettingsStore::clearAll();
        MemoryPasswordVault::clearAll();
        vault = std::make_unique<NoPasswordVault>();
        seam = std::make_unique<DialogSeam>();
    }

    void TearDown() override
    {
        // The dialog goes first, while the vault and settings it was built over still exist.
        dialog.reset();
        seam.reset();
        MemorySettingsStore::clearAll();
        MemoryPasswordVault::clearAll();
    }

    frmOptionen &open()
    {
        // On a second call the new dialog is built before the old one is destroyed; control
        // pointers taken earlier then dangle.
        dialog = std::make_unique<frmOptionen>(settings, *vault);
        return *dialog;
    }

    template <typename T>
    T *control(const char *name)
    {
        auto *w = dialog->findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit *box(const char *name) { return control<QLineEdit>(name); }
    QCheckBox *check(const char *name) { return control<QCheckBox>(name); }
    QScrollBar *bar(const char *name) { return control<QScrollBar>(name); }
    QComboBox *combo(const char *name) { return control<QComboBox>(name); }
    void click(const char *button) { control<CommandButton>(button)->click(); }

    void set(const QString &key, const QString &value) { settings.setValue(key, value); }
    // The fallback tells an absent key from one stored as an empty string.
    QString stored(const QString &key) const { return settings.value(key, QStringLiteral("<missing>")); }

    MemorySettingsStore settings{QStringLiteral("Lensdeck")};
    std::unique_ptr<PasswordVault> vault;
    std::unique_ptr<DialogSeam> seam;
    std::unique_ptr<frmOptionen> dialog;
};
