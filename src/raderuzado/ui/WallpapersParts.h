#pragma once
#include <QColor>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "collection/PictureListFile.h"
#include "common/core/MsgStyle.h"

class CameraFrame;
class CommandButton;
class SurfaceCommands;
class CurrentPicture;
class DisplayCommands;
class EditorCommands;
class ExifCommands;
class FolderCommands;
class GroupCommands;
class HelpMenuCommands;
class ImportCommands;
class InfoLines;
class LayoutCommands;
class ListFileCommands;
class ListTabs;
class ListView;
class OuterPlacement;
class OutsideProgramCommands;
class PanelBar;
class PictureCommands;
class PictureListView;
class PreviewBand;
class QLabel;
class QLineEdit;
class SearchCommands;
class SplitterLabel;
class TabStrip;
class ToolButtonRow;
class WallpaperHandlers;
class WallpaperMenus;
struct BoxMessage;
struct RaderuzadoState;

// What the parts of Raderuzado's main window share: its controls (under the names they have
// always had), the state several commands read and write, and the command features, so that
// one feature can ask another. The window builds it; each feature holds a reference.
struct WallpapersParts
{
    WallpapersParts(RaderuzadoState &state, QMainWindow *form);
    ~WallpapersParts();

    RaderuzadoState &state;
    QMainWindow *form;  // the window: parent of dialogs, the twips scale

    // Controls, each with its name as objectName.
    ToolButtonRow *toolBar = nullptr;
    std::array<CommandButton *, 22> cmdButton{};
    WallpaperMenus *menus = nullptr;
    InfoLines *infoLines = nullptr;
    PanelBar *staInfo = nullptr;
    PanelBar *staExif4 = nullptr;
    QLabel *lblWeb = nullptr;
    std::array<CommandButton *, 3> cmdCopy{};
    ListTabs *listTabs = nullptr;
    TabStrip *tabBilder = nullptr;
    PictureListView *lvwBilder = nullptr;
    PictureListView *lvwSuchliste = nullptr;
    ListView *lvwVerlauf = nullptr;
    ListView *lvwOrdner = nullptr;
    ListView *lvwMonat = nullptr;
    ListView *lvwExifTool = nullptr;
    CameraFrame *fraKamera = nullptr;
    SplitterLabel *lblScrollHorizontal = nullptr;  // between the lists and the preview
    QLabel *imgBild = nullptr;
    PanelBar *staExif = nullptr;
    PanelBar *staBar = nullptr;
    QLineEdit *txtFotoErstellDatum = nullptr;  // hidden
    PreviewBand *band = nullptr;               // the lists, the splitter and the preview

    // State the commands share
    bool ListeBereit = false;
    int AktuelleBildNr = 0;
    int BildAnzahl = 0;
    QString Gruppenname;
    int WeitersuchenStart = 0;
    QString WeitersuchenText;
    bool EntfernenOhneFrage = false;
    // The file of the group loaded or saved last; the import rewrites the group there.
    QString GruppenDatei;
    FileStamp groupOnDisk;  // GruppenDatei as loaded or last saved
    // The parameter editor for the current entry (mnuParameter_Click), set once that
    // editor exists; until then the import adds its entries without asking for their
    // parameters.
    std::function<void()> ImportParameterEditor;
    // False after a failed read: such a list is never written over its file.
    bool listLoadedCompletely = true;
    // The picture list file as last read or written, the file the list went to instead
    // when that one had changed on disk, and the entries kept but never shown.
    FileStamp listOnDisk;
    FileStamp listBeside;
    QList<PictureEntry> listKept;
    bool sessionEnding = false;  // nobody may be asked any more
    // The unload handler has run: a command that let events run stops where it is, since
    // what it would change now is never saved.
    bool unloaded = false;
    bool shiftOnList = false;    // Shift went down on the picture or search list
    std::unique_ptr<OuterPlacement> placement;
    // The chosen picture. BildWahl and the other show procedures tell it what was chosen;
    // the preview, the status bars, the history, the camera panel and the EXIF tab listen
    // to its signals.
    CurrentPicture *current = nullptr;
    // The Exit command (the backup command ends the program with it).
    std::function<void()> exitProgram;

    // Shows a notice or error as the message box, or on the error output when the session
    // ends and nobody may be asked.
    QString message(const QString &prompt, MsgStyle style, const QString &title, const QColor &back);
    // A message box as logic describes it; on the error output when nobody can answer.
    QString showBox(const BoxMessage &box);

    // The features, made after the controls; destroyed before everything above.
    std::unique_ptr<ListFileCommands> listFile;
    std::unique_ptr<DisplayCommands> display;
    std::unique_ptr<ExifCommands> exif;
    std::unique_ptr<LayoutCommands> layoutCommands;
    std::unique_ptr<FolderCommands> folders;
    std::unique_ptr<SearchCommands> search;
    std::unique_ptr<ImportCommands> importer;
    std::unique_ptr<GroupCommands> groups;
    std::unique_ptr<EditorCommands> editor;
    std::unique_ptr<PictureCommands> pictures;
    std::unique_ptr<OutsideProgramCommands> programs;
    std::unique_ptr<HelpMenuCommands> help;
    std::unique_ptr<SurfaceCommands> surface;
    std::unique_ptr<WallpaperHandlers> wallpaper;
};
