// Paint programs and the other outside programs, help, the contact page and videos.
#include "glassfold/ui/OutsidePrograms.h"

#include <QAction>
#include <QAudioOutput>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMediaPlayer>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "common/core/MsgStyle.h"
#include "common/core/modDesktop3.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/FileNameRules.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/GlassfoldWindowSettings.h"
#include "glassfold/core/PaintPrograms.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/GlassfoldStatusBars.h"
#include "glassfold/ui/GlassfoldWindowParts.h"
#include "glassfold/ui/StatusPanels.h"
#include "platform/PlainFileName.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

using modMsgKesp::MsgKesp;
namespace C = DialogColors;
namespace G = GlassfoldSettings;

namespace {
const QString CrLf = QStringLiteral("\r\n");
}  // namespace

// Only parts.menus is used while constructing; the other shared pointers are looked up when a
// command runs and have to be filled by then. Two entries, mnuAssoProgShow and mnuBildBearbeiten,
// lead to the same command.
OutsidePrograms::OutsidePrograms(GlassfoldWindowParts &parts)
    : m_parts(parts)
{
    GlassfoldMenus &menus = *parts.menus;
    parts.connect(menus.mnuAssoProgShow, [this] { mnuAssoProgShow_Click(); });
    parts.connect(menus.mnuBildBearbeiten, [this] { mnuAssoProgShow_Click(); });
    parts.connect(menus.mnuBildProgLoeschen, [this] { mnuBildProgLoeschen_Click(); });
    parts.connect(menus.mnuBildProgPfad, [this] { mnuBildProgPfad_Click(); });
    parts.connect(menus.mnuExiftool, [this] { mnuExiftool_Click(); });
    parts.connect(menus.mnuLensdeck, [this] { mnuLensdeck_Click(); });
    parts.connect(menus.mnuProgVerz, [this] { mnuProgVerz_Click(); });
    parts.connect(menus.mnuHilfe, [this] { mnuHilfe_Click(); });
    parts.connect(menus.mnuProblembericht, [this] { mnuProblembericht_Click(); });
    parts.connect(menus.mnuVideoAbspielen, [this] { mnuVideoAbspielen_Click(); });
    // These entries bypass parts.connect(): its reset of the mark is not needed, since
    // mnuPaintprog_Click() sets the marks of the whole group itself. The menu array is used from
    // index 1, so the loop counter is also the slot number.
    for (int i = 1; i <= G::PaintProgramCount; ++i) {
        QAction *a = menus.mnuPaintprog[size_t(i)];
        a->setEnabled(true);
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, &parts.window, [this, i] { mnuPaintprog_Click(i); });
    }
}

// The settings array counts from 0 and the menu slots from 1, so slot 1 takes Bildbearbeitung[0].
// A slot whose text is "leer" is free and stays hidden.
void OutsidePrograms::read(const GlassfoldWindowSettings &s)
{
    for (int n = 1; n <= G::PaintProgramCount; ++n) {
        QAction *slot = m_parts.menus->mnuPaintprog[size_t(n)];
        slot->setText(s.Bildbearbeitung[n - 1]);
        slot->setVisible(slot->text() != QLatin1String("leer"));
    }
}

// Returns whether the program could be started. A programStarter, when set, takes the place of the
// real runner completely.
bool OutsidePrograms::startProgram(const QString &program, const QStringList &arguments)
{
    if (programStarter)
        return programStarter(program, arguments);
    LinuxProcessRunner runner;
    return runner.startDetached(program, arguments);
}

// Returns an empty string when the current name is not a plain file name; callers treat that as
// having no picture to hand over.
QString OutsidePrograms::currentPictureForPrograms() const
{
    // A name from the folder never reaches another program as a path outside it.
    const QString name = m_parts.state.AktuellerDateiname;
    if (!isPlainFileName(name))
        return {};
    return m_parts.state.AktuellerPfad + name;
}

