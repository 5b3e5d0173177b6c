#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "common/DialogSeam.h"
#include "platform/SettingsStore.h"
#include "raderuzado/ui/frmWallpapers.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "TestSupport.h"

// A picture folder with the sample collection, a settings file of its own and a program
// folder, for one main window per test. Message boxes are answered by `seam`.
class WindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("pictures"));
        QDir(m_dir.path()).mkpath(QStringLiteral("program"));
        pictures = m_dir.path() + QStringLiteral("/pictures/");
        program = m_dir.path() + QStringLiteral("/program/");
        settingsFile = m_dir.path() + QStringLiteral("/Raderuzado.ini");
        seam = std::make_unique<DialogSeam>();
        // Not the very first start: that has its own test.
        setting(QStringLiteral("FirstStart"), QStringLiteral("True"));
        setting(QStringLiteral("PfadBildOrdner"), pictures);
    }

    void TearDown() override
    {
        window.reset();
        state.reset();
        seam.reset();
    }

    // Copies the shipped sample collection (pictures and "Wallpaper.ini") into `pictures`.
    void copySampleCollection()
    {
        const QDir data(QStringLiteral(RADERUZADO_SAMPLES));
        for (const QString &name : data.entryList({QStringLiteral("*.jpg"), QStringLiteral("Wallpaper.ini")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(data.filePath(name), pictures + name)) << name.toStdString();
    }

    // Writes a setting before the window is made.
    void setting(const QString &key, const QString &value)
    {
        IniSettingsStore store(QStringLiteral("Raderuzado"), settingsFile);
        store.setValue(key, value);
        store.sync();
    }
    QString storedSetting(const QString &key)
    {
        IniSettingsStore store(QStringLiteral("Raderuzado"), settingsFile);
        return store.value(key, QString());
    }

    frmWallpapers &makeWindow(const QStringList &arguments = {})
    {
        state = std::make_unique<RaderuzadoState>(RaderuzadoState::forTest(
            std::make_unique<IniSettingsStore>(QStringLiteral("Raderuzado"), settingsFile), program, arguments));
        window = std::make_unique<frmWallpapers>(*state);
        return *window;
    }

    // Makes the window and runs its load handler; true when it goes on running.
    bool start(const QStringList &arguments = {})
    {
        makeWindow(arguments);
        const bool running = window->Form_Load();
        if (running)
            window->showWindow();
        return running;
    }

    // The Exit command: unload, which saves.
    void exitCommand()
    {
        window->mnuBeenden_Click();
    }

    QString listFile() const { return pictures + QStringLiteral("Wallpaper.ini"); }

    // The messages asked so far, by title.
    QStringList titles() const
    {
        QStringList t;
        for (const DialogSeam::Request &r : seam->requests())
            t.append(r.title);
        return t;
    }

    QTemporaryDir m_dir;
    QString pictures;
    QString program;
    QString settingsFile;
    std::unique_ptr<DialogSeam> seam;
    std::unique_ptr<RaderuzadoState> state;
    std::unique_ptr<frmWallpapers> window;
};
