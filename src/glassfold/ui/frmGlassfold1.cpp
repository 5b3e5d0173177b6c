// The main window's controls and the wiring of its commands.
#include "glassfold/ui/frmGlassfold1.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QThreadPool>
#include <QTimer>

#include "common/ui/OuterPlacement.h"
#include "common/ui/modFormUtils.h"
#include "glassfold/core/GlassfoldLayout.h"
#include "glassfold/core/StatusTexts.h"
#include "glassfold/core/ThumbnailCache.h"
#include "glassfold/ui/GlassfoldExtras.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/StatusPanels.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

frmGlassfold1::frmGlassfold1(GlassfoldState &state, SettingsStore &settings, SingleInstance *instance, QWidget *parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_settings(settings)
    , m_instance(instance)
    , m_placement(std::make_unique<OuterPlacement>(*this))
{
    setObjectName(QStringLiteral("frmGlassfold1"));
    thumbnailCacheRoot = ThumbnailCache::defaultRoot();
    setWindowTitle(QStringLiteral("Glassfold"));
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(9);
    setFont(font);
    resize(modFormUtils::twipsSize(10860, 7845, this));
    buildControls();
    connectCommands();
    buildSingleView();
    connectFileCommands();
    connectSaveCommands();
    connectProgramCommands();
}

frmGlassfold1::~frmGlassfold1()
{
    // No decoder may still be running once the window is gone.
    stopFill();
    m_pool->waitForDone();
}

void frmGlassfold1::buildControls()
{
    menus = new GlassfoldMenus(menuBar(), this);
    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("Form"));
    m_area->setAutoFillBackground(true);
    setCentralWidget(m_area);
    setBackground(QColor(0xAD, 0xC9, 0xDE));  // &HDEC9AD until the settings are read

    staExif = new StatusPanels(StatusTexts::exifBarDesign(), QStringLiteral("staExif"), m_area);
    staBar = new StatusPanels(StatusTexts::fileBarDesign(), QStringLiteral("staBar"), m_area);
    for (StatusPanels *bar : {staExif, staBar}) {
        bar->setAutoFillBackground(true);
        bar->setBackgroundRole(QPalette::Window);
        QPalette p = bar->palette();
        p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
        p.setColor(QPalette::WindowText, Qt::black);
        bar->setPalette(p);
    }

    filBilder = new QListWidget(m_area);
    filBilder->setObjectName(QStringLiteral("filBilder"));
    filBilder->hide();
    QFont listFont(QStringLiteral("Segoe UI"));
    listFont.setPointSizeF(9.75);
    filBilder->setFont(listFont);
    setListColour(QColor(0xAE, 0xAE, 0xAE));

    picScrollH = new QFrame(m_area);
    picScrollH->setObjectName(QStringLiteral("picScrollH"));
    picScrollH->setCursor(Qt::SplitHCursor);
    picScrollH->setAutoFillBackground(true);
    picScrollH->installEventFilter(this);
    picScrollH->hide();

    picScrollHB = new QFrame(m_area);
    picScrollHB->setObjectName(QStringLiteral("picScrollHB"));
    picScrollHB->setAutoFillBackground(true);
    QPalette red = picScrollHB->palette();
    red.setColor(QPalette::Window, Qt::red);
    picScrollHB->setPalette(red);
    picScrollHB->hide();
    m_dragBarLeft = GlassfoldLayout::DragBarStart;

    for (size_t i = 0; i < Image1.size(); ++i) {
        auto *image = new QLabel(m_area);
        image->setObjectName(QStringLiteral("Image1_%1").arg(i));
        image->setScaledContents(i != 217);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->installEventFilter(this);
        image->hide();
        Image1[i] = image;
    }
    filBilder->installEventFilter(this);
    filBilder->viewport()->installEventFilter(this);
    // The bars and the list stay above a single picture that reaches under them.
    staExif->raise();
    staBar->raise();
    filBilder->raise();
    m_pool = new QThreadPool(this);
    m_liveGeneration = std::make_shared<std::atomic<int>>(m_fillGeneration);
    m_refill = new QTimer(this);
    m_refill->setSingleShot(true);
    m_refill->setInterval(0);
    connect(m_refill, &QTimer::timeout, this, [this] {
        if (m_ordnerGeoeffnet && m_bilderProSeite != 1)
            mnuBilder_Click(m_bilderProSeite);
    });
}

