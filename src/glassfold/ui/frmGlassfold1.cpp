// The main window's controls and the features it composes.
#include "glassfold/ui/frmGlassfold1.h"

#include <QAction>
#include <QListWidget>
#include <QMenuBar>

#include "common/ui/modFormUtils.h"
#include "glassfold/core/GlassfoldLayout.h"
#include "glassfold/ui/DisplayOptions.h"
#include "glassfold/ui/FileListRows.h"
#include "glassfold/ui/GlassfoldExtras.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/GlassfoldPlacement.h"
#include "glassfold/ui/GlassfoldStatusBars.h"
#include "glassfold/ui/GlassfoldWindowParts.h"
#include "glassfold/ui/OutsidePrograms.h"
#include "glassfold/ui/PictureFileCommands.h"
#include "glassfold/ui/PictureOutput.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/PictureZoom.h"
#include "glassfold/ui/StatusPanels.h"

// Hands the window, state and settings to the shared parts first, then lets buildControls fill
// them in. The saved placement plays no role yet; the size set here is only the starting one.
frmGlassfold1::frmGlassfold1(GlassfoldState &state, SettingsStore &settings, SingleInstance *instance, QWidget *parent)
    : QMainWindow(parent)
    , m_instance(instance)
    , m_parts(std::make_unique<GlassfoldWindowParts>(*this, state, settings))
{
    setObjectName(QStringLiteral("frmGlassfold1"));
    setWindowTitle(QStringLiteral("Glassfold"));
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(9);
    setFont(font);
    resize(modFormUtils::twipsSize(10860, 7845, this));
    buildControls();
}

// Defined here because the header only forward-declares the feature classes, and unique_ptr needs
// their complete types to delete them.
frmGlassfold1::~frmGlassfold1() = default;

// Creates the controls and then the features, entering each in the shared parts as soon as it
// exists. The parts hold plain pointers, while the window owns the features through its unique_ptr
// members. Since a feature's constructor receives the parts, the order matters: it can find only
// what was entered before it.
void frmGlassfold1::buildControls()
{
    GlassfoldWindowParts &parts = *m_parts;
    parts.menus = new GlassfoldMenus(menuBar(), this);
    parts.area = new QWidget(this);
    parts.area->setObjectName(QStringLiteral("Form"));
    parts.area->setAutoFillBackground(true);
    setCentralWidget(parts.area);
    // These two callbacks let a feature ask for a new layout or for the end of the program,
    // although Form_Resize is private to the window.
    parts.relayout = [this] { Form_Resize(); };
    parts.quit = [this] { mnuBeenden_Click(); };

    m_status = std::make_unique<GlassfoldStatusBars>(parts.state, parts.area);
    parts.status = m_status.get();

    parts.filBilder = new QListWidget(parts.area);
    parts.filBilder->setObjectName(QStringLiteral("filBilder"));
    parts.filBilder->hide();
    QFont listFont(QStringLiteral("Segoe UI"));
    listFont.setPointSizeF(9.75);
    parts.filBilder->setFont(listFont);
    new FileListRows(parts.filBilder);

    parts.picScrollH = new QFrame(parts.area);
    parts.picScrollH->setObjectName(QStringLiteral("picScrollH"));
    parts.picScrollH->setCursor(Qt::SplitHCursor);
    parts.picScrollH->setAutoFillBackground(true);
    // A QFrame has no signals for mouse presses and moves, so the splitter's events are caught in
    // the window's eventFilter.
    parts.picScrollH->installEventFilter(this);
    parts.picScrollH->hide();

    picScrollHB = new QFrame(parts.area);
    picScrollHB->setObjectName(QStringLiteral("picScrollHB"));
    // Without a filled background the red set in the palette below would not be painted.
    picScrollHB->setAutoFillBackground(true);
    QPalette red = picScrollHB->palette();
    red.setColor(QPalette::Window, Qt::red);
    picScrollHB->setPalette(red);
    picScrollHB->hide();
    m_dragBarLeft = GlassfoldLayout::DragBarStart;

    m_placement = std::make_unique<GlassfoldPlacement>(parts);
    parts.placement = m_placement.get();
    m_options = std::make_unique<DisplayOptions>(parts);
    parts.options = m_options.get();
    m_pages = std::make_unique<PicturePages>(parts);
    parts.pages = m_pages.get();
    // The bars and the list stay above a single picture that reaches under them.
    m_status->staExif->raise();
    m_status->staBar->raise();
    // Qt stacks a new child above its existing siblings, so the raising has to follow the
    // construction of PicturePages. The list is raised last and ends up above both bars.
    parts.filBilder->raise();
    m_zoom = std::make_unique<PictureZoom>(parts);
    parts.zoom = m_zoom.get();
    m_folders = std::make_unique<GlassfoldFolderCommands>(parts);
    parts.folders = m_folders.get();
    m_files = std::make_unique<PictureFileCommands>(parts);
    parts.files = m_files.get();
    m_output = std::make_unique<PictureOutput>(parts);
    parts.output = m_output.get();
    m_programs = std::make_unique<OutsidePrograms>(parts);
    parts.programs = m_programs.get();

    GlassfoldMenus &menus = *parts.menus;
    // Exit and the commands that open other windows are connected here because their handlers are
    // methods of this window.
    parts.connect(menus.mnuBeenden, [this] { mnuBeenden_Click(); });
    parts.connect(menus.mnuExif, [this] { mnuExif_Click(); });
    parts.connect(menus.mnuVollbild, [this] { mnuVollbild_Click(); });
    parts.connect(menus.mnuDiashow, [this] { mnuDiashow_Click(); });
    GlassfoldExtras::connectMenus(menus, this, parts.state, parts.settings);
}
