/*
 * Builds the main window and wires its command features together. buildWindow() creates the
 * controls and stores pointers to them in the shared WallpapersParts, which the window reaches as
 * `win`; the constructor then creates the features on those same parts, disables the entries and
 * lets each feature connect its own. Controls have to exist before features, and features before
 * connections. At run time the window passes its close, activation and resize events on to the
 * handlers.
 */
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/OuterPlacement.h"
#include "common/ui/modFormUtils.h"
#include "controls/CommandButton.h"
#include "raderuzado/core/CurrentPicture.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/InfoLines.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/PreviewBand.h"
#include "raderuzado/ui/SplitterLabel.h"
#include "raderuzado/ui/ToolButtonRow.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/SurfaceCommands.h"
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
#include "raderuzado/ui/WallpaperHandlers.h"
#include "raderuzado/ui/WallpapersParts.h"
#include "raderuzado/ui/RaderuzadoState.h"

namespace {

constexpr QColor WindowBack = DialogColors::vbColor(0xDEC9AD);

// A plain child widget does not paint its palette's Window colour by itself; auto-fill makes it do
// so.
void paintBack(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

// `win` is bound to the object m_parts owns, so m_parts has to stay declared before `win` in the
// class: members are initialised in the order of their declaration.
frmWallpapers::frmWallpapers(RaderuzadoState &state, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_parts(std::make_unique<WallpapersParts>(state, this)), win(*m_parts)
{
    setObjectName(QStringLiteral("frmWallpapers"));
    setWindowTitle(QStringLiteral("Raderuzado"));
    setFont(dialogFont(9));
    win.placement = std::make_unique<OuterPlacement>(*this);
    // Gives the features a way to run the Exit command through the shared parts, without knowing
    // the window class.
    win.exitProgram = [this] { mnuBeenden_Click(); };
    // Runs before any feature is made, as each feature receives `win` and should find the controls
    // already in it.
    buildWindow();
    win.listFile = std::make_unique<ListFileCommands>(win);
    win.display = std::make_unique<DisplayCommands>(win);
    win.exif = std::make_unique<ExifCommands>(win);
    win.layoutCommands = std::make_unique<LayoutCommands>(win);
    win.folders = std::make_unique<FolderCommands>(win);
    win.search = std::make_unique<SearchCommands>(win);
    win.importer = std::make_unique<ImportCommands>(win);
    win.groups = std::make_unique<GroupCommands>(win);
    win.editor = std::make_unique<EditorCommands>(win);
    win.pictures = std::make_unique<PictureCommands>(win);
    win.programs = std::make_unique<OutsideProgramCommands>(win);
    win.help = std::make_unique<HelpMenuCommands>(win);
    win.surface = std::make_unique<SurfaceCommands>(win);
    win.wallpaper = std::make_unique<WallpaperHandlers>(win);
    // Entries whose commands are not part of this program stay visible but disabled, so
    // that nothing pretends to work; each feature enables the entries it serves. The
    // features connect once all of them exist, since a command may reach another feature.
    for (QAction *entry : win.menus->entries())
        entry->setEnabled(false);
    // The tool and copy buttons start disabled like the menu entries. This has to happen before
    // the connectEntries() calls, or it would switch off again what the features enable there.
    for (CommandButton *button : win.cmdButton)
        button->setEnabled(false);
    for (CommandButton *button : win.cmdCopy)
        button->setEnabled(false);
    // Exit and the storage location are served by the window itself, so it enables and connects
    // these two entries here.
    win.menus->mnuBeenden->setEnabled(true);
    connect(win.menus->mnuBeenden, &QAction::triggered, this, &frmWallpapers::mnuBeenden_Click);
    win.menus->mnuEinstellungen->setEnabled(true);
    connect(win.menus->mnuEinstellungen, &QAction::triggered, this, &frmWallpapers::mnuEinstellungen_Click);
    win.current = new CurrentPicture(m_state.programFolder, this);
    win.importer->connectEntries();
    win.groups->connectEntries();
    win.editor->connectEntries();
    win.pictures->connectEntries();
    win.programs->connectEntries();
    win.help->connectEntries();
    win.listFile->connectEntries();
    win.display->connectEntries();
    win.layoutCommands->connectEntries();
    win.search->connectEntries();
    win.wallpaper->connectEntries();
    win.exif->connectEntries();
    win.folders->connectEntries();
    // Last: the tool buttons take the state of the entries they carry.
    win.surface->connectEntries();
    win.programs->EBVaktuell();  // every slot "leer" until the settings are read
    // An opening handed to the desktop that fails afterwards is said, not swallowed.
    if (m_state.shell) {
        // The handler is stored in the shell object of the shared state, which does not belong to
        // the window. The QPointer turns null when the window is destroyed, and a late failure
        // report then does nothing instead of reaching a dead window.
        QPointer<frmWallpapers> self(this);
        m_state.shell->openFailed = [self](const QString &what, const QString &why) {
            if (self)
                self->win.help->openProblem(what, why);
        };
    }
    // Designed size until the settings give the window its own.
    resize(modFormUtils::twipsSize(22905, 8955, this));
}

// Members are destroyed before the QMainWindow base deletes its child widgets, so the features
// held in m_parts go while the controls they use still exist.
frmWallpapers::~frmWallpapers() = default;

// Creates the controls from top to bottom and gives them their Qt parents, which own them. Many
// entries of `win` are second pointers to widgets that a composite such as InfoLines or ListTabs
// made, so they must not be deleted through `win`.
void frmWallpapers::buildWindow()
{
    win.toolBar = new ToolButtonRow(this);
    addToolBar(Qt::TopToolBarArea, win.toolBar);
    win.cmdButton = win.toolBar->cmdButton;
    win.menus = new WallpaperMenus(menuBar(), this);

    // Below the tool bar everything scrolls where the screen is lower or narrower than the
    // bands need (a small laptop, a large scale); on a larger screen it simply fills.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrWallpapers"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The central widget follows the size of the view but does not shrink below its minimum; from
    // there on the scroll bars appear.
    scroll->setWidgetResizable(true);
    auto *central = new QWidget(scroll);
    paintBack(central, WindowBack);
    scroll->setWidget(central);
    setCentralWidget(scroll);
    auto *bands = new QVBoxLayout(central);
    bands->setContentsMargins(4, 2, 4, 0);
    bands->setSpacing(3);

    // Top band: the three info lines of the shown picture.
    win.infoLines = new InfoLines(central);
    win.staInfo = win.infoLines->staInfo;
    win.staExif4 = win.infoLines->staExif4;
    win.lblWeb = win.infoLines->lblWeb;
    win.cmdCopy = win.infoLines->cmdCopy;
    win.staInfo->setObjectName(QStringLiteral("staInfo"));
    win.staExif4->setObjectName(QStringLiteral("staExif4"));
    win.lblWeb->setObjectName(QStringLiteral("lblWeb"));
    // The names count from 0 like the array: cmdCopy0, cmdCopy1 and so on.
    for (size_t i = 0; i < win.cmdCopy.size(); ++i)
        win.cmdCopy[i]->setObjectName(QStringLiteral("cmdCopy%1").arg(i));
    bands->addWidget(win.infoLines);

    // Middle band: camera panel above the list tabs, the splitter, the preview.
    auto *left = new QWidget(central);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(2);
    win.fraKamera = new CameraFrame(left);
    win.fraKamera->setObjectName(QStringLiteral("fraKamera"));
    leftColumn->addWidget(win.fraKamera);
    win.listTabs = new ListTabs(left);
    // Stretch 1 gives the spare height of the column to the list tabs; the camera panel above has
    // no stretch.
    leftColumn->addWidget(win.listTabs, 1);
    win.tabBilder = win.listTabs->tabBilder;
    win.lvwBilder = win.listTabs->lvwBilder;
    win.lvwSuchliste = win.listTabs->lvwSuchliste;
    win.lvwVerlauf = win.listTabs->lvwVerlauf;
    win.lvwOrdner = win.listTabs->lvwOrdner;
    win.lvwMonat = win.listTabs->lvwMonat;
    win.lvwExifTool = win.listTabs->lvwExifTool;
    // The left column is handed to the band, not added to `bands`; the band as a whole is what the
    // layout receives.
    win.band = new PreviewBand(left, central);
    win.lblScrollHorizontal = win.band->lblScrollHorizontal;
    win.lblScrollHorizontal->setObjectName(QStringLiteral("lblScrollHorizontal"));
    win.imgBild = win.band->imgBild;
    win.imgBild->setObjectName(QStringLiteral("imgBild"));
    win.imgBild->setFrameShape(QFrame::StyledPanel);
    win.imgBild->setFrameShadow(QFrame::Sunken);
    // The one band with a stretch factor, so it takes the height left over by the info lines and
    // the status bars.
    bands->addWidget(win.band, 1);

    // Bottom band: the EXIF status bar above the main status bar.
    win.staExif = new PanelBar(7, central);
    win.staExif->setObjectName(QStringLiteral("staExif"));
    bands->addWidget(win.staExif);
    win.staBar = new PanelBar(9, central);
    win.staBar->setObjectName(QStringLiteral("staBar"));
    // Panels are addressed from 1. Panels 2 to 9 get no stretch, while panel 1 keeps what PanelBar
    // gave it.
    for (int panel = 2; panel <= 9; ++panel)
        win.staBar->setPanelStretch(panel, 0);
    // A minimum width keeps short or empty panels from collapsing: at 15 twips to a pixel, 80
    // pixels here and 120 for panel 9.
    for (int panel : {2, 3, 4, 5, 6, 7, 8})
        win.staBar->setPanelMinimumWidth(panel, modFormUtils::twipsToPixelsX(1200, this));
    win.staBar->setPanelMinimumWidth(9, modFormUtils::twipsToPixelsX(1800, this));
    bands->addWidget(win.staBar);

    // In no layout and hidden: the field holds its text for the code and can be found by name, but
    // takes no room in the window.
    win.txtFotoErstellDatum = new QLineEdit(central);
    win.txtFotoErstellDatum->setObjectName(QStringLiteral("txtFotoErstellDatum"));
    win.txtFotoErstellDatum->hide();
}

// The unload handler runs before the event is accepted, while the window is still open. The close
// is accepted in every case, so nothing here can keep the window open.
void frmWallpapers::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

bool frmWallpapers::event(QEvent *event)
{
    // Runs each time the window becomes the active one, not just at the start; the event still
    // goes on to QMainWindow afterwards.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(event);
}

void frmWallpapers::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The layout feature is created only after buildWindow(), so a resize that arrives earlier
    // finds a null pointer and is left to QMainWindow alone.
    if (win.layoutCommands)
        win.layoutCommands->Form_Resize();
}
