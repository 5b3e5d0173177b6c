#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class DisplayOptions;
class GlassfoldFolderCommands;
class GlassfoldMenus;
class GlassfoldPlacement;
class GlassfoldStatusBars;
class OutsidePrograms;
class PictureFileCommands;
class PictureOutput;
class PicturePages;
class PictureZoom;
class QAction;
class QFrame;
class QListWidget;
class QMainWindow;
class QWidget;
class SettingsStore;
class Shell;
struct GlassfoldState;

// A file chosen in a file dialog and the 1-based index of the filter it was chosen under.
struct GlassfoldFileChoice
{
    QString file;
    int filterIndex = 1;
};

// What the main window's features share: the window, the controls more than one of them
// uses, the open folder's listing and the features themselves. The window fills it before
// it makes the features; each feature keeps its own controls and state to itself.
struct GlassfoldWindowParts
{
    QMainWindow &window;
    GlassfoldState &state;
    SettingsStore &settings;
    GlassfoldMenus *menus = nullptr;
    QWidget *area = nullptr;           // the inner area below the menu bar
    QListWidget *filBilder = nullptr;  // the open folder's file list
    QFrame *picScrollH = nullptr;      // the splitter left of the list

    // The open folder: File1 lists its names under the filter, in list order.
    QStringList file1;
    int filterIndex = 1;
    bool ordnerGeoeffnet = false;
    int listWidth = 3525;  // filBilder's width, twips

    // The window's layout after a size change, and its Exit command.
    std::function<void()> relayout;
    std::function<void()> quit;

    GlassfoldStatusBars *status = nullptr;
    PicturePages *pages = nullptr;
    PictureZoom *zoom = nullptr;
    GlassfoldFolderCommands *folders = nullptr;
    DisplayOptions *options = nullptr;
    GlassfoldPlacement *placement = nullptr;
    PictureFileCommands *files = nullptr;
    PictureOutput *output = nullptr;
    OutsidePrograms *programs = nullptr;

    // The desktop's services, made on first use.
    Shell &shell();
    std::unique_ptr<Shell> ownShell;

    GlassfoldWindowParts(QMainWindow &w, GlassfoldState &s, SettingsStore &store);
    ~GlassfoldWindowParts();

    // Enables `a` and runs `command` on it. A checkable entry has toggled itself already:
    // the command decides its mark.
    void connect(QAction *a, std::function<void()> command);
};
