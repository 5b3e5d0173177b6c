/*
 * Gives each test a main window of its own, built on a temporary folder, with fakes for the shell
 * and the single-instance check. SetUp makes the folders and writes the first settings; a test may
 * then add settings or copy the samples, and after that calls start(), which builds the state and
 * the window and runs the load handler. Settings pass between test and program through one INI
 * file, so a test can prepare them beforehand, read them back, or start a second window on them.
 * The accessors look controls up by object name and need a window to exist.
 */
#pragma once
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "common/ui/DialogSeam.h"
#include "controls/CommandButton.h"
#include "controls/ListView.h"
#include "controls/TabStrip.h"
#include "platform/SettingsStore.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/EditorCommands.h"
#include "raderuzado/ui/ExifCommands.h"
#include "raderuzado/ui/FolderCommands.h"
#include "raderuzado/ui/GroupCommands.h"
#include "raderuzado/ui/HelpMenuCommands.h"
#include "raderuzado/ui/ImportCommands.h"
#include "raderuzado/ui/LayoutCommands.h"
#include "raderuzado/ui/ListFileCommands.h"
#include "raderuzado/ui/OutsideProgramCommands.h"
#include "raderuzado/ui/PictureCommands.h"
#include "raderuzado/ui/SearchCommands.h"
#include "raderuzado/ui/SurfaceCommands.h"
#include "raderuzado/ui/WallpaperHandlers.h"
#include "raderuzado/ui/frmWallpapers.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/SplitterLabel.h"
#include "raderuzado/ui/ToolButtonRow.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "TestSupport.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSingleInstance.h"