// Takes the captions from the settings, not from the menu, so a change has to be stored before
// this is called or the old caption comes back. A slot with no stored value gets the default. The
// check marks are not touched.
void OutsidePrograms::rebuildPaintEntries()
{
    for (int n = 1; n <= G::PaintProgramCount; ++n) {
        QAction *slot = m_parts.menus->mnuPaintprog[size_t(n)];
        slot->setText(m_parts.settings.value(G::numbered(G::Bildbearbeitung, n), G::Bildbearbeitung.defaultValue));
        slot->setVisible(slot->text() != PaintPrograms::Free);
    }
}

void OutsidePrograms::mnuBildProgLoeschen_Click()
{
    const QString answer = modMsgKesp::InputKesp(
        &m_parts.window, QStringLiteral("Wenn Sie ein Zeichenprogramm löschen wollen, dann geben Sie eine Nummer (1-20) ein."),
        QString(), QStringLiteral("0"), Qt::white, C::Text);
    // An empty answer counts as cancelled and ends without a message, unlike an answer that names
    // no slot.
    if (answer.isEmpty())
        return;
    const std::optional<int> n = PaintPrograms::slotFromAnswer(answer);
    if (!n) {
        modMsgKesp::ErrorBox(&m_parts.window, 9, QStringLiteral("Index außerhalb des gültigen Bereichs"),
                             QStringLiteral("Glassfold_BildProgLoeschen_Click"));
        return;
    }
    QAction *slot = m_parts.menus->mnuPaintprog[size_t(*n)];
    slot->setText(PaintPrograms::Free);
    // The mark has to be removed here, because rebuildPaintEntries() renews only text and
    // visibility.
    slot->setChecked(false);
    m_parts.settings.setValue(G::numbered(G::Bildbearbeitung, *n), PaintPrograms::Free);
    rebuildPaintEntries();
}

void OutsidePrograms::mnuBildProgPfad_Click()
{
    QString file;
    // The replacement dialog is always given the program folder, while the real one opens at the
    // last chosen paint program once there is one.
    if (programDialog)
        file = programDialog(m_parts.state.ProgrammPfad);
    else
        file = QFileDialog::getOpenFileName(&m_parts.window, QStringLiteral("Zeichenprogramm auswählen"),
                                            m_aktuellesZeichenprogramm.isEmpty()
                                                ? m_parts.state.ProgrammPfad
                                                : PaintPrograms::programPath(m_aktuellesZeichenprogramm),
                                            QStringLiteral("Programm (*) ;;alle Dateien (*)"));
    if (file.isEmpty())
        return;
    // The entry is kept with a trailing blank, so "/opt/paint" is stored as "/opt/paint ". Code
    // that needs the file itself goes through PaintPrograms::programPath() instead of using this
    // text directly.
    m_aktuellesZeichenprogramm = file + QLatin1Char(' ');
    QStringList captions;
    // The captions are collected from slot 1 on, so position 0 in this list belongs to slot 1. The
    // result of firstFree() is used below as a slot number without any shift.
    for (int n = 1; n <= G::PaintProgramCount; ++n)
        captions << m_parts.menus->mnuPaintprog[size_t(n)]->text();
    // With no free slot nothing is stored and no entry is replaced, but the choice is still
    // remembered as the starting point of the next dialog.
    if (const std::optional<int> n = PaintPrograms::firstFree(captions)) {
        m_parts.menus->mnuPaintprog[size_t(*n)]->setText(m_aktuellesZeichenprogramm);
        m_parts.settings.setValue(G::numbered(G::Bildbearbeitung, *n), m_aktuellesZeichenprogramm);
    }
    // Makes the newly filled slot visible; it was hidden while it was free.
    rebuildPaintEntries();
}

