/*
 * Runs the main window from its start to its unloading. Form_Load goes through fixed steps (single
 * instance, placing, queue folder, settings, frame source, timers, FTP) and checks for a quit
 * wherever events have run. The settings live in m_config, and applyTimers turns them into running
 * or stopped timers. m_unloading makes Form_Unload work once, and m_loaded tells it whether there
 * is a place to save and an FTP side to end. Sizes depend on one scale, which fitInto chooses and
 * layoutClient applies.
 */
#include "lensdeck/ui/frmLensdeck.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QSysInfo>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "common/ui/DialogColors.h"
#include "common/ui/OuterPlacement.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "common/core/ScreenPlacement.h"
#include "controls/CommandButton.h"
#include "lensdeck/core/FrameSource.h"
#include "lensdeck/core/LensdeckKeys.h"
#include "lensdeck/core/PhotoWriter.h"
#include "lensdeck/ui/PreviewBox.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"

using modFormUtils::twipsRect;

namespace {

// The outer place of the last close, in twips; absent: centred on the screen.
const QString LeftKey = QStringLiteral("LensdeckLeft");
const QString TopKey = QStringLiteral("LensdeckTop");

QIcon cameraIcon()
{
    QPixmap pm(32, 32);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x35, 0x23, 0x00), 2));
    p.setBrush(QColor(0x9e, 0xbf, 0xd8));
    p.drawRoundedRect(3, 9, 26, 18, 3, 3);
    p.drawRect(10, 5, 10, 5);
    p.setBrush(QColor(0x35, 0x23, 0x00));
    p.drawEllipse(QPoint(16, 18), 6, 6);
    p.setBrush(QColor(0xf4, 0xea, 0xe3));
    p.drawEllipse(QPoint(16, 18), 3, 3);
    return QIcon(pm);
}

// The available area of the screen the rectangle's title bar stands on.
QRect areaOf(const QRect &outer)
{
    const QScreen *s = QGuiApplication::screenAt(QPoint(outer.center().x(), outer.top() + 10));
    // A title bar outside every screen falls back to the primary one. With no screen at all the
    // result is an invalid rectangle, which fitInto and placeOuter test for.
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

}  // namespace

frmLensdeck::frmLensdeck(Setup setup, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint),
      m_setup(std::move(setup)),
      m_placement(std::make_unique<OuterPlacement>(
          *this, [this](const QRect &wanted, const QMargins &frame) { placeOuter(wanted, frame); }))
{
    // Paths are built by plain joining, so both folders must end with a slash: "/deck" and
    // "webcam.html" would otherwise give "/deckwebcam.html".
    if (!m_setup.programFolder.endsWith(u'/'))
        m_setup.programFolder += u'/';
    if (!m_setup.queueFolder.endsWith(u'/'))
        m_setup.queueFolder += u'/';
    // A channel given in the setup belongs to the caller; one made here is owned by the window,
    // and m_setup just points to it.
    if (!m_setup.skyferryChannel) {
        m_ownSkyferryChannel = SingleInstance::create(QStringLiteral("Skyferry"));
        m_setup.skyferryChannel = m_ownSkyferryChannel.get();
    }
    // Filled after the slashes are added, because the writer receives a copy of these folders and
    // does not see later changes.
    PhotoWriter::Setup w;
    w.programFolder = m_setup.programFolder;
    w.queueFolder = m_setup.queueFolder;
    w.host = host();
    // Calls back into this window, so the photos' names and the timed photo follow the same clock.
    // The writer is a member and does not outlive the window.
    w.now = [this] { return now(); };
    m_writer = std::make_unique<PhotoWriter>(w);
    // A usable folder until Form_Load reads the settings.
    m_config.BildOrdner = m_setup.programFolder;
    createControls();
    createMenu();
}

frmLensdeck::~frmLensdeck()
{
    // The source is missing when the start ended early. After a normal unload this is the second
    // stop, so a source has to accept being stopped twice.
    if (m_source)
        m_source->stop();
}

QDateTime frmLensdeck::now() const
{
    return m_setup.now ? m_setup.now() : QDateTime::currentDateTime();
}

