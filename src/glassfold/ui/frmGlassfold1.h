#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "glassfold/core/ZoomView.h"

class GlassfoldMenus;
class OuterPlacement;
class QFrame;
class QLabel;
class QListWidget;
class QMediaPlayer;
class QPrinter;
class QScrollBar;
class QThreadPool;
class QTimer;
class SettingsStore;
class Shell;
class SingleInstance;
class StatusPanels;
class Suchform;
class WallpaperSetter;
class ZoomImage;
struct GlassfoldState;
namespace ThumbnailLoader {
struct Thumbnail;
}

// Glassfold's main window: the pictures of one folder beside its file list, the EXIF line
// at the top and the file bar at the bottom. Its controls are private and carry their
// names; its public surface is its commands and the state other windows read.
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

    // The status bars.
    void staBarClear();
    void KBMB(double size);
    void IsoBlendeVerschluss();

    // Commands.
    void mnuBeenden_Click();
    void mnuExif_Click();
    void mnuVollbild_Click();
    void mnuDiashow_Click();
    void mnuFormStartFix_Click();
    void mnuFensterZentrieren_Click();
    void mnuHintergrundFarbe_Click();
    void mnuSchrift_Click();
    void mnuBildRahmen_Click();
    void mnuBildRahmen3d_Click();
    void mnuAlleBilderGleichGross_Click();

    // The page: pictures per page and grid, the reset, the fill, the fitting, the refresh.
    void mnuBilder_Click(int Index);
    void mnuAktualisieren_Click();
    void Grundstellung();
    void BilderAnzeigen();
    void PictureFaktor(int index);

    // The file list, the thumbnails and paging.
    void filBilder_KeyUp(int KeyCode);
    void filBilder_MouseDown(Qt::MouseButton Button, QPoint at);
    void filBilder_MouseUp();
    void Image1_DblClick(int Index);
    void Image1_MouseDown(int Index, Qt::MouseButton Button);
    void Image1_MouseUp(int Index, Qt::MouseButton Button, QPoint at);
    void mnuPfeilBack_Click();
    void mnuPfeilVor_Click();

    // Opening folders and the remembered folders.
    void mnuLaden_Click();
    void VerzPfadMerken(const QString &sa);
    void mnuVerzPfadeMerken_Click(int Index);

    // The file-name search.
    void mnuSuchen_Click();
    void mnuWeiterSuchen_Click();

    // The end: saves the window state; runs once.
    void Form_Unload();
    bool unloadedAlready() const { return m_unloaded; }

    // State the viewer's other parts read.
    int RahmenStil() const { return m_rahmenStil; }
    int Rahmen3D() const { return m_rahmen3D; }
    int BilderProSeite() const { return m_bilderProSeite; }
    bool OrdnerGeoeffnet() const { return m_ordnerGeoeffnet; }
    bool SeiteLaedt() const { return m_seiteLaedt; }
    // True while the single picture is being decoded.
    bool EinzelbildLaedt() const { return m_einzelbildLaedt; }
    int SeitenStart() const { return m_seitenStart; }
    int BilderAufSeite() const { return m_bilderAufSeite; }
    int Spalten() const { return m_spalten; }
    int ZellenGroesse() const { return m_zellenGroesse; }
    int AktuellerBildIndex() const { return m_aktuellerBildIndex; }
    int SuchPosition() const { return m_suchPosition; }
    // File1: the names of the open folder under the pattern, in list order.
    const QStringList &File1() const { return m_file1; }
    // The window's outer rectangle as it is saved (pixels).
    QRect outerGeometry() const;

    // Test seams of the colour and font dialogs; nothing means cancelled.
    struct FontChoice
    {
        QFont font;
        QColor color;
    };
    std::function<std::optional<QColor>()> colorDialog;
    std::function<std::optional<FontChoice>(const FontChoice &start)> fontDialog;
    // Test seam of the open dialog: the chosen file and the 1-based filter index, nothing
    // when cancelled.
    struct OpenChoice
    {
        QString file;
        int filterIndex = 1;
    };
    std::function<std::optional<OpenChoice>(const QString &folder)> openDialog;
    // Test seam of the search dialog: answers it as a user would; false closes it.
    std::function<void(Suchform &)> searchDialog;
    // The shared thumbnail cache the pages read and fill; empty: none.
    QString thumbnailCacheRoot;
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
    void turnPage(bool forward);  // the paging of both arrow commands
    void buildControls();
    void connectCommands();
    void Form_Resize();
    void picScrollH_MouseDown();
    void picScrollH_MouseMove(double xTwips);
    void picScrollH_MouseUp();
    void showPictureFile();
    void fillSinglePicture();
    void singlePictureReady(int generation, const QImage &picture, QSize natural, const QString &note);
    void fitSinglePicture();
    void startThumbnails(const std::vector<std::pair<int, int>> &cells);
    void thumbnailReady(int generation, int j, const ThumbnailLoader::Thumbnail &t);
    void showReadyCells();
    void endFill();
    void stopFill();
    void setBorder(QLabel *image, int style);
    void setIconMode();
    void selectListEntry(int index);
    void searchFrom(int from, const QString &notFound);
    bool pageEvent(QObject *watched, QEvent *event);
    void applyGeometry(std::optional<double> left, std::optional<double> top, std::optional<double> width,
                       std::optional<double> height);
    void setBackground(const QColor &colour);
    void setListColour(const QColor &colour);
    void setSetting(const char *key, const QString &value);
    int innerWidthTwips() const;
    int innerHeightTwips() const;

    GlassfoldState &m_state;
    SettingsStore &m_settings;
    SingleInstance *m_instance;

    GlassfoldMenus *menus = nullptr;
    StatusPanels *staExif = nullptr;
    StatusPanels *staBar = nullptr;
    QListWidget *filBilder = nullptr;
    QFrame *picScrollH = nullptr;
    QFrame *picScrollHB = nullptr;
    QWidget *m_area = nullptr;  // the inner area below the menu bar
    std::array<QLabel *, 218> Image1{};  // 0 to 215 thumbnails, 216 zoom view, 217 measuring image
    QTimer *m_refill = nullptr;          // a size change refills the page once its burst ends
    QThreadPool *m_pool = nullptr;

    int m_bilderProSeite = 12;
    int m_spalten = 4;
    int m_zellenGroesse = 0;
    int m_bilderAufSeite = 0;
    int m_seitenStart = 0;
    int m_aktuellerBildIndex = 0;
    int m_suchPosition = 0;
    int m_filterIndex = 1;
    bool m_seiteLaedt = false;
    bool m_einzelbildLaedt = false;
    QSize m_singleShown;  // the single picture's planned size, pixels; it shrinks to the room it gets
    bool m_ladenAbbrechen = false;
    bool m_verzeichnisOeffnen = false;
    QString m_zuOeffnen;       // the remembered folder the open command is to list
    QString m_dialogFileName;  // the common dialog's file name of its last use
    QStringList m_file1;
    // The running fill: its number, the cells asked for and those decoded but not shown.
    int m_fillGeneration = 0;
    std::shared_ptr<std::atomic<int>> m_liveGeneration;
    int m_fillCount = 0;
    int m_nextToShow = 0;
    std::vector<std::optional<QImage>> m_ready;
    std::vector<QSize> m_naturalTwips;
    int m_rahmenStil = 1;
    int m_rahmen3D = 1;
    bool m_ordnerGeoeffnet = false;
    bool m_ohneDialog = false;
    bool m_splitterAktiv = false;
    QString m_bildSpeicherPfad;
    int m_listWidth = 3525;     // filBilder's width, twips
    int m_splitterLeft = 0;     // picScrollH's left, twips
    int m_dragBarLeft = 6075;   // picScrollHB's left, twips
    QColor m_listFore;
    std::unique_ptr<OuterPlacement> m_placement;
    bool m_unloaded = false;
    bool m_settingsRead = false;  // what Exit saves exists only from here on

    // The single-picture view and its zoom.
