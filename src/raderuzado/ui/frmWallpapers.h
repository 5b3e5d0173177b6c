#pragma once
#include <QMainWindow>
#include <memory>
#include <optional>

#include "raderuzado/ui/WallpapersParts.h"

struct RaderuzadoState;

// Raderuzado's main window. It builds its controls and composes its command features
// (search, import, groups, the parameter editor, picture commands, folders, layout, the
// picture display, EXIF, outside programs, help, the command surface and the wallpaper);
// each feature owns its procedures and connects its own menu entries. The window itself
// keeps the start, the settings and the end. Its controls carry their names as
// objectName, so a test reaches them as a user does, by name, and reaches a command
// through its feature.
class frmWallpapers : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmWallpapers(RaderuzadoState &state, QWidget *parent = nullptr);
    ~frmWallpapers() override;

    // The load handler; false when another Raderuzado runs and this start has to end.
    bool Form_Load();
    void CommandAbfrage();
    void Form_Activate();
    // Shows the window in the state the settings gave it.
    void showWindow();
    void RegistryLesen();
    // The storage-location command.
    void mnuEinstellungen_Click();

    // The end: the unload handler, the Exit command, and the session's end (SIGTERM,
    // SIGINT, log-out), which saves what Exit saves, asking nothing.
    void Form_Unload();
    void mnuBeenden_Click();
    void endSession();
    bool isUnloaded() const { return win.unloaded; }
    bool isPrimary() const { return m_primary; }

    // The controls, the shared state and the features.
    WallpapersParts &parts() { return win; }
    ListFileCommands &listFile() { return *win.listFile; }
    DisplayCommands &display() { return *win.display; }
    ExifCommands &exif() { return *win.exif; }
    LayoutCommands &layoutCommands() { return *win.layoutCommands; }
    FolderCommands &folders() { return *win.folders; }
    SearchCommands &search() { return *win.search; }
    ImportCommands &importer() { return *win.importer; }
    GroupCommands &groups() { return *win.groups; }
    EditorCommands &editor() { return *win.editor; }
    PictureCommands &pictures() { return *win.pictures; }
    OutsideProgramCommands &programs() { return *win.programs; }
    HelpMenuCommands &help() { return *win.help; }
    SurfaceCommands &surface() { return *win.surface; }
    WallpaperHandlers &wallpaper() { return *win.wallpaper; }

Q_SIGNALS:
    // The single-instance test passed: this is the one running Raderuzado.
    void primaryStarted();
    // The unload handler has run; the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildWindow();
    bool Mehrfachstart();  // true when another instance runs (it was brought to the front)
    void alreadyRunningNotice();
    void bringToFront();
    // Where RegistryLesen puts the window (outer edges, twips), with its title bar on a
    // screen; the client area is fitted once the window manager's frame is known.
    void applyGeometry(std::optional<double> left, std::optional<double> top, std::optional<double> width,
                       std::optional<double> height);
    // The outer rectangle the settings get: the wanted one while it is not placed yet.
    QRect outerGeometry() const;

    RaderuzadoState &m_state;
    std::unique_ptr<WallpapersParts> m_parts;
    WallpapersParts &win;
    bool m_primary = false;
};