qint64 frmLensdeck::elapsed() const
{
    if (m_setup.elapsedMs)
        return m_setup.elapsedMs();
    // One clock for all windows of the process, started by the first call. It does not jump when
    // the system time is changed, unlike now, so it suits measuring pauses.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

QString frmLensdeck::host() const
{
    return m_setup.host.isEmpty() ? QSysInfo::machineHostName() : m_setup.host;
}

int frmLensdeck::keptFrames() const
{
    return m_writer->keptFrames();
}

void frmLensdeck::createControls()
{
    setObjectName(QStringLiteral("frmLensdeck"));
    setWindowTitle(QStringLiteral("Lensdeck"));
    setWindowIcon(cameraIcon());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogColors::Back);
    setPalette(pal);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // A plain child widget does not paint its background by itself; this makes it show the window
    // colour set above.
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    Video = new PreviewBox(client);
    Video->setObjectName(QStringLiteral("Video"));
    Video->setToolTip(QString());

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    // The status can hold the source's own description, which is shown as written even if it
    // contains markup.
    lblStatus->setTextFormat(Qt::PlainText);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(lblStatus, 1);

    const auto button = [&](const QString &name, const QString &caption, QStyle::StandardPixmap icon, double left) {
        auto *b = new CommandButton(caption, client);
        b->setObjectName(name);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The unscaled left edge stays with the button, so layoutClient can compute each position
        // from it afresh and rounding errors do not add up.
        b->setProperty("twipsLeft", left);
        return b;
    };
    cmdFoto0 = button(QStringLiteral("cmdFoto0"), QStringLiteral("  ein Foto machen"), QStyle::SP_DialogSaveButton, 10);
    cmdFoto0->setToolTip(QStringLiteral(" Ein Foto aufzeichnen "));
    cmdVideo = button(QStringLiteral("cmdVideo"), QStringLiteral("  Raumüberwachung"), QStyle::SP_MediaPlay, 3225);
    cmdVideo->setCheckable(true);
    cmdFoto1 = button(QStringLiteral("cmdFoto1"), QStringLiteral("  Bilder betrachten"), QStyle::SP_DirOpenIcon, 6420);
    cmdFoto1->setToolTip(QStringLiteral(" Bilder betrachten "));
    connect(cmdFoto0, &QToolButton::clicked, this, &frmLensdeck::mnuFoto_Click);
    connect(cmdFoto1, &QToolButton::clicked, this, &frmLensdeck::mnuBilderBetrachten_Click);
    // The detector follows the button's state, whether mouse or keyboard changed it.
    connect(cmdVideo, &QToolButton::toggled, this, &frmLensdeck::cmdVideo_MouseDown);
    // Comes after the picture, the buttons and the status label exist, since layoutClient touches
    // all of them.
    layoutClient(1.0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timers are created stopped; this interval holds until applyTimers sets the one that fits
    // the check interval.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &frmLensdeck::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &frmLensdeck::Timer2_Timer);
    SkyferryWait = new QTimer(this);
    SkyferryWait->setObjectName(QStringLiteral("SkyferryWait"));
    SkyferryWait->setInterval(50);
    connect(SkyferryWait, &QTimer::timeout, this, &frmLensdeck::SkyferryWait_Timer);
}

void frmLensdeck::createMenu()
{
    QMenu *mnuDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    // Creates an entry, names it and connects it in one step, so an entry cannot be added without
    // its handler.
    const auto item = [&](const QString &name, const QString &caption, void (frmLensdeck::*slot)()) {
        QAction *a = mnuDatei->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    mnuOptionen = item(QStringLiteral("mnuOptionen"), QStringLiteral("&Optionen..."), &frmLensdeck::mnuOptionen_Click);
    mnuStartBildNr = item(QStringLiteral("mnuStartBildNr"), QStringLiteral("&Start mit BildNr..."),
                          &frmLensdeck::mnuStartBildNr_Click);
    // The start number has a meaning for static names only; applyTimers enables the entry when
    // they are switched on.
    mnuStartBildNr->setEnabled(false);
    mnuMonitorStandby = item(QStringLiteral("mnuMonitorStandby"), QStringLiteral("&Monitor to Standby"),
                             &frmLensdeck::mnuMonitorStandby_Click);
    mnuFTPLogAnzeigen = item(QStringLiteral("mnuFTPLogAnzeigen"), QStringLiteral("&FTP-Logdatei anzeigen"),
                             &frmLensdeck::mnuFTPLogAnzeigen_Click);
    mnuDatei->addSeparator()->setObjectName(QStringLiteral("mnuLinieDatei1"));
    mnuBilderBetrachten = item(QStringLiteral("mnuBilderBetrachten"), QStringLiteral("&Bilder betrachten"),
                               &frmLensdeck::mnuBilderBetrachten_Click);
    mnuFoto = item(QStringLiteral("mnuFoto"), QStringLiteral("&Ein Foto aufzeichnen"), &frmLensdeck::mnuFoto_Click);
    mnuDatei->addSeparator()->setObjectName(QStringLiteral("mnuLinieDatei2"));
    mnuBeenden = item(QStringLiteral("mnuBeenden"), QStringLiteral("Bee&nden"), &frmLensdeck::mnuBeenden_Click);
}

bool frmLensdeck::Mehrfachstart()
{
    // True is the answer for a second start. The first instance gets past here at once and goes on
    // loading.
    if (m_setup.instance->tryBecomePrimary())
        return false;
    m_setup.instance->sendToPrimary(SingleInstance::Activate);
    // The wait for the answer ran events: a quit that came then needs no note.
    if (m_unloading)
        return true;
    // The first Lensdeck stays above other windows; the note must stand above it.
    QTimer::singleShot(0, [] {
        // On the window itself: hiding the box to change its flags would close it.
        if (QWidget *box = QApplication::activeModalWidget(); box && box->windowHandle())
            box->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, true);
    });
    // The timer above has to be set before this call, because it looks for the box while the box
    // is waiting for its answer.
    modMsgKesp::MsgKesp(nullptr, QStringLiteral("Lensdeck läuft bereits!"), MsgIcon::Exclamation, MsgDefault::Ok,
                        QStringLiteral("Hinweis"), 1, DialogColors::ErrorBackOrange, DialogColors::Text);
    return true;
}

// Returns false when the program should end without its event loop: another instance runs, or a
// quit came during the start. A missing queue folder or a failed FTP start is told to the user but
// does not stop the start.
bool frmLensdeck::Form_Load()
{
    // Set while the window is still hidden, so SetTopmost can use the plain flag change.
    SetTopmost(true);
    if (Mehrfachstart())
        return false;
    // Connected once this instance is the primary one, since commands from later starts go to it.
    connect(m_setup.instance, &SingleInstance::commandReceived, this, &frmLensdeck::onCommand);
    placeAtStart();
    show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Events run here: a quit (SIGTERM, a later start's "quit") may end the start at each
    // of these places, before anything is started. Clicks and keys wait for the start's end.
    const auto toldToQuit = [this] {
        // The early exits below go through this test, so the wait cursor is taken back before
        // Form_Load returns. Override cursors are stacked, and a forgotten one would stay for the
        // whole program.
        if (m_unloading)
            QApplication::restoreOverrideCursor();
        return m_unloading;
    };
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (toldToQuit())
        return false;

    // The result of mkpath is not used; a second look at the folder decides. Without the folder
    // the program still runs: photos are saved, and PhotoWriter leaves out the copies.
    if (!QFileInfo(m_setup.queueFolder).isDir()) {
        QDir().mkpath(m_setup.queueFolder);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (toldToQuit())
            return false;
        if (!QFileInfo(m_setup.queueFolder).isDir()) {
            modMsgKesp::MsgKesp(this,
                                QStringLiteral("Der Unterordner PhotoTemp konnte nicht erstellt werden!\n\n"
                                               "Bitte prüfen Sie ob Sie dazu ausreichende Rechte besitzen."),
                                MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("frmLensdeck_Form_Load"), 1,
                                DialogColors::ErrorBackOrange, DialogColors::Text);
            // The message box ran events too, so a quit may have come while it was open.
            if (toldToQuit())
                return false;
        }
    }

    // Read here because the camera number is needed to create the source; readSettings reads once
    // more below and starts the timers.
    m_config = LensdeckConfig::read(*m_setup.settings, m_setup.programFolder);
    m_source = m_setup.makeSource ? m_setup.makeSource(m_config.WebcamNr) : FrameSource::create(m_config.WebcamNr);
    // The preview is connected before the source starts, so it does not miss the first frame.
    Video->setSource(m_source.get());
    m_statusText = m_source->standsInForCamera()
                       ? NoCameraText + QStringLiteral(" Die Vorschau zeigt ein Testbild; es werden keine Fotos aufgenommen.")
                       : m_source->description();
    showStatus();
    m_source->start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (toldToQuit())
        return false;
    QApplication::restoreOverrideCursor();

    // Left until after the last quit check of the loading phase, because it can start Timer2.
    readSettings(true);
    // From here on Form_Unload saves the window's place and calls FTPbeenden. A start that was cut
    // short earlier does neither, so it cannot overwrite the stored place.
    m_loaded = true;
    if (m_config.FTPAktiv && !FTPstarten()) {
        modMsgKesp::ErrorBox(this, 53, QStringLiteral("Datei nicht gefunden: skyferry\nFehler beim Start des FTP-Programm"),
                             QStringLiteral("frmLensdeck_Form_Load"));
    }
    // The FTP start or its error box may have let a quit through, so the flag is asked once more.
    return !m_unloading;
}

void frmLensdeck::readSettings(bool atStart)
{
    // Read into a separate object, because the running values in m_config are still needed for the
    // fields that must not change.
    LensdeckConfig fresh = LensdeckConfig::read(*m_setup.settings, m_setup.programFolder);
    if (!atStart) {
        // The camera and the network message keep what they had at start.
        fresh.WebcamNr = m_config.WebcamNr;
        fresh.NetSendAktiv = m_config.NetSendAktiv;
        fresh.NetSendIP1 = m_config.NetSendIP1;
        fresh.NetSendIP2 = m_config.NetSendIP2;
        fresh.NetSendIP3 = m_config.NetSendIP3;
        fresh.NetSendBefehl = m_config.NetSendBefehl;
    }
    m_config = fresh;
    // Needed after each reading: the timers and the menu entry do not look at m_config by
    // themselves.
    applyTimers();
}

void frmLensdeck::applyTimers()
{
    // A check interval of 400 s gives 2000 ms between ticks. The ticks set the distance between
    // the two frames of a pair, while the detector itself waits out the check interval.
    Timer1->setInterval(MotionDetector::timerIntervalMs(m_config.PruefIntervall));
    // The button's state, not a setting, decides whether the detector runs, so reading new
    // settings neither starts nor ends the surveillance.
    if (cmdVideo->isChecked())
        Timer1->start();
    else
        Timer1->stop();
    if (m_config.ZeitFoto) {
        // Watching begins at the present moment, so a time already past today does not fire until
        // tomorrow.
        m_timed.start(m_config.ZeitpunktFoto, now());
        Timer2->start();
    } else {
        // stop clears the last tick as well, so a later start does not compare with an old time.
        m_timed.stop();
        Timer2->stop();
    }
    // Follows the setting in both directions, so switching static names off disables the entry
    // again.
    mnuStartBildNr->setEnabled(m_config.StatischeNamen);
}

void frmLensdeck::SetTopmost(bool on)
{
    // A shown window changes in place: setWindowFlag would hide it.
    if (QWindow *w = windowHandle(); w && isVisible()) {
        // Two steps are needed: overrideWindowFlags changes only what the widget records, and
        // setFlags passes it on to the native window. With just one of them the two would
        // disagree.
        overrideWindowFlags(on ? windowFlags() | Qt::WindowStaysOnTopHint : windowFlags() & ~Qt::WindowStaysOnTopHint);
        w->setFlags(windowFlags());
        return;
    }
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

void frmLensdeck::onCommand(const QString &command)
{
    // A quit from another start takes the same way as the menu entry, so the unloading is the
    // same.
    if (command == SingleInstance::Quit) {
        mnuBeenden_Click();
        return;
    }
    if (command == SingleInstance::Activate) {
        // show brings back a hidden window, raise puts it above the others and activateWindow asks
        // for the keyboard; none of them does the work of the others.
        show();
        raise();
        activateWindow();
    }
}

void frmLensdeck::closeEvent(QCloseEvent *event)
{
    // The unloading is done before the event is accepted, while the window still has its place on
    // the screen.
    Form_Unload();
    event->accept();
}

void frmLensdeck::Form_Unload()
{
    // Closing and quitting can both lead here, so the second call must do nothing; otherwise
    // unloaded would be sent twice.
    if (m_unloading)
        return;
    m_unloading = true;
    // Work pictures an earlier Lensdeck left in the program folder.
    const QString folder = m_setup.programFolder;
    // Bild.bmp serves as the sign for the whole set: the other three are removed only when it is
    // there.
    if (QFileInfo::exists(folder + QStringLiteral("Bild.bmp"))) {
        for (const char *name : {"Bild.bmp", "Bild.gif", "Bild1.bmp", "Bild1.gif"})
            QFile::remove(folder + QLatin1String(name));
    }
    // Unchecking a pressed button emits toggled and so runs cmdVideo_MouseDown. The timers are
    // stopped after it, so they end up stopped whatever the handler did to them.
    cmdVideo->setChecked(false);
    Timer1->stop();
    Timer2->stop();
    SkyferryWait->stop();
    // A quit during the early start comes here before any source was created.
    if (m_source)
        m_source->stop();
    // The settings were applied only in a finished start; before that the window may not stand
    // where the user wants it.
    if (m_loaded) {
        saveWindowPlace();
        FTPbeenden();
    }
    // Sent from the event loop, after the close event has been dealt with, so the receiver does
    // not end the program in the middle of this call.
    QTimer::singleShot(0, this, &frmLensdeck::unloaded);
}

// Lays out everything for a scale from the full-size measures, not from the current ones, so
// repeated calls do not add up. The window's size is fixed at the end, and whoever calls this must
// expect width and height to change.
void frmLensdeck::layoutClient(double scale)
{
    m_scale = scale;
    QWidget *client = centralWidget();
    // The height is the button row's top (7230), its height (675) and a margin below (60). At 96
    // dpi, with 15 twips to the pixel, the whole is 642 x 531 pixels.
    client->setFixedSize(modFormUtils::twipsSize(9630 * scale, (7230 + 675 + 60) * scale, this));
    Video->setGeometry(0, 0, qRound(640 * scale), qRound(480 * scale));
    for (CommandButton *b : {cmdFoto0, cmdVideo, cmdFoto1})
        b->setGeometry(twipsRect(b->property("twipsLeft").toDouble() * scale, 7230 * scale, 3180 * scale, 675 * scale, this));
    // The layout must take in the new client size first; otherwise sizeHint could still answer
    // with the old one.
    if (QLayout *l = layout())
        l->activate();
    setFixedSize(sizeHint());
    // The space for the status text depends on the client's width, so the text is cut anew after
    // each change.
    showStatus();
}

void frmLensdeck::showStatus()
{
    // The whole text stays in the tooltip when a small window cuts it short.
    const int room = centralWidget()->width() - 2 * statusBar()->style()->pixelMetric(QStyle::PM_LayoutLeftMargin) - 8;
    // m_statusText stays whole and just the label gets the shortened text, so a wider window can
    // show more again. The room is at least 40 pixels, even if the width less margins comes out
    // smaller or negative.
    const QString shown = lblStatus->fontMetrics().elidedText(m_statusText, Qt::ElideRight, std::max(room, 40));
    lblStatus->setText(shown);
    lblStatus->setToolTip(shown == m_statusText ? QString() : m_statusText);
}

void frmLensdeck::fitInto(const QRect &area, const QMargins &frame)
{
    // With no known screen the present scale stays.
    if (!area.isValid())
        return;
    // The picture and its buttons shrink together, in proportion, until the whole window
    // fits the screen (a small one, or one scaled up); they never grow beyond their size.
    const QSize natural = modFormUtils::twipsSize(9630, 7230 + 675 + 60, this);
    // What lies around the client does not shrink with it: the menu, the status bar and the window
    // frame. It is taken off the area before the scale is worked out.
    const int chromeWidth = width() - centralWidget()->width() + frame.left() + frame.right();
    const int chromeHeight = height() - centralWidget()->height() + frame.top() + frame.bottom();
    // The tighter direction wins: an area 500 high with 76 around the client leaves 424 for a
    // natural 531, about 0.8. The lower limit of 0.4 keeps the controls usable, so on a tiny
    // screen the window can still be larger than the area.
    const double wanted = std::clamp(std::min(double(area.width() - chromeWidth) / natural.width(),
                                              double(area.height() - chromeHeight) / natural.height()),
                                     0.4, 1.0);
    // A tiny difference from rounding is ignored, which saves a new layout when nothing really
    // changed.
    if (std::abs(wanted - m_scale) > 0.001)
        layoutClient(wanted);
}

void frmLensdeck::placeAtStart()
{
    // The frame's margins are not known before the window is shown, so this first fit leaves them
    // out; placeOuter fits again with the real ones.
    fitInto(m_setup.screenArea.isValid() ? m_setup.screenArea : areaOf(QRect(QPoint(), sizeHint())), QMargins());
    const QSize inner = sizeHint();
    // Fixed once more because the constructor's layout ran before the menu existed, and fitInto
    // does nothing when the scale stays at 1.
    setFixedSize(inner);
    const QString left = m_setup.settings->value(LeftKey, QString());
    const QString top = m_setup.settings->value(TopKey, QString());
    bool okLeft = false;
    bool okTop = false;
    const double l = left.toDouble(&okLeft);
    const double t = top.toDouble(&okTop);
    QRect outer(QPoint(), inner);
    // An absent place reads as an empty text, which is no number. Both values must be readable, or
    // the window is centred.
    if (okLeft && okTop) {
        outer.moveTopLeft(QPoint(modFormUtils::twipsToPixelsX(l, this), modFormUtils::twipsToPixelsY(t, this)));
        QList<QRect> areas;
        for (const QScreen *s : QGuiApplication::screens())
            areas.append(s->availableGeometry());
        // All screens are offered, since the stored place may lie on a second one or on one that
        // is no longer connected.
        outer = ScreenPlacement::titleBarOnScreen(outer, areas);
    } else if (m_setup.screenArea.isValid()) {
        outer.moveCenter(m_setup.screenArea.center());
    } else if (const QScreen *s = QGuiApplication::primaryScreen()) {
        outer.moveCenter(s->availableGeometry().center());
    }
    // The placement object gets the wanted outer rectangle and has placeOuter as its callback for
    // the real frame. The move below is a first position that does not count the frame.
    m_placement->setWanted(outer);
    move(outer.topLeft());
}

void frmLensdeck::placeOuter(const QRect &wanted, const QMargins &frame)
{
    // A place kept from a larger screen may leave the buttons below this one's edge.
    QRect outer(wanted.topLeft(), size().grownBy(frame));
    // The area is looked up for the outer rectangle at its wanted place, so the window is fitted
    // to the screen it will stand on. An area given in the setup goes first.
    const QRect area = m_setup.screenArea.isValid() ? m_setup.screenArea : areaOf(outer);
    if (area.isValid()) {
        fitInto(area, frame);
        // fitInto may have shrunk the window, so the size is taken again before the rectangle is
        // moved inside the area.
        outer.setSize(size().grownBy(frame));
        // Only the top-left is used: a larger window keeps it, and its title bar, inside.
        outer = ScreenPlacement::fitInside(outer, area);
    }
    // The size is fixed; the outer top-left is where the frame's corner goes.
    move(outer.topLeft());
}

QRect frmLensdeck::outerGeometry() const
{
    return m_placement->outerGeometry();
}

void frmLensdeck::saveWindowPlace()
{
    // The outer corner is stored because placeAtStart hands the same corner to the placement;
    // storing the inner one would shift the window by its frame at each start.
    const QRect outer = outerGeometry();
    // Only the place is kept, in twips. The size is not stored, because each start works out the
    // scale for its own screen.
    m_setup.settings->setValue(LeftKey, QString::number(modFormUtils::pixelsToTwipsX(outer.left(), this)));
    m_setup.settings->setValue(TopKey, QString::number(modFormUtils::pixelsToTwipsY(outer.top(), this)));
    // Written out at once, since the program is about to end.
    m_setup.settings->sync();
}
