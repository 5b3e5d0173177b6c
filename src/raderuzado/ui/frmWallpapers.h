#pragma once
#include <QMainWindow>
#include <QSize>
#include <QTimer>
#include <array>
#include <optional>

#include "PictureList.h"
#include "RaderuzadoState.h"

class CameraFrame;
class CommandButton;
class InfoLines;
class ListTabs;
class ListView;
class PanelBar;
class PictureListView;
class QLabel;
class QLineEdit;
class QSplitter;
class TabStrip;
class ToolButtonRow;
class WallpaperMenus;

// Raderuzado's main window. It keeps the names its procedures and controls have always
// had, but only assembles: the tool bar, the menus, the list tabs, the camera panel and
// the info lines are classes of their own, the program-wide variables live in the
// RaderuzadoState, and the file logic in raderuzado_core. The member functions are
// spread over files by concern (frmWallpapers_<concern>.cpp).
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
    // The caption of an image-editor slot's button: the program's file name without ".exe".
    static QString slotButtonCaption(const QString &slotCaption);

    // The picture list file (frmWallpapers_list.cpp)
    void lvw_ReadData(PictureListView *lvw, const QString &sDataFile);
    void lvw_WriteData(PictureListView *lvw, const QString &sDataFile);
    void KopieWallpaperINI();
    void mnuWallpaperIniSave_Click();
    // The picture list as it would be written now.
    PictureList pictureList() const;
    // False after a failed read: such a list is never written over its file.
    bool listLoadedCompletely() const { return m_listLoadedCompletely; }

    // Tool bar, menus and tab strip (frmWallpapers_commands.cpp)
    void tabBilder_Click();
    void mnuInfo_Click();
    void trmKontrolle_Timer() {}

    // Procedures of the window that later steps fill in (frmWallpapers_pending.cpp)
    void lvw_SpaltenfolgeSetzen(const QString &order);
    std::optional<QString> lvw_SpaltenfolgeLesen() const;
    void lvw_SpaltenbreiteLaden();
    void lvw_SpaltenbreiteSpeichern();
    void WallpaperAktuell();
    void ExifToolLaden();
    void IsoBlendeVerschluss(const QString &picturePath);
    void OrdnerlisteLaden();
    void OrdnerlisteSpeichern();
    void Suchen();
    void MonatListeLaden();
    void staBarAktuell();
    void Form_Resize();

    // Window fields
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

    // Controls. The original's hidden helpers have no control here: the header icons
    // (imlKopf) are ListView::arrowIcon, the file dialogs (CommonDialog1) QFileDialog, the
    // folder listing of the import (filSystemRoot) a QDir, and the save-as picture store
    // (imgSpeichernUnter) a QImage of the command that uses it.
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
    QSplitter *lblScrollHorizontal = nullptr;  // between the lists and the preview
    QLabel *imgBild = nullptr;
    PanelBar *staExif = nullptr;
    PanelBar *staBar = nullptr;
    QLineEdit *txtFotoErstellDatum = nullptr;  // hidden
    QTimer trmKontrolle;                       // disabled; its tick does nothing

Q_SIGNALS:
    // The single-instance test passed: this is the one running Raderuzado.
    void primaryStarted();
    // The unload handler has run; the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    PictureList listOf(const PictureListView *lvw) const;
    void connectCommands();
    // Where RegistryLesen would put the window; the outer size is finished once the
    // window manager's frame is known.
    void applyGeometry(std::optional<double> left, std::optional<double> top, std::optional<double> width,
                       std::optional<double> height);
    // Shows a notice or error as the message box, or on the error output when the session
    // ends and nobody may be asked.
    QString message(const QString &prompt, int style, const QString &title, const QColor &back);
    void alreadyRunningNotice();
    void bringToFront();
    int splitterLeftTwips() const;
    int splitterHeightTwips() const;

    RaderuzadoState &m_state;
    bool m_listLoadedCompletely = true;
    bool m_unloaded = false;
    bool m_sessionEnding = false;
    bool m_primary = false;
    QSize m_outerSize;  // wanted outer size while the frame is not known yet
};