public:
    void mnuBildVergroessern_Click();
    void mnuOriginalgroesse_Click();
    void mnuZoom0_Click();
    void mnuZoomPlus_Click();
    void mnuZoomMinus_Click();
    void Picture2_KeyDown(int KeyCode);
    bool EinzelansichtOffen() const;
    // The picture file commands.
    void mnuBildLoeschen_Click();
    void mnuBilderlisteLoeschen_Click();
    void mnuBilDUmbenennen_Click();
    void mnuBildKopieren_Click();
    void mnuBildNameCopy_Click();
    void mnuClipboardClear_Click();
    // Save as, paste, print, wallpaper, with their test seams: the save dialog's file and
    // filter (nothing: cancelled), the printer dialog (false: cancelled), the setter.
    void mnuSpeichernBMP_Click();
    void mnuBildEinfuegen_Click();
    void mnuBildDrucken_Click();
    void mnuDesktopHintergrundbild_Click();
    std::function<std::optional<OpenChoice>(const QString &folder, const QString &name)> saveDialog;
    std::function<bool(QPrinter &)> printerDialog;
    WallpaperSetter *wallpaperSetter = nullptr;
    // Paint programs and the other outside programs, with their test seams: the program
    // dialog and the video dialog (empty: cancelled) and the starter of a program.
    void mnuBildProgLoeschen_Click();
    void mnuBildProgPfad_Click();
    void mnuPaintprog_Click(int Index);
    void mnuAssoProgShow_Click();
    void mnuExiftool_Click();
    void mnuLensdeck_Click();
    void mnuProgVerz_Click();
    void mnuHilfe_Click();
    void mnuProblembericht_Click();
    void mnuVideoAbspielen_Click();
    std::function<QString(const QString &folder)> programDialog, videoDialog;
    std::function<bool(const QString &program, const QStringList &arguments)> programStarter;
    QMediaPlayer *videoPlayer() const { return m_player; }

private:
    void connectProgramCommands();
    bool startProgram(const QString &program, const QStringList &arguments);
    QString currentPictureForPrograms() const;
    void rebuildPaintEntries();
    QString m_aktuellesZeichenprogramm;
    QString m_letztesVideo;
    QWidget *m_video = nullptr;
    QMediaPlayer *m_player = nullptr;
    void connectSaveCommands();
    QImage m_pastedPicture;
    bool m_bildEingefuegt = false;
    void connectFileCommands();
    Shell &shell();
    void rereadLists();
    void followList();
    std::unique_ptr<Shell> m_shell;
    void buildSingleView();
    bool singleViewEvent(QObject *watched, QEvent *event);
    QString currentPicturePath() const;
    void loadZoomPicture(QSize bound);
    void ensureZoomDetail();
    void zoomStep(bool larger);
    void zoomLayout(bool natural);
    void Finish(const ZoomView::Layout &l);
    ZoomView::FreeArea zoomFreeArea() const;
    void HScroll1_Change();
    void VScroll1_Change();
    void Image2_MouseDown(Qt::MouseButton Button, QPoint at);
    void closeSingleView();
    QFrame *Picture2 = nullptr;
    ZoomImage *Image2 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QImage m_zoomPicture;             // Image1(216)'s picture, decoded no larger than shown so far
    QString m_zoomPath;               // its file
    QSize m_zoomNatural;              // its own size, pixels: zoom 0 starts from it
    ZoomView::Size m_image2Size;      // Image2's size, twips
};
