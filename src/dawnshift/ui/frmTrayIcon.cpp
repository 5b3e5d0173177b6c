/*
 * Turns tray menu clicks and command words from a later start into calls on the change loop or
 * starts of other programs. Both ways end in the same click handlers, except an interval sent with
 * its seconds, which goes straight to the loop. The constructor builds the menu, and Form_Load
 * later fills the paint entries and hangs the menu on the tray icon. Leaving takes a detour:
 * mnuExit_Click asks the loop to quit, the loop's ended signal calls Form_Unload, and that emits
 * unloaded. Handlers that pass on the picture get its path from pictureForProgram and stop when it
 * is empty.
 */
#include "dawnshift/ui/frmTrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSystemTrayIcon>

#include "common/core/modDesktop3.h"
#include "common/ui/modMsgKesp.h"
#include "dawnshift/core/ChangeLoop.h"
#include "dawnshift/core/DawnshiftSettings.h"
#include "dawnshift/core/Prompts.h"
#include "platform/FileManager.h"
#include "dawnshift/ui/TrayCommands.h"
#include "dawnshift/ui/TrayPrompts.h"
#include "platform/PlainFileName.h"
#include "platform/ProcessRunner.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A stored path as a menu caption: shown as it is, an "&" in it is no shortcut mark.
QString menuCaption(const QString &path)
{
    QString caption = path;
    // Qt draws "&&" in a caption as a single "&", so "/opt/a&b" is stored as "/opt/a&&b" and
    // appears as it was.
    return caption.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

frmTrayIcon::frmTrayIcon(const Setup &setup, QWidget *parent) : QWidget(parent), m_setup(setup)
{
    setWindowTitle(QStringLiteral("Dawnshifts"));
    // Never shown: its place is the middle of the screen, so placed messages stand there.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect work = screen->availableGeometry();
        // Moving the 320 x 200 window by the centre minus (160, 100) puts its middle on the centre
        // of the work area. With a centre of (960, 540) its top left corner lands at (800, 440).
        setGeometry(QRect(QPoint(0, 0), QSize(320, 200)).translated(work.center() - QPoint(160, 100)));
    }
    // The prompts keep a bare pointer to this window. The destructor takes it back, so that no
    // later message is centred on a destroyed widget.
    if (m_setup.prompts)
        m_setup.prompts->setAnchor(this);
    // The entries must exist before anything uses them: the pauseChanged slot below needs
    // mnuPausieren, and RegistryLesen needs the paint entries.
    createMenu();
    connect(m_setup.loop, &ChangeLoop::pauseChanged, this, [this](bool paused) { menu.mnuPausieren->setChecked(paused); });
    // The loop's end is the window's unload, which ends the program.
    connect(m_setup.loop, &ChangeLoop::ended, this, &frmTrayIcon::Form_Unload);
}

frmTrayIcon::~frmTrayIcon()
{
    if (m_setup.prompts)
        m_setup.prompts->setAnchor(nullptr);
    // The menu was made without a parent, and setContextMenu takes no ownership, so it is deleted
    // by hand. Its actions are its children and go with it.
    delete menu.mnuDatei;
}