// Index is the slot number, counted from 1. The entry's caption is the source of the program path,
// so what the menu shows is what gets started.
void OutsidePrograms::mnuPaintprog_Click(int Index)
{
    QAction *slot = m_parts.menus->mnuPaintprog[size_t(Index)];
    m_aktuellesZeichenprogramm = slot->text();
    // Makes the group exclusive: with Index 3, slot 3 is marked and the others are cleared,
    // whatever Qt's toggle did to the clicked one.
    for (int n = 1; n <= G::PaintProgramCount; ++n)
        m_parts.menus->mnuPaintprog[size_t(n)]->setChecked(n == Index);
    const QString program = PaintPrograms::programPath(m_aktuellesZeichenprogramm);
    // The question appears only when the path is not an existing file. On any answer but "Ja" the
    // code carries on and tries the start anyway, which then reports its own failure.
    if (!QFileInfo(program).isFile()
        && MsgKesp(&m_parts.window,
                   m_aktuellesZeichenprogramm + CrLf + CrLf
                       + QStringLiteral("Zeichenprogramm nicht gefunden, soll der Menüeintrag gelöscht werden ?"),
                   MsgButtons::YesNo | MsgIcon::Information, MsgDefault::Yes, QStringLiteral("mnuPaintprog_Click"), 1,
                   C::Back, C::Text)
               == QLatin1String("Ja")) {
        slot->setText(PaintPrograms::Free);
        slot->setChecked(false);
        m_parts.settings.setValue(G::numbered(G::Bildbearbeitung, Index), PaintPrograms::Free);
        return;
    }
    const QString picture = currentPictureForPrograms();
    // The same message covers both cases, no usable picture name and a program that did not start.
    // The picture is tested first, so nothing is started without one.
    if (picture.isEmpty() || !startProgram(program, {picture}))
        modMsgKesp::ErrorBox(&m_parts.window, 53, QStringLiteral("Datei nicht gefunden: ") + program,
                             QStringLiteral("Glassfold_Paintprog_Click"));
}

void OutsidePrograms::mnuAssoProgShow_Click()
{
    const QString picture = currentPictureForPrograms();
    // The association is looked up only for a usable picture; otherwise the program stays empty
    // and the test below skips the start. A missing picture, a missing association and a failed
    // start all end in the same message.
    const QString program = picture.isEmpty() ? QString() : modDesktop3::GetAssociatedProgram(picture, m_parts.shell());
    if (program.isEmpty() || !startProgram(program, {picture}))
        MsgKesp(&m_parts.window,
                QStringLiteral("Keine assoziierte Anwendung zu diesem Dateityp ermittelt.") + CrLf + CrLf
                    + m_parts.state.AktuellerDateiname,
                MsgButtons::Ok | MsgIcon::Exclamation, MsgDefault::Ok,
                QStringLiteral("frmGlassfold1_mnuAssoProgShow_Click"), 1, C::ErrorBackOrange, C::Text);
}

void OutsidePrograms::mnuExiftool_Click()
{
    // The name comes from the file bar, not from the state, so this acts on the picture the bar
    // shows. Trimming removes the two blanks that are appended to the name there.
    const QString name = m_parts.status->staBar->panelText(1).trimmed();
    const QString program = ProcessRunner::findProgram(QStringLiteral("tagscope"));
    // Ends without a message if the program is not found or the panel holds no plain file name,
    // for example after the bar has been cleared.
    if (program.isEmpty() || !isPlainFileName(name))
        return;
    startProgram(program, {m_parts.state.AktuellerPfad + name});
}

