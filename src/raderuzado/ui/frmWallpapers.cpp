#include "raderuzado/ui/frmWallpapers.h"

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

namespace {

constexpr QColor WindowBack = DialogColors::vbColor(0xDEC9AD);

void paintBack(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

frmWallpapers::frmWallpapers(RaderuzadoState &state, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_placement(std::make_unique<OuterPlacement>(*this))
{
    setObjectName(QStringLiteral("frmWallpapers"));
    setWindowTitle(QStringLiteral("Raderuzado"));
    setFont(dialogFont(9));
    buildWindow();
    connectCommands();
    connectCollectionCommands();
    connectParameterCommands();
    connectDeleteCommands();
    connectClipboardCommands();
    connectProgramCommands();
    connectOutsideCommands();
    connectHelpCommands();
    connectWebCommands();
    connectFontCommand();
    connectCommandSurface();
    connectSearchCommands();
    connectWallpaperHandlers();
    connectPictureHandlers();
    EBVaktuell();  // every slot "leer" until the settings are read
    // An opening handed to the desktop that fails afterwards is said, not swallowed.
    if (m_state.shell) {
        QPointer<frmWallpapers> self(this);
        m_state.shell->openFailed = [self](const QString &what, const QString &why) {
            if (self)
                self->openProblem(what, why);
        };
    }
    // Designed size until the settings give the window its own.
    resize(modFormUtils::twipsSize(22905, 8955, this));
}

frmWallpapers::~frmWallpapers() = default;

void frmWallpapers::buildWindow()
{
    toolBar = new ToolButtonRow(this);
    addToolBar(Qt::TopToolBarArea, toolBar);
    cmdButton = toolBar->cmdButton;
    menus = new WallpaperMenus(menuBar(), this);

    // Below the tool bar everything scrolls where the screen is lower or narrower than the
    // bands need (a small laptop, a large scale); on a larger screen it simply fills.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrWallpapers"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *central = new QWidget(scroll);
    paintBack(central, WindowBack);
    scroll->setWidget(central);
    setCentralWidget(scroll);
    auto *bands = new QVBoxLayout(central);
    bands->setContentsMargins(4, 2, 4, 0);
    bands->setSpacing(3);

    // Top band: the three info lines of the shown picture.
    infoLines = new InfoLines(central);
    staInfo = infoLines->staInfo;
    staExif4 = infoLines->staExif4;
    lblWeb = infoLines->lblWeb;
    cmdCopy = infoLines->cmdCopy;
    staInfo->setObjectName(QStringLiteral("staInfo"));
    staExif4->setObjectName(QStringLiteral("staExif4"));
    lblWeb->setObjectName(QStringLiteral("lblWeb"));
    for (size_t i = 0; i < cmdCopy.size(); ++i)
        cmdCopy[i]->setObjectName(QStringLiteral("cmdCopy%1").arg(i));
    bands->addWidget(infoLines);

    // Middle band: camera panel above the list tabs, the splitter, the preview.
    auto *left = new QWidget(central);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(2);
    fraKamera = new CameraFrame(left);
    fraKamera->setObjectName(QStringLiteral("fraKamera"));
    leftColumn->addWidget(fraKamera);
    listTabs = new ListTabs(left);
    leftColumn->addWidget(listTabs, 1);
    tabBilder = listTabs->tabBilder;
    lvwBilder = listTabs->lvwBilder;
    lvwSuchliste = listTabs->lvwSuchliste;
    lvwVerlauf = listTabs->lvwVerlauf;
    lvwOrdner = listTabs->lvwOrdner;
    lvwMonat = listTabs->lvwMonat;
    lvwExifTool = listTabs->lvwExifTool;
    m_band = new PreviewBand(left, central);
    lblScrollHorizontal = m_band->lblScrollHorizontal;
    lblScrollHorizontal->setObjectName(QStringLiteral("lblScrollHorizontal"));
    imgBild = m_band->imgBild;
    imgBild->setObjectName(QStringLiteral("imgBild"));
    imgBild->setFrameShape(QFrame::StyledPanel);
    imgBild->setFrameShadow(QFrame::Sunken);
    bands->addWidget(m_band, 1);

    // Bottom band: the EXIF status bar above the main status bar.
    staExif = new PanelBar(7, central);
    staExif->setObjectName(QStringLiteral("staExif"));
    bands->addWidget(staExif);
    staBar = new PanelBar(9, central);
    staBar->setObjectName(QStringLiteral("staBar"));
    for (int panel = 2; panel <= 9; ++panel)
        staBar->setPanelStretch(panel, 0);
    for (int panel : {2, 3, 4, 5, 6, 7, 8})
        staBar->setPanelMinimumWidth(panel, modFormUtils::twipsToPixelsX(1200, this));
    staBar->setPanelMinimumWidth(9, modFormUtils::twipsToPixelsX(1800, this));
    bands->addWidget(staBar);

    txtFotoErstellDatum = new QLineEdit(central);
    txtFotoErstellDatum->setObjectName(QStringLiteral("txtFotoErstellDatum"));
    txtFotoErstellDatum->hide();
}

void frmWallpapers::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

bool frmWallpapers::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(event);
}