void frmTrayIcon::createMenu()
{
    menu.mnuDatei = new QMenu(QStringLiteral("&Datei"));
    // Appends an entry and ties its click to a handler without arguments. The order of these calls
    // is the order of the entries on screen.
    auto add = [this](const QString &caption, void (frmTrayIcon::*handler)()) {
        QAction *a = menu.mnuDatei->addAction(caption);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    menu.mnuWallpapers = add(QStringLiteral("&Raderuzado"), &frmTrayIcon::mnuWallpapers_Click);
    menu.mnuWallpaperReload = add(QStringLiteral("Wallpaper reload"), &frmTrayIcon::mnuWallpaperReload_Click);
    menu.mnuDatei->addSeparator();
    menu.mnuLastWallpaper = add(QStringLiteral("letztes Wallpaper"), &frmTrayIcon::mnuLastWallpaper_Click);
    menu.mnuWallpaperAktuell = add(QStringLiteral("aktuelles Wallpaper..."), &frmTrayIcon::mnuWallpaperAktuell_Click);
    menu.mnuNext = add(QStringLiteral("&nächstes Wallpaper"), &frmTrayIcon::mnuNext_Click);
    menu.mnuDatei->addSeparator();
    menu.mnuPausieren = add(QStringLiteral("pausieren"), &frmTrayIcon::mnuPausieren_Click);
    // The check mark follows the pause (pauseChanged), not the click.
    menu.mnuPausieren->setCheckable(true);
    menu.mnuDatei->addSeparator();
    // The paint entries are made hidden, and RegistryLesen shows those that have a path. Their
    // index is the program number, so place 0 stays null. The arrays have 10 places, so
    // PaintProgramCount must not go above 9.
    for (int n = 1; n <= DawnshiftSettings::PaintProgramCount; ++n) {
        QAction *a = menu.mnuDatei->addAction(DawnshiftSettings::EmptyPaintProgram);
        a->setVisible(false);
        // n is captured by value, so each entry keeps its own number after the loop has moved on.
        connect(a, &QAction::triggered, this, [this, n] { mnuPaintprog_Click(n); });
        menu.mnuPaintprog[n] = a;
    }
    menu.mnuDatei->addSeparator();
    menu.mnuIntervall = add(QStringLiteral("neuer &Intervall..."), &frmTrayIcon::mnuIntervall_Click);
    menu.mnuMSfotos = add(QStringLiteral("mit MS Fotos anzeigen"), &frmTrayIcon::mnuMSfotos_Click);
    menu.mnuAssoProgShow = add(QStringLiteral("mit asso. Prog. anzeigen"), &frmTrayIcon::mnuAssoProgShow_Click);
    menu.mnuWallpaperBildNr = add(QStringLiteral("Bild-Nr. von Raderuzado übernehmen"), &frmTrayIcon::mnuWallpaperBildNr_Click);
    menu.mnuDatei->addSeparator();
    menu.mnuExiftool = add(QStringLiteral("Exif &Tool"), &frmTrayIcon::mnuExiftool_Click);
    menu.mnuHilfe = add(QStringLiteral("&Hilfe"), &frmTrayIcon::mnuHilfe_Click);
    menu.mnuExit = add(QStringLiteral("&Beenden"), &frmTrayIcon::mnuExit_Click);
}

QIcon frmTrayIcon::dawnshiftIcon()
{
    // A sun rising over the horizon.
    QIcon icon;
    // One pixmap is drawn for each size instead of scaling a single one. The picture's proportions
    // are shares of the size: at 32 the horizon lies at 21.76 and the sun's radius is 8.32.
    for (int size : {16, 22, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel of margin on each side keeps the smoothed edge inside the pixmap.
        const QRectF r(0.5, 0.5, size - 1.0, size - 1.0);
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        sky.setColorAt(0.0, QColor(0x2B, 0x3A, 0x67));
        sky.setColorAt(0.65, QColor(0xF2, 0x8C, 0x52));
        sky.setColorAt(1.0, QColor(0xF9, 0xD3, 0x7A));
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawRoundedRect(r, size * 0.18, size * 0.18);
        const double horizon = size * 0.68;
        // The sun is a full circle centred on the horizon. Intersecting it with the area above the
        // horizon leaves only its upper half.
        QPainterPath sun;
        sun.addEllipse(QPointF(size / 2.0, horizon), size * 0.26, size * 0.26);
        QPainterPath above;
        above.addRect(QRectF(0, 0, size, horizon));
        p.setBrush(QColor(0xFF, 0xE0, 0x6B));
        p.drawPath(sun.intersected(above));
        p.setBrush(QColor(0x35, 0x23, 0x00));
        // The horizon line is a sixteenth of the size thick but at least one pixel: 1 at size 16,
        // 4 at size 64.
        p.drawRect(QRectF(r.left(), horizon, r.width(), std::max(1.0, size / 16.0)));
        // Ends the painting before the icon takes its copy; p would otherwise stay active on pm
        // until the end of the loop body.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

void frmTrayIcon::Form_Load()
{
    // Read before the icon appears, so the menu cannot be opened with unfilled paint entries. It
    // also runs without a tray, because the "paint" command needs the paths too.
    RegistryLesen();
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_tray = new QSystemTrayIcon(dawnshiftIcon(), this);
        m_tray->setToolTip(Tip);
        m_tray->setContextMenu(menu.mnuDatei);
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            // Trigger is the plain click. The context menu needs no case here, since Qt opens it
            // through setContextMenu.
            if (reason == QSystemTrayIcon::Trigger)
                mnuExiftool_Click();
        });
        m_tray->show();
    }
}

void frmTrayIcon::Form_Unload()
{
    if (m_unloaded)
        return;
    // Set before the signal goes out, so a second call, even one made from a slot of unloaded,
    // returns early and the end is announced once.
    m_unloaded = true;
    if (m_tray)
        m_tray->hide();
    Q_EMIT unloaded();
}

void frmTrayIcon::RegistryLesen()
{
    for (int n = 1; n <= DawnshiftSettings::PaintProgramCount; ++n) {
        // The path is kept as stored for starting the program. The caption cannot serve for that,
        // as any "&" in it is doubled.
        m_paintPaths[n] = DawnshiftSettings::readBildbearbeitung(*m_setup.settings, n);
        menu.mnuPaintprog[n]->setText(menuCaption(m_paintPaths[n]));
        menu.mnuPaintprog[n]->setVisible(m_paintPaths[n] != DawnshiftSettings::EmptyPaintProgram);
    }
}

bool frmTrayIcon::runCommand(const QString &command)
{
    // Runs of white space collapse first, so "  Interval   30 " gives "Interval" and "30". Parts
    // after the second are ignored.
    const QStringList parts = command.simplified().split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    const QString word = parts.first().toLower();
    const QString argument = parts.size() > 1 ? parts[1] : QString();
    // Interval is tested twice and the order matters: with an argument the value goes straight to
    // the loop, without one the input box asks for it. toInt() gives 0 for text that is no number,
    // so "paint", "paint x" and "paint 0" match no branch and return false.
    if (word == TrayCommands::Next)
        mnuNext_Click();
    else if (word == TrayCommands::Pause)
        mnuPausieren_Click();
    else if (word == TrayCommands::Quit)
        mnuExit_Click();
    else if (word == TrayCommands::Reload)
        mnuWallpaperReload_Click();
    else if (word == TrayCommands::Last)
        mnuLastWallpaper_Click();
    else if (word == TrayCommands::Current)
        mnuWallpaperAktuell_Click();
    else if (word == TrayCommands::Interval && !argument.isEmpty())
        m_setup.loop->applyNewInterval(argument);
    else if (word == TrayCommands::Interval)
        mnuIntervall_Click();
    else if (word == TrayCommands::Number)
        mnuWallpaperBildNr_Click();
    else if (word == TrayCommands::Raderuzado)
        mnuWallpapers_Click();
    else if (word == TrayCommands::Exiftool)
        mnuExiftool_Click();
    else if (word == TrayCommands::Folder)
        mnuMSfotos_Click();
    else if (word == TrayCommands::Open)
        mnuAssoProgShow_Click();
    else if (word == TrayCommands::Paint && argument.toInt() >= 1 && argument.toInt() <= DawnshiftSettings::PaintProgramCount)
        mnuPaintprog_Click(argument.toInt());
    else if (word == TrayCommands::Help)
        mnuHilfe_Click();
    else
        return false;
    // True means that the command was recognised, not that its handler succeeded.
    return true;
}

void frmTrayIcon::message(const QString &prompt, MsgStyle style, MsgDefault defaultButton, const QString &title,
                          const QColor &back)
{
    Prompts::Message m;
    m.prompt = prompt;
    m.style = style;
    m.defaultButton = defaultButton;
    m.title = title;
    m.back = back;
    // Makes TrayPrompts centre the box on this window. The answer is dropped below, so this helper
    // suits notices, not questions.
    m.placed = true;
    m_setup.prompts->message(m);
}

// An empty result tells the caller to stop. Either there is no current name, which passes without
// a message, or the name was refused and the user has been told, so callers add no message of
// their own.
QString frmTrayIcon::pictureForProgram(const QString &title)
{
    const QString name = m_setup.loop->currentFileName();
    if (name.isEmpty())
        return {};
    // A name that could point out of the picture folder is not handed to another program.
    if (!isPlainFileName(name)) {
        message(
            QStringLiteral("Der Dateiname aus der Bildliste verweist aus dem Bildordner hinaus und wird keinem anderen "
                           "Programm übergeben:") +
                kCrLf + kCrLf + name,
            MsgIcon::Exclamation, MsgDefault::Ok, title, MessageColors::ErrorBackOrange);
        return {};
    }
    return m_setup.loop->currentPicture();
}

// --- the commands

void frmTrayIcon::mnuWallpapers_Click()
{
    const QString title = QStringLiteral("frmTrayIcon_mnuWallpapers_Click");
    // Comes before the program is looked up, so the values are saved even when raderuzado is not
    // found or does not start.
    m_setup.loop->saveIntervalAndNumber();
    const QString program = ProcessRunner::findProgram(QStringLiteral("raderuzado"));
    if (program.isEmpty()) {
        modMsgKesp::ErrorBox(this, 53, QStringLiteral("Datei nicht gefunden: raderuzado"), title);
        return;
    }
    if (!m_setup.runner->startDetached(program, {}))
        modMsgKesp::ErrorBox(this, 5, QStringLiteral("Programm kann nicht gestartet werden: ") + program, title);
}

void frmTrayIcon::mnuWallpaperReload_Click()
{
    m_setup.loop->reload();
}

void frmTrayIcon::mnuLastWallpaper_Click()
{
    const DawnshiftState &s = m_setup.loop->state();
    const auto outcome = m_setup.loop->lastWallpaper();
    // Without an outcome, or with one marked as reported, the handler ends here and the clipboard
    // keeps its content.
    if (!outcome || outcome->reported)
        return;
    const QString name = modDesktop3::FileNameFromPath(s.LastWallpaper);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(name);
    // The number shown is one below BildChangeNr: with 12 in the state the message says 11.
    // mnuWallpaperAktuell_Click shows the value itself.
    message(QStringLiteral("Der Name des letzten Raderuzado steht in der Zwischenablage und lautet:") + kCrLf + kCrLf +
                name + kCrLf + kCrLf + QStringLiteral("Bild-Nr.: ") + QString::number(s.BildChangeNr - 1),
            MsgIcon::Information, MsgDefault::Ok, QStringLiteral("letztes Wallpaper"), MessageColors::Back);
}

void frmTrayIcon::mnuWallpaperAktuell_Click()
{
    // Saved before the name is checked, so this happens even when there is no current picture to
    // announce.
    m_setup.loop->saveIntervalAndNumber();
    const QString name = m_setup.loop->currentFileName();
    if (name.isEmpty())
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(name);
    message(QStringLiteral("Der Name des aktuellen Raderuzado steht in der Zwischenablage und lautet:") + kCrLf +
                kCrLf + name + kCrLf + kCrLf + QStringLiteral("Bild-Nr.: ") +
                QString::number(m_setup.loop->state().BildChangeNr),
            MsgIcon::Information, MsgDefault::Ok, QStringLiteral("aktuelles Wallpaper"), MessageColors::Back);
}

void frmTrayIcon::mnuNext_Click()
{
    m_setup.loop->mnuNext();
}

void frmTrayIcon::mnuPausieren_Click()
{
    m_setup.loop->togglePause();
    // A real click has already flipped the check mark of this checkable entry, while a "pause"
    // command has not. Setting it from the loop's state makes it right in both cases.
    menu.mnuPausieren->setChecked(m_setup.loop->state().pubbPause);
}

void frmTrayIcon::mnuPaintprog_Click(int n)
{
    const QString title = QStringLiteral("frmTrayIcon_mnuPaintprog_Click");
    // The menu and runCommand pass only valid numbers, but the method is public and n indexes the
    // arrays below.
    if (n < 1 || n > DawnshiftSettings::PaintProgramCount)
        return;
    const QString program = m_paintPaths[n];
    // Also true for an empty path or a folder, so neither reaches startDetached.
    if (!QFileInfo(program).isFile()) {
        Prompts::Message m;
        m.prompt = program + kCrLf + kCrLf +
                   QStringLiteral("Bildbearbeitungsprogramm nicht gefunden, soll der Menüeintrag gelöscht werden ?");
        m.style = MsgButtons::YesNo | MsgIcon::Information;
        m.defaultButton = MsgDefault::Yes;
        m.title = QStringLiteral("mnuPaintprog_Click");
        m.placed = true;
        // Any answer other than "Ja" leaves the entry as it is. Either way no program is started.
        if (m_setup.prompts->message(m) == u"Ja") {
            menu.mnuPaintprog[n]->setText(DawnshiftSettings::EmptyPaintProgram);
            menu.mnuPaintprog[n]->setChecked(false);
        }
        return;
    }
    // Fetched only after the program was found, so a refused file name is not reported on top of a
    // missing program.
    const QString picture = pictureForProgram(title);
    if (picture.isEmpty())
        return;
    if (!m_setup.runner->startDetached(program, {picture}))
        modMsgKesp::ErrorBox(this, 5, QStringLiteral("Programm kann nicht gestartet werden: ") + program, title);
}

void frmTrayIcon::mnuIntervall_Click()
{
    const QString answer = m_setup.prompts->input(
        QStringLiteral("Nach Ablauf welcher Zeitspanne (Sek.) soll das Wallpaper gewechselt werden?") + kCrLf + kCrLf +
            QStringLiteral("(Nur der Eintrag 0 schaltet den Intervall wieder ab!)"),
        QStringLiteral("Intervall in Sekunden"), QString::number(m_setup.loop->state().Intervall));
    // The text goes on as typed, the same way as "interval 30" from runCommand; judging it is left
    // to applyNewInterval.
    m_setup.loop->applyNewInterval(answer);
}

void frmTrayIcon::mnuMSfotos_Click()
{
    const QString picture = pictureForProgram(QStringLiteral("frmTrayIcon_mnuMSfotos_Click"));
    if (!picture.isEmpty())
        FileManager::showItem(picture, *m_setup.shell);
}

void frmTrayIcon::mnuAssoProgShow_Click()
{
    const QString title = QStringLiteral("frmTrayIcon_mnuAssoProgShow_Click");
    const QString picture = pictureForProgram(title);
    if (picture.isEmpty())
        return;
    const QString program = modDesktop3::GetAssociatedProgram(picture, *m_setup.shell);
    // No associated program ends the command with a notice that names only the file, not its whole
    // path.
    if (program.isEmpty()) {
        message(QStringLiteral("Keine assoziierte Anwendung zu diesem Dateityp ermittelt.") + kCrLf + kCrLf +
                    modDesktop3::FileNameFromPath(picture),
                MsgIcon::Exclamation, MsgDefault::Ok, title, MessageColors::ErrorBackOrange);
        return;
    }
    if (!m_setup.runner->startDetached(program, {picture}))
        modMsgKesp::ErrorBox(this, 5, QStringLiteral("Programm kann nicht gestartet werden: ") + program, title);
}

void frmTrayIcon::mnuWallpaperBildNr_Click()
{
    m_setup.loop->takeNumberFromSettings();
}

void frmTrayIcon::mnuExiftool_Click()
{
    // Also runs on a plain click on the tray icon. When tagscope is not found, nothing is started
    // and no message appears.
    const QString picture = pictureForProgram(QStringLiteral("frmTrayIcon_mnuExiftool_Click"));
    if (picture.isEmpty())
        return;
    const QString program = ProcessRunner::findProgram(QStringLiteral("tagscope"));
    if (!program.isEmpty())
        m_setup.runner->startDetached(program, {picture});
}

void frmTrayIcon::mnuHilfe_Click()
{
    // This text describes the wiring in Form_Load; whoever changes the mouse buttons there must
    // change it here too.
    message(QStringLiteral("  linke Maustaste = Exif-Fenster anzeigen") + kCrLf +
                QStringLiteral("rechte Maustaste = PopUp-Menü anzeigen"),
            MsgIcon::Information, MsgDefault::Ok, QStringLiteral("Maustastensteuerung"), MessageColors::Back);
}

void frmTrayIcon::mnuExit_Click()
{
    // Closes nothing itself: the icon is hidden and unloaded emitted only when the loop signals
    // ended.
    m_setup.loop->quit();
}
