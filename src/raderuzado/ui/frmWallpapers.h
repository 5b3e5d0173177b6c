#pragma once
#include <QFont>
#include <QMainWindow>
#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "collection/FolderListFile.h"
#include "collection/PictureList.h"
#include "collection/PictureListFile.h"
#include "common/core/MsgStyle.h"
#include "raderuzado/core/ClipboardTexts.h"
#include "raderuzado/core/ColumnLayout.h"
#include "raderuzado/core/ColumnSort.h"
#include "raderuzado/core/ExifToolLoader.h"
#include "raderuzado/core/HelpCommands.h"
#include "raderuzado/core/ParameterRecord.h"
#include "raderuzado/core/PictureDisplay.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WallpaperCommands.h"

class CameraFrame;
class CurrentPicture;
class QAction;
class QMenu;
namespace Search {
struct Outcome;
}
class CommandButton;
class InfoLines;
class ListTabs;
class ListView;
class OuterPlacement;
class PanelBar;
class PictureListView;
class QLabel;
class QLineEdit;
class PictureBox;
class PreviewBand;
class SplitterLabel;
class TabStrip;
class ToolButtonRow;
class WallpaperMenus;

// Raderuzado's main window. It keeps the names its procedures and controls have always
// had, but only assembles: the tool bar, the menus, the list tabs, the camera panel and
// the info lines are classes of their own, the program-wide variables live in the
// RaderuzadoState, and the file logic in raderuzado_core. The member functions are
// spread over files by concern (frmWallpapers_<concern>.cpp). Its public surface is its
// commands and the state they share; the controls are private and carry their names as
// objectName, so a test reaches them as a user does, by name.
class frmWallpapers : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmWallpapers(RaderuzadoState &state, QWidget *parent = nullptr);
    ~frmWallpapers() override;

    RaderuzadoState &state() { return m_state; }

    // Start, activation and the storage-location command (frmWallpapers_startup.cpp)
    // The load handler; false when another Raderuzado runs and this start has to end.
    bool Form_Load();
    bool Mehrfachstart();  // true when another instance runs (it was brought to the front)
    void CommandAbfrage();
    void Form_Activate();
    void mnuEinstellungen_Click();
    void mnuFAQ_Click();
    // Shows the window in the state the settings gave it.
    void showWindow();

    // End (frmWallpapers_shutdown.cpp)
    void Form_Unload();
    void mnuBeenden_Click();
    // The session ends (SIGTERM, SIGINT, log-out): saves what Exit saves, asking nothing.
    void endSession();
    bool isUnloaded() const { return m_unloaded; }
    bool isPrimary() const { return m_primary; }

    // Settings (frmWallpapers_settings.cpp)
    void RegistryLesen();
    void EBVaktuell();

    // The picture list file (frmWallpapers_list.cpp)
    void lvw_ReadData(PictureListView *lvw, const QString &sDataFile);
    void lvw_WriteData(PictureListView *lvw, const QString &sDataFile);
    void KopieWallpaperINI();
    void mnuWallpaperIniSave_Click();
    // False after a failed read: such a list is never written over its file.
    bool listLoadedCompletely() const { return m_listLoadedCompletely; }

    // Tool bar, menus and tab strip (frmWallpapers_commands.cpp)
    void tabBilder_Click();
    void mnuInfo_Click();

    // Command surface: tool buttons, copy buttons, opening a main menu; list events
    // (frmWallpapers_events.cpp)
    void cmdButton_Click(int Index);
    void cmdButton_DropDownClick(int Index, int Item, const QString &Caption);
    void cmdButton_MouseEnter(int Index);
    void cmdCopy_Click(int Index);
    // Opening any main menu but "&Bearbeiten": tab 1 to the front.
    void mnuDatei_Click() { menuOpenSteps(); }
    void mnuBild_Click() { menuOpenSteps(); }
    void mnuBildbearbeitung_Click() { menuOpenSteps(); }
    void mnuSuch_Click() { menuOpenSteps(); }
    void mnuOptionen_Click() { menuOpenSteps(); }
    void mnuExtras_Click() { menuOpenSteps(); }
    void mnuFragezeichen_Click() { menuOpenSteps(); }
    void lvwBilder_DblClick();
    void lvwBilder_ItemCheck(int row, bool checked);
    void lvwBilder_KeyDown(int KeyCode);
    void lvwBilder_KeyUp(int KeyCode);
    void lvwBilder_MouseDown(Qt::MouseButton Button);
    void lvwBilder_MouseUp();
    void lvwSuchliste_ItemCheck(int row, bool checked);
    void lvwSuchliste_ItemClick();
    void lvwSuchliste_KeyDown(int KeyCode);
    void lvwSuchliste_KeyUp(int KeyCode);
    void lvwSuchliste_MouseDown(Qt::MouseButton Button);
    void lvwVerlauf_MouseUp(Qt::MouseButton Button);
    // The six check-mark commands of "&Wallpaper" (frmWallpapers_checks.cpp)
    void mnuHaekchenAlle_Click();
    void mnuHaekchenMarkiertAlle_Click();
    void mnuHaekchenOhne_Click();
    void mnuHaekchenMarkiertOhne_Click();
    void mnuHaekchenUmkehren_Click();
    void mnuHaekchenMarkiertUmkehren_Click();
    // Search, search list and history (frmWallpapers_search.cpp)
    void Suchen();
    void mnuSuchen_Click();
    void mnuWeiterSuchen_Click();
    void mnuSuchenAlle_Click();
    void mnuSuchliste_Click();
    void mnuSuchlisteNeu1_Click() { mnuSuchliste_Click(); }
    void SuchlisteEntfernen();
    void mnuVerlaufCopy_Click();
    void mnuVerlaufLeeren_Click();
    void mnuVerlaufSuche_Click();
    // Month list (frmWallpapers_month.cpp)
    void MonatListeLaden();
    void MonatBildAnzeigen();
    void lvwMonat_ItemClick();

    // Import, picture groups, table repair, removal and copies (frmWallpapers_import.cpp,
    // frmWallpapers_groups.cpp, frmWallpapers_repair.cpp, frmWallpapers_remove.cpp)
    void mnuAutoImport_Click();
    void mnuBildgruppeLaden_Click();
    void mnuBildgruppeSpeichern_Click();
    void mnuTabelleFixen_Click();
    void TabelleFixen();
    void mnuGUIDanalle_Click();
    void mnuEntfernen_Click();
    void mnuCopyMarkBilder_Click();
    void mnuCopyMarkListenEintraege_Click();
    void mnuCopyMarkNamen_Click();
    void mnuSpalteninhaltKill_Click();
    // Delete to the trash and rename (frmWallpapers_delete.cpp)
    void mnuLoeschen_Click();
    void mnuUmbenennen_Click();
    // The copy commands of "&Bearbeiten" (frmWallpapers_clipboard.cpp)
    void mnuKopieren_Click();
    void mnuKopierenBildInfo_Click();
    void mnuKopierenBildname_Click();
    void mnuKopierenKoordinaten_Click();
    void mnuKopierenGUID_Click();
    void mnuKopierenExif_Click();
    void mnuKopierenExifInstagram_Click();
    // The paint-program slots (frmWallpapers_programs.cpp)
    void mnuBildProgNeu_Click();
    void mnuBildProgKill_Click();
    void mnuPaintprog_Click(int Index);
    // The program last added or started; the stored text, trailing blank and all.
    QString Programmpfad;
    // Chooses the program file for the add command ("" when cancelled); tests answer it.
    std::function<QString()> ProgrammDateiWahl;
    // Outside programs (frmWallpapers_outside.cpp)
    void mnuAssoProgShow_Click();
    void mnuMSfotos_Click();
    void mnuGlassfold_Click();
    void mnuBackup_Click();
    // Help, tips, version, web pages, the read-me and the hidden entries that do nothing
    // (frmWallpapers_help.cpp)
    void mnuHilfe_Click();
    void mnuSchnellstart_Click();
    void mnuTips_Click();
    void mnuReadMe_Click();
    void mnuUpdateSuchen_Click();
    void mnuNutzungslizenz_Click();
    void mnuProblembericht_Click();
    void mnuSpende_Click();
    void mnuWebsite_Click();
    void mnuUpdateIE_Click();
    void mnuUpdateCheck_Click();
    void mnuUpdateCheckAllwaysOff_Click();
    void trmKontrolle_Timer();
    // The web link of the picture list's entry (frmWallpapers_web.cpp)
    void imgOnline_MouseDown(Qt::MouseButton Button);
    void imgOnline_MouseMove();
    void imgOnline_MouseUp(Qt::MouseButton Button);
    void lblWeb_MouseUp(Qt::MouseButton Button);
    // The program font (frmWallpapers_font.cpp)
    void mnuProgSchrift_Click();
    // Chooses the font from a start font (nothing when cancelled); tests answer it.
    std::function<std::optional<QFont>(const QFont &)> SchriftWahl;
    // The parameter editor for the current entry (mnuParameter_Click), set once that
    // editor exists; until then the import adds its entries without asking for their
    // parameters.
    std::function<void()> ImportParameterEditor;
    // The parameter editor and the direct code input (frmWallpapers_parameter.cpp)
    void mnuParameter_Click();
    void mnuParameterDirekteingabe_Click();
    // The file of the group loaded or saved last; the import rewrites the group there.
    QString GruppenDatei;

    // Wallpaper, start-up changer, save as and full screen (frmWallpapers_wallpaper.cpp);
    // each handler is one call into `wallpaperCommands`. Tool button 2 runs mnuAnzeigen.
    void mnuAnzeigen_Click();
    void mnuAnzeigeIntervall_Click();
    void mnuBildZufaellig_Click();
    void mnuMinimierenVorWallpaper_Click();
    void mnuRegisterMonatParameter_Click();
    void mnuVerknuepfung_Click();
    void mnuDawnshiftBildNr_Click();
    void mnuBildSpeichernUnter_Click();
    void mnuBildSkalierung_Click();
    void mnuDrucken_Click();
    void imgBild_Click();
    void mnuVollbildanzeige_Click();
    std::unique_ptr<WallpaperCommands> wallpaperCommands;

    // Folder list and picture-folder switching (frmWallpapers_folders.cpp)
    void OrdnerlisteLaden();
    void OrdnerlisteSpeichern();
    void mnuBildPfad_Click();
    void lvwOrdner_MouseUp(Qt::MouseButton Button);
    void mnuOrdnerListeKill_Click();
    void mnuOrdnerPfadKill_Click();
    void mnuListToOtherFolder_Click();
    void mnuOrdnerAuslagern_Click();

    // Layout and splitter (frmWallpapers_layout.cpp). Lengths in twips of the window's
    // inner area, converted with the screen's DPI.
    void Form_Resize();
    void lblScrollHorizontal_MouseDown();
    void lblScrollHorizontal_MouseMove(double X);  // X: twips from the splitter's left edge
    void lblScrollHorizontal_MouseUp();
    void mnuBildverhaeltnis_Click(int Index);

    // List columns: widths, order, grid lines, sorting (frmWallpapers_columns.cpp)
    void lvw_SpaltenfolgeSetzen(const QString &order);
    std::optional<QString> lvw_SpaltenfolgeLesen() const;
    void lvw_SpaltenbreiteLaden();
    void lvw_SpaltenbreiteSpeichern();
    void mnuGitterlinien_Click();  // after the entry's check mark has toggled
    void lvwBilder_ColumnClick(int column);
    void lvwSuchliste_ColumnClick(int column);
    void lvwOrdner_ColumnClick(int column);
    void lvwMonat_ColumnClick(int column);

    // Picture display and status panels (frmWallpapers_display.cpp)
    void BildWahl();
    void WallpaperAnzeigen(int Nr);
    void WallpaperAnzeigenSuchliste(int entryNumber);
    void WallpaperAktuell();
    void StatusleistenLeeren();
    static QString DATEIGROSS(qint64 size);
    void staBarAktuell();
    // A large picture is still being decoded for the preview.
    bool previewLoading() const;
    // Empties the preview and drops a decode still running (imgBild->clear() alone would
    // let that picture arrive afterwards).
    void clearPreview();

    // EXIF summary, camera panel and EXIF tab (frmWallpapers_exif.cpp)
    void IsoBlendeVerschluss(const QString &DateiName);
    void IsoBlendeVerschlussSuchliste(const QString &DateiName);
    void ExifKamera();
    void ExifSuchliste();
    void ExiftoolDatenabgleich();
    void ExifToolLaden();
    void mnuFotoTXT_Click();
    void mnuExifTool_Click();
    // The runner ExifTool and Tagscope start with (tests give a fake); not owned.
    void setProcessRunner(ProcessRunner *runner);

    // State the commands share
    bool ListeBereit = false;
    int AktuelleBildNr = 0;
    int BildAnzahl = 0;
    QString Gruppenname;
    bool FehlendeGemeldet = false;
    bool OrdnerAusListe = false;
    QString VorherigerPfad;
    int WeitersuchenStart = 0;
    QString WeitersuchenText;
    bool SucheAusVerlauf = false;
    bool EntfernenOhneFrage = false;
    bool ScrollAktiv = false;
    int LetzterSortKey = 0;
    bool SortUmkehren = false;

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
    // Controls, each with its name as objectName. Hidden helpers need no control of their
    // own here: the header icons (imlKopf) are ListView::arrowIcon, the file dialogs
    // (CommonDialog1) QFileDialog, the folder listing of the import (filSystemRoot) a QDir,
    // and the save-as picture store (imgSpeichernUnter) a QImage of the command that uses it.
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

    void buildWindow();
    // The list as it would be written now, its rows as the list holds them.
    PictureList listOf(const PictureListView *lvw) const;
    // The caption of an image-editor slot's button: the program's file name without ".exe".
    static QString slotButtonCaption(const QString &slotCaption);
    // Keeps the stamps of a save of the picture list and tells the user what needs telling.
    void listWritten(const PictureListFile::WriteResult &written);
    // The picture list as it would be written now (its rows as the list holds them).
    PictureList pictureList() const;
    // ScrollLeft and ScrollHeight at start (RegistryLesen).
    void applySplitterAtStart(double scrollLeft, double scrollHeight);
    void connectCommands();
    // Command surface, list events, search (frmWallpapers_events.cpp, frmWallpapers_search.cpp)
    void connectCommandSurface();
    void connectSearchCommands();
    void menuOpenSteps();
    // Tab `tab` selected and the only one marked; optionally the Exif switch on.
    void markTab(int tab, bool exifSwitchOn);
    // A menu entry's command, when it is there to run.
    static void runEntry(QAction *entry);
    // The Shift key went up somewhere else: the previews come back.
    void followShiftState();
    // At the pointer, or at `at` (global) when the keyboard asked for the menu.
    void showContextMenu(QMenu *menu, QAction *defaultEntry, std::optional<QPoint> at = std::nullopt);
    // Carries out what a search decided; `countsBeforeMessage` for F4.
    void applySearch(const Search::Outcome &outcome, bool countsBeforeMessage = false);
    void applyCheckMarks(bool onlySelected, int treatment);
    // Import, groups, repair, removal (frmWallpapers_import.cpp)
    void connectCollectionCommands();
    void ImportParameterEingeben(int count);
    void connectParameterCommands();
    void connectDeleteCommands();
    // After a delete or rename: the list file written at once, the current number kept
    // within the list.
    void saveAfterFileChange();
    // The renamed entry takes its new name and place in the sorted list, selected and in
    // view; the list file is written at once. Returns the entry's new row.
    int showRenamedEntry(int row, const QString &newName);
    void connectClipboardCommands();
    void copyError(const QString &command);
    void copyColumnText(ClipboardTexts::Copy copy, const QString &command);
    QStringList exifCaptions() const;
    void connectProgramCommands();
    QString chooseProgramFile();
    void storeSlot(int n, const QString &value);
    void refreshSlots();
    void connectOutsideCommands();
    void connectHelpCommands();
    // The help page of the topic (the start page for none) in the browser.
    void showHelpPage(const QString &topic);
    // The page's address from the settings, or the notice that none is set.
    void openWebPage(HelpCommands::Page page);
    void connectWebCommands();
    void connectFontCommand();
    std::optional<QFont> chooseFont(const QFont &start);
    QString webLink() const;
    void openWebLinkAfterQuestion();
    // The editor's own values, kept from one opening to the next.
    std::unique_ptr<ParameterRecord::Memory> m_parameterMemory;
    // Wallpaper commands (frmWallpapers_wallpaper.cpp)
    void connectWallpaperHandlers();
    WallpaperCommands::ListSelection wallpaperSelection() const;
    // After the full-screen view: entry `shown` of the tab's list selected and shown.
    void showAfterFullScreen(int tab, int startedFrom, int shown);
    // Where RegistryLesen puts the window (outer edges, twips), with its title bar on a
    // screen; the client area is fitted once the window manager's frame is known.
    void applyGeometry(std::optional<double> left, std::optional<double> top, std::optional<double> width,
                       std::optional<double> height);
    // The outer rectangle the settings get: the wanted one while it is not placed yet.
    QRect outerGeometry() const;
    // Shows a notice or error as the message box, or on the error output when the session
    // ends and nobody may be asked.
    QString message(const QString &prompt, MsgStyle style, const QString &title, const QColor &back);
    void alreadyRunningNotice();
    void bringToFront();
    int splitterLeftTwips() const;
    int splitterHeightTwips() const;

    // Folder list, layout, columns, picture display and EXIF (frmWallpapers_folders.cpp,
    // _layout.cpp, _columns.cpp, _display.cpp, _exif.cpp)
    void connectPictureHandlers();  // the five below
    void connectFolderHandlers();
    void connectLayoutHandlers();
    void connectColumnHandlers();
    void connectDisplayHandlers();
    void connectExifHandlers();
    // A message box as logic describes it; on the error output when nobody can answer.
    QString showBox(const BoxMessage &box);
    void showError(const ErrorReport &error);
    QList<FolderListFile::Entry> folderEntries() const;
    void showPicturesTab();
    // Writes the picture list before a folder switch; false when the switch must stop.
    bool saveListBeforeSwitch();
    int bandLeft() const;  // the middle band's left edge in the window, pixels
    std::optional<double> previewRatio() const;
    void fitWindowWidth(int outerWidthTwips);
    void resetSortForFolderSwitch();
    void sortByColumn(ListView *list, ColumnSort::SortList which, int column);
    void applyPanels(const PictureDisplay::StatusPanels &panels);
    void showPicture(PictureDisplay::ShowProcedure procedure, const PictureEntry &entry);
    void removeMissingEntry(int row, const QString &name);
    QSize previewBox() const;
    void refreshPreviewSize();
    void fillCameraPanel(const PictureListView *list);
    QList<ExifToolText::Row> exifTabRows() const;
    // What could not be opened and why (a shell that refused or failed later).
    void openProblem(const QString &what, const QString &why);
    void fillExifTab(const QList<ExifTab::TabRow> &rows);

    bool m_folderListComplete = true;  // lvwOrdner stands for its whole file
    QString m_folderListReadFrom;
    FileStamp m_folderListOnDisk;  // the folder list file as read or last written
    FileStamp m_folderListBeside;
    PreviewBand *m_band = nullptr;
    bool m_widthPending = false;
    int m_wantedWidth = 0;
    ColumnSort m_columnSort;
    ColumnLayout::LoadedWidths m_loadedWidths;
    FileStamp m_groupOnDisk;  // GruppenDatei as loaded or last saved

    RaderuzadoState &m_state;
    bool m_listLoadedCompletely = true;
    // The picture list file as last read or written, the file the list went to instead
    // when that one had changed on disk, and the entries kept but never shown.
    FileStamp m_listOnDisk;
    FileStamp m_listBeside;
    QList<PictureEntry> m_listKept;
    bool m_unloaded = false;
    bool m_sessionEnding = false;
    bool m_primary = false;
    bool m_shiftOnList = false;  // Shift went down on the picture or search list
    std::unique_ptr<OuterPlacement> m_placement;

    // The chosen picture. BildWahl and the other show procedures tell it what was chosen;
    // the preview, the status bars, the history, the camera panel and the EXIF tab listen
    // to its signals (frmWallpapers_display.cpp, frmWallpapers_exif.cpp).
    CurrentPicture *m_current = nullptr;
    void connectCurrentPicture();
    void showExifRows(const QList<ExifTab::TabRow> &rows, const std::optional<BoxMessage> &hung);
    // The entry the camera panel describes after a summary, by the tab shown.
    std::optional<PictureEntry> cameraEntry(bool searchListVariant) const;
    std::optional<PictureEntry> selectedEntry(const PictureListView *list) const;
};