void OutsidePrograms::mnuLensdeck_Click()
{
    const QString program = ProcessRunner::findProgram(QStringLiteral("lensdeck"));
    // The message lists the places that were searched, so the user can see where the program is
    // expected.
    if (program.isEmpty()) {
        const QString name = QStringLiteral("lensdeck");
        MsgKesp(&m_parts.window,
                QStringLiteral("Lensdeck nicht gefunden. Gesucht wurde:\r\n")
                    + ProcessRunner::searchedPlaces(name).join(QStringLiteral("\r\n"))
                    + QStringLiteral("\r\nund \"") + name + QStringLiteral("\" im Suchpfad (PATH)"),
                MsgButtons::Ok | MsgIcon::Exclamation,
                MsgDefault::Ok, QStringLiteral("mnuLensdeck_Click"), 1, C::ErrorBackOrange, C::Text);
        return;
    }
    startProgram(program, {});
    // This window closes once the other program has been launched; the result of the start is not
    // examined. parts.quit has to be set by then, since calling an empty std::function throws.
    m_parts.quit();
}

void OutsidePrograms::mnuProgVerz_Click()
{
    if (!m_parts.shell().openDocument(m_parts.state.ProgrammPfad))
        MsgKesp(&m_parts.window, QStringLiteral("53 Ordner kann nicht geöffnet werden: ") + m_parts.state.ProgrammPfad,
                MsgButtons::Ok | MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Glassfold_ProgVerz_Click"), 1,
                C::ErrorBackOrange, C::Text);
}

void OutsidePrograms::mnuHilfe_Click()
{
    modDesktop3::ShowHelp(QString(), m_parts.shell(), QStringLiteral("Glassfold"));
}

void OutsidePrograms::mnuProblembericht_Click()
{
    // Trimmed before the test, so a setting of nothing but blanks counts as no address.
    const QString address = m_parts.settings.value(QStringLiteral("Problembericht"), QString()).trimmed();
    if (address.isEmpty()) {
        MsgKesp(&m_parts.window, QStringLiteral("Es ist keine Adresse für den Problembericht eingestellt."),
                MsgButtons::Ok | MsgIcon::Information, MsgDefault::Ok, QStringLiteral("Problembericht senden"), 1,
                C::Back, C::Text);
        return;
    }
    m_parts.shell().openAddress(address);  // refuses all but http, https and mailto
}

void OutsidePrograms::mnuVideoAbspielen_Click()
{
    // The dialog opens in the folder of the last video chosen in this session, or in the program
    // folder before the first one.
    const QString folder = m_letztesVideo.isEmpty() ? m_parts.state.ProgrammPfad : QFileInfo(m_letztesVideo).absolutePath();
    const QString file = videoDialog ? videoDialog(folder)
                                     : QFileDialog::getOpenFileName(
                                           &m_parts.window, QString(), folder,
                                           QStringLiteral("AVI-Video (*.avi) (*.avi);;MPEG-Video (*.mpg; *.mpeg) (*.mpg *.mpeg)"));
    if (file.isEmpty())
        return;
    m_parts.window.setCursor(Qt::BusyCursor);
    m_letztesVideo = file;
    // Window and player are built at the first video and then reused. The variable is set before
    // any multimedia object is made here, because Qt picks its back-end when the first one is
    // created; a value already in the environment is kept.
    if (!m_video) {
        // The GStreamer back-end crashes where its pipeline is incomplete; ffmpeg needs none.
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        // One window for every video: a new one ends the one playing.
        m_video = new QWidget(&m_parts.window, Qt::Window);
        m_video->setObjectName(QStringLiteral("Video"));
        m_video->setWindowTitle(QStringLiteral("Video"));
        m_video->resize(640, 400);
        auto *layout = new QVBoxLayout(m_video);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *view = new QVideoWidget(m_video);
        layout->addWidget(view);
        m_player = new QMediaPlayer(m_video);
        m_player->setObjectName(QStringLiteral("vbVideo"));
        // In Qt 6 a player without an audio output plays no sound.
        m_player->setAudioOutput(new QAudioOutput(m_video));
        m_player->setVideoOutput(view);
    }
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(m_letztesVideo));
    m_video->setWindowTitle(QFileInfo(m_letztesVideo).fileName());
    m_video->show();
    // play() returns at once, so the busy cursor covers only the setup and not the running video.
    m_player->play();
    m_parts.window.unsetCursor();
}
