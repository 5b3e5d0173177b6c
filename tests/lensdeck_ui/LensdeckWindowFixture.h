/*
 * Builds a main window whose surroundings are members of the test fixture. SetUp makes the folders
 * and the picture, the test then writes its settings, and load() creates the window from setup()
 * and runs Form_Load, so a setting meant for the start has to be written before load(). The window
 * gets pointers to the members and lambdas that read them, so a later change of the clock or the
 * settings reaches the running window. A test that needs another source or program changes the
 * struct from setup() and creates the window itself.
 */
#pragma once
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "fakes/MemoryPasswordVault.h"
#include "common/ui/DialogSeam.h"
#include "lensdeck/core/FrameSource.h"
#include "lensdeck/ui/frmLensdeck.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "ftp/PasswordVault.h"
#include "TestSupport.h"
#include "fakes/FakeProcessRunner.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSingleInstance.h"
#include "fakes/MemorySettingsStore.h"

// One Lensdeck main window over a still frame, fake outside programs and a clock set by
// hand. Message boxes are answered by `seam`.
class LensdeckWindowFixture : public ::testing::Test
{
protected:
    // PhotoTemp is not made here: creating it is the window's task at its start, and a test checks
    // that.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        program = dir.path() + QStringLiteral("/program/");
        pictures = dir.path() + QStringLiteral("/Bilder/");
        QDir().mkpath(program);
        QDir().mkpath(pictures);
        settings.setValue(QStringLiteral("Bildpfad"), pictures);
        seam = std::make_unique<DialogSeam>();
        frame = QImage(64, 48, QImage::Format_RGB32);
        frame.fill(Qt::darkGreen);
    }
    // The window goes first, while the seam can still answer a box it raises. The stores are
    // cleared last, so that nothing written at the window's end reaches the next test.
    void TearDown() override
    {
        window.reset();
        seam.reset();
        MemorySettingsStore::clearAll();
    }

    frmLensdeck::Setup setup()
    {
        frmLensdeck::Setup s;
        s.settings = &settings;
        s.vault = &vault;
        s.instance = &instance;
        s.runner = &runner;
        s.shell = &shell;
        s.skyferryChannel = &skyferry;
        s.programFolder = program;
        s.queueFolder = program + QStringLiteral("PhotoTemp/");
        s.logPath = program + QStringLiteral("FTP-Upload.log");
        s.skyferryProgram = QStringLiteral("/bin/true");
        s.glassfoldProgram = QStringLiteral("/bin/true");
        // The window owns the source; `still` merely points to it. It is null until the window has
        // asked for its source and must not be used once the window is gone.
        s.makeSource = [this](int) {
            auto source = std::make_unique<StillFrameSource>();
            source->setFrame(frame);
            still = source.get();
            return std::unique_ptr<FrameSource>(std::move(source));
        };
        // Two independent clocks: `clock` gives the date and time in names, log lines and the
        // timed photo, `elapsed` the milliseconds between events. Moving one leaves the other
        // where it is.
        s.now = [this] { return clock; };
        s.elapsedMs = [this] { return elapsed; };
        s.host = QStringLiteral("cam");
        return s;
    }

    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this method
    // returns a reference.
    frmLensdeck &load()
    {
        window = std::make_unique<frmLensdeck>(setup());
        EXPECT_TRUE(window->Form_Load());
        return *window;
    }

    // Gives null when no child has both this object name and this type.
    template <typename T>
    T *child(const QString &name) const
    {
        return window->findChild<T *>(name);
    }

    // In name order "... 17-13-30 (2).jpg" comes before "... 17-13-30.jpg", as a space sorts
    // before a dot.
    QStringList photos() const { return QDir(pictures).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name); }
    // Hidden files count as well, so a part file left behind shows up in a comparison.
    QStringList queued() const
    {
        return QDir(program + QStringLiteral("PhotoTemp/")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir dir;
    QString program;
    QString pictures;
    MemorySettingsStore settings{QStringLiteral("LensdeckWindow")};
    MemoryPasswordVault vault;
    FakeSingleInstance instance;
    FakeSingleInstance skyferry;
    FakeProcessRunner runner;
    FakeShell shell;
    QImage frame;
    StillFrameSource *still = nullptr;
    QDateTime clock = QDateTime(QDate(2026, 12, 16), QTime(17, 13, 30));
    qint64 elapsed = 100000;
    std::unique_ptr<DialogSeam> seam;
    std::unique_ptr<frmLensdeck> window;
};
