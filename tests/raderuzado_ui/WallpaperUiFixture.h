#pragma once
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "common/ui/DialogSeam.h"
#include "platform/SettingsStore.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "TestSupport.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSingleInstance.h"

// A picture folder, a program folder and a settings file of their own, a stand-in for the
// main window, and message boxes answered by `seam`: for the wallpaper commands and their
// dialogs, without the main window.
class WallpaperUiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pictures = dir.path() + QStringLiteral("/Bilder/");
        program = dir.path() + QStringLiteral("/program/");
        QDir().mkpath(pictures);
        QDir().mkpath(program);
        state = std::make_unique<RaderuzadoState>(RaderuzadoState::over(
            std::make_unique<IniSettingsStore>(QStringLiteral("Raderuzado"), dir.path() + QStringLiteral("/Raderuzado.ini")),
            std::make_unique<FakeSingleInstance>(), std::make_unique<FakeShell>(),
            program));
        state->PfadBildOrdner = pictures;
        window.resize(800, 600);
    }

    // A picture of that size in the picture folder.
    void picture(const QString &name, QSize size, const char *format = "JPEG")
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(qRgb(90, 140, 200));
        for (int x = 0; x < size.width(); x += 7)
            image.setPixel(x, x % size.height(), qRgb(250, 240, 10));
        ASSERT_TRUE(image.save(pictures + name, format)) << name.toStdString();
    }

    SettingsStore &store() { return *state->store; }
    QString setting(const QString &key) { return state->store->value(key, QStringLiteral("<absent>")); }

    QStringList titles() const
    {
        QStringList t;
        for (const DialogSeam::Request &r : seam.requests())
            t.append(r.title);
        return t;
    }

    QTemporaryDir dir;
    QString pictures;
    QString program;
    std::unique_ptr<RaderuzadoState> state;
    DialogSeam seam;
    QWidget window;
};
