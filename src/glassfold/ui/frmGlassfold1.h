#pragma once
#include <QMainWindow>
#include <QStringList>
#include <memory>

class DisplayOptions;
class GlassfoldFolderCommands;
class GlassfoldPlacement;
class GlassfoldStatusBars;
class OutsidePrograms;
class PictureFileCommands;
class PictureOutput;
class PicturePages;
class PictureZoom;
class QFrame;
class SettingsStore;
class SingleInstance;
struct GlassfoldState;
struct GlassfoldWindowParts;

// Glassfold's main window: the pictures of one folder beside its file list, the EXIF line
// at the top and the file bar at the bottom. It composes its features, each with its own
// commands, controls and state; its own part is the start, the end, the layout and the
// windows it opens. Its controls are private and carry their names.
class frmGlassfold1 : public QMainWindow
{
    Q_OBJECT

public:
    // `instance` may be null: then no other Glassfold is asked or listened to.
    frmGlassfold1(GlassfoldState &state, SettingsStore &settings, SingleInstance *instance = nullptr,
                  QWidget *parent = nullptr);
    ~frmGlassfold1() override;

    // The start-up: the second-start handling, the settings, the command line.
    // undecodableName: the picture's name came in bytes that no text names again.
    void Form_Load(const QStringList &arguments, bool undecodableName = false);
    void Mehrfachstart();
    void RegistryLesen();
    void CommandAbfrage(const QStringList &arguments, bool undecodableName = false);

    // The end: saves the window state; runs once.
    void mnuBeenden_Click();
    void Form_Unload();
    bool unloadedAlready() const { return m_unloaded; }

    // The windows it opens.
    void mnuExif_Click();
    void mnuVollbild_Click();
    void mnuDiashow_Click();

    // The features.
    GlassfoldStatusBars &status() { return *m_status; }
    PicturePages &pages() { return *m_pages; }
    PictureZoom &zoom() { return *m_zoom; }
    GlassfoldFolderCommands &folders() { return *m_folders; }
    PictureFileCommands &files() { return *m_files; }
    PictureOutput &output() { return *m_output; }
    OutsidePrograms &programs() { return *m_programs; }
    DisplayOptions &options() { return *m_options; }
    GlassfoldPlacement &placement() { return *m_placement; }

    // How long a second start waits for the first one to end, in ms.
    int quitWaitMs = 10000;

Q_SIGNALS:
    // The unload handler has saved the window state; the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void waitForFirstToEnd();
    void Form_Resize();
    void picScrollH_MouseDown();
    void picScrollH_MouseMove(double xTwips);
    void picScrollH_MouseUp();
    int innerWidthTwips() const;

    SingleInstance *m_instance;
    std::unique_ptr<GlassfoldWindowParts> m_parts;
    QFrame *picScrollHB = nullptr;  // the bar dragged in place of the splitter
    int m_splitterLeft = 0;         // picScrollH's left, twips
    int m_dragBarLeft = 6075;       // picScrollHB's left, twips
    bool m_splitterAktiv = false;
    bool m_unloaded = false;
    bool m_settingsRead = false;  // what Exit saves exists only from here on

    // Declared after the parts they share, so they go first.
    std::unique_ptr<GlassfoldStatusBars> m_status;
    std::unique_ptr<GlassfoldPlacement> m_placement;
    std::unique_ptr<DisplayOptions> m_options;
    std::unique_ptr<PicturePages> m_pages;
    std::unique_ptr<PictureZoom> m_zoom;
    std::unique_ptr<GlassfoldFolderCommands> m_folders;
    std::unique_ptr<PictureFileCommands> m_files;
    std::unique_ptr<PictureOutput> m_output;
    std::unique_ptr<OutsidePrograms> m_programs;
};