void frmGlassfold1::connectCommands()
{
    const auto on = [this](QAction *a, void (frmGlassfold1::*command)()) {
        // A checkable entry has toggled itself already; the command decides its mark.
        connect(a, &QAction::triggered, this, [this, a, command](bool checked) {
            if (a->isCheckable())
                a->setChecked(!checked);
            (this->*command)();
        });
    };
    on(menus->mnuBeenden, &frmGlassfold1::mnuBeenden_Click);
    on(menus->mnuExif, &frmGlassfold1::mnuExif_Click);
    on(menus->mnuVollbild, &frmGlassfold1::mnuVollbild_Click);
    on(menus->mnuDiashow, &frmGlassfold1::mnuDiashow_Click);
    GlassfoldExtras::connectMenus(*menus, this, m_state, m_settings);
    on(menus->mnuFormStartFix, &frmGlassfold1::mnuFormStartFix_Click);
    on(menus->mnuFensterZentrieren, &frmGlassfold1::mnuFensterZentrieren_Click);
    on(menus->mnuHintergrundFarbe, &frmGlassfold1::mnuHintergrundFarbe_Click);
    on(menus->mnuSchrift, &frmGlassfold1::mnuSchrift_Click);
    on(menus->mnuBildRahmen, &frmGlassfold1::mnuBildRahmen_Click);
    on(menus->mnuBildRahmen3d, &frmGlassfold1::mnuBildRahmen3d_Click);
    on(menus->mnuAlleBilderGleichGross, &frmGlassfold1::mnuAlleBilderGleichGross_Click);
    on(menus->mnuLaden, &frmGlassfold1::mnuLaden_Click);
    on(menus->mnuAktualisieren, &frmGlassfold1::mnuAktualisieren_Click);
    on(menus->mnuPfeilBack, &frmGlassfold1::mnuPfeilBack_Click);
    on(menus->mnuPfeilVor, &frmGlassfold1::mnuPfeilVor_Click);
    on(menus->mnuSuchen, &frmGlassfold1::mnuSuchen_Click);
    on(menus->mnuWeiterSuchen, &frmGlassfold1::mnuWeiterSuchen_Click);
    for (QAction *a : {menus->mnuLaden, menus->mnuAktualisieren, menus->mnuPfeilBack, menus->mnuPfeilVor,
                       menus->mnuSuchen, menus->mnuWeiterSuchen, menus->mnuVollbild, menus->mnuDiashow})
        a->setEnabled(true);
    for (size_t i = 0; i < menus->mnuBilder.size(); ++i) {
        QAction *a = menus->mnuBilder[i];
        a->setEnabled(true);
        const int count = GlassfoldMenus::PicturesPerPage[i];
        connect(a, &QAction::triggered, this, [this, count] { mnuBilder_Click(count); });
    }
    for (size_t i = 0; i < menus->mnuVerzPfadeMerken.size(); ++i) {
        QAction *a = menus->mnuVerzPfadeMerken[i];
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, i] { mnuVerzPfadeMerken_Click(int(i)); });
    }
}

void frmGlassfold1::setSetting(const char *key, const QString &value)
{
    m_settings.setValue(QLatin1String(key), value);
}

void frmGlassfold1::setBackground(const QColor &colour)
{
    QPalette p = m_area->palette();
    p.setColor(QPalette::Window, colour);
    m_area->setPalette(p);
    if (picScrollH) {
        QPalette s = picScrollH->palette();
        s.setColor(QPalette::Window, QColor(0xAD, 0xC9, 0xDE));
        picScrollH->setPalette(s);
    }
}

void frmGlassfold1::setListColour(const QColor &colour)
{
    m_listFore = colour;
    QPalette p = filBilder->palette();
    p.setColor(QPalette::Text, colour);
    filBilder->setPalette(p);
}