// A picture folder with the sample collection, a settings file of its own and a program
// folder, for one main window per test. Message boxes are answered by `seam`.
class WindowFixture : public ::testing::Test
{
protected:
    // Only prepares files and the seam; no window is made here, so a test can still change
    // settings that are read at load.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("pictures"));
        QDir(m_dir.path()).mkpath(QStringLiteral("program"));
        // Both folder paths end in a slash, because file names are appended to them directly.
        pictures = m_dir.path() + QStringLiteral("/pictures/");
        program = m_dir.path() + QStringLiteral("/program/");
        settingsFile = m_dir.path() + QStringLiteral("/Raderuzado.ini");
        seam = std::make_unique<DialogSeam>();
        // Not the very first start: that has its own test.
        setting(QStringLiteral("FirstStart"), QStringLiteral("True"));
        setting(QStringLiteral("PfadBildOrdner"), pictures);
    }

    // The window goes first, since it was built on the state. The seam goes last, so it is still
    // there for a message box raised while the other two are taken down.
    void TearDown() override
    {
        window.reset();
        state.reset();
        seam.reset();
    }

    // Copies the shipped sample collection (pictures and "Wallpaper.ini") into `pictures`.
    void copySampleCollection()
    {
        // The sample folder is a string literal set when the tests are built, not an environment
        // variable.
        const QDir data(QStringLiteral(RADERUZADO_SAMPLES));
        for (const QString &name : data.entryList({QStringLiteral("*.jpg"), QStringLiteral("Wallpaper.ini")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(data.filePath(name), pictures + name)) << name.toStdString();
    }

    // Writes a setting before the window is made.
    void setting(const QString &key, const QString &value)
    {
        // A short-lived store of its own; the sync writes the value to the file before the
        // window's store opens it.
        IniSettingsStore store(QStringLiteral("Raderuzado"), settingsFile);
        store.setValue(key, value);
        store.sync();
    }
    QString storedSetting(const QString &key)
    {
        // Opens the file anew instead of asking the window's store. A missing key gives an empty
        // string.
        IniSettingsStore store(QStringLiteral("Raderuzado"), settingsFile);
        return store.value(key, QString());
    }

    // Makes the state, then the window on it, without running the load handler. For a second
    // window, reset the first one and its state before: the state is replaced first, and an old
    // window would still stand on the previous one.
    frmWallpapers &makeWindow(const QStringList &arguments = {})
    {
        // The state takes ownership of the store and both fakes; tests reach them through it.
        state = std::make_unique<RaderuzadoState>(RaderuzadoState::over(
            std::make_unique<IniSettingsStore>(QStringLiteral("Raderuzado"), settingsFile),
            std::make_unique<FakeSingleInstance>(), std::make_unique<FakeShell>(), program, arguments));
        window = std::make_unique<frmWallpapers>(*state);
        return *window;
    }

    // Makes the window and runs its load handler; true when it goes on running.
    bool start(const QStringList &arguments = {})
    {
        makeWindow(arguments);
        // When loading says the program should not go on, the window is not shown, but the object
        // stays for the test to look at.
        const bool running = window->Form_Load();
        if (running)
            window->showWindow();
        return running;
    }

    // The Exit command: unload, which saves.
    void exitCommand()
    {
        // Runs the handler of the menu entry directly. The window object outlives it, so a test
        // that restarts has to reset it.
        window->mnuBeenden_Click();
    }

    QString listFile() const { return pictures + QStringLiteral("Wallpaper.ini"); }

    // The messages asked so far, by title.
    QStringList titles() const
    {
        // Builds the list from the seam, which outlives a restart within a test, so titles from an
        // earlier window are still in it.
        QStringList t;
        for (const DialogSeam::Request &r : seam->requests())
            t.append(r.title);
        return t;
    }

    // The window's controls and menu entries, found by name as a user finds them on screen.
    template <class T>
    T *control(const QString &name) const
    {
        // Searches all descendants by type and name. A null name, as menus() passes, matches by
        // type alone.
        T *found = window->findChild<T *>(name);
        // A missing control ends the whole test program with its type and name, so callers can use
        // the pointer without a null check.
        if (!found)
            qFatal("The main window has no %s named %s", T::staticMetaObject.className(), qPrintable(name));
        return found;
    }
    PictureListView *lvwBilder() const { return control<PictureListView>(QStringLiteral("lvwBilder")); }
    PictureListView *lvwSuchliste() const { return control<PictureListView>(QStringLiteral("lvwSuchliste")); }
    ListView *lvwVerlauf() const { return control<ListView>(QStringLiteral("lvwVerlauf")); }
    ListView *lvwOrdner() const { return control<ListView>(QStringLiteral("lvwOrdner")); }
    ListView *lvwMonat() const { return control<ListView>(QStringLiteral("lvwMonat")); }
    ListView *lvwExifTool() const { return control<ListView>(QStringLiteral("lvwExifTool")); }
    TabStrip *tabBilder() const { return control<TabStrip>(QStringLiteral("tabBilder")); }
    PanelBar *staBar() const { return control<PanelBar>(QStringLiteral("staBar")); }
    PanelBar *staExif() const { return control<PanelBar>(QStringLiteral("staExif")); }
    PanelBar *staInfo() const { return control<PanelBar>(QStringLiteral("staInfo")); }
    PanelBar *staExif4() const { return control<PanelBar>(QStringLiteral("staExif4")); }
    QLabel *lblWeb() const { return control<QLabel>(QStringLiteral("lblWeb")); }
    PictureBox *imgBild() const { return control<PictureBox>(QStringLiteral("imgBild")); }
    CameraFrame *fraKamera() const { return control<CameraFrame>(QStringLiteral("fraKamera")); }
    SplitterLabel *lblScrollHorizontal() const { return control<SplitterLabel>(QStringLiteral("lblScrollHorizontal")); }
    QLineEdit *txtFotoErstellDatum() const { return control<QLineEdit>(QStringLiteral("txtFotoErstellDatum")); }
    // The row carries the bare array name; its buttons have the same name with an index, so
    // cmdButton(2) looks for "cmdButton2".
    ToolButtonRow *toolBar() const { return control<ToolButtonRow>(QStringLiteral("cmdButton")); }
    // Control arrays: element i is named with its index appended ("cmdButton12").
    template <class T>
    T *element(const char *array, int index) const
    {
        // The index is appended as a plain decimal number without padding, and an index with no
        // element ends in the fatal message of control().
        return control<T>(QString::fromLatin1(array) + QString::number(index));
    }
    CommandButton *cmdButton(int index) const { return element<CommandButton>("cmdButton", index); }
    CommandButton *cmdCopy(int index) const { return element<CommandButton>("cmdCopy", index); }
    QAction *action(const char *name) const { return control<QAction>(QString::fromLatin1(name)); }
    QAction *mnuPaintprog(int slot) const { return element<QAction>("mnuPaintprog", slot); }
    QAction *mnuBildverhaeltnis(int index) const { return element<QAction>("mnuBildverhaeltnis", index); }
    // The menus as a whole: every entry in menu order, the main menus.
    WallpaperMenus *menus() const { return control<WallpaperMenus>(QString()); }

    // Declared first and so destroyed last: the folder with its files is removed after the window
    // and the state are gone.
    QTemporaryDir m_dir;
    QString pictures;
    QString program;
    QString settingsFile;
    // Seam, state and window are declared in the order they are made; destruction runs the other
    // way round, the same order TearDown uses.
    std::unique_ptr<DialogSeam> seam;
    std::unique_ptr<RaderuzadoState> state;
    std::unique_ptr<frmWallpapers> window;
};
