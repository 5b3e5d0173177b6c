// Paint programs and the other outside programs, help, the contact page and videos.
#include "glassfold/ui/frmGlassfold1.h"

#include <QAction>
#include <QApplication>
#include <QAudioOutput>
#include <QFileDialog>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "common/ui/DialogColors.h"
#include "common/core/MsgStyle.h"
#include "common/core/modDesktop3.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/FileNameRules.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/PaintPrograms.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/StatusPanels.h"
#include "platform/PlainFileName.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

using modMsgKesp::MsgKesp;
namespace C = DialogColors;
namespace G = GlassfoldSettings;

namespace {
// Connects the menu entries for paint programs, other outside programs, help, the problem report
// and videos to their handlers, and carries them out. Program launches go through startProgram,
// which reports whether the launch worked. The caption of a paint entry is data as well as text:
// it names the program to run, is stored in the settings under the slot's number, and a fixed
// marker text stands for a free slot. Code that changes a slot therefore has to keep the caption
// and the setting in step.
const QString CrLf = QStringLiteral("\r\n");
}  // namespace

// Meant to run once for a window: a second call would connect each lambda again, and one click
// would then run its command twice.
void frmGlassfold1::connectProgramCommands()
{
    const auto on = [this](QAction *a, void (frmGlassfold1::*command)()) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, command] { (this->*command)(); });
    };
    on(menus->mnuAssoProgShow, &frmGlassfold1::mnuAssoProgShow_Click);
    on(menus->mnuBildBearbeiten, &frmGlassfold1::mnuAssoProgShow_Click);
    on(menus->mnuBildProgLoeschen, &frmGlassfold1::mnuBildProgLoeschen_Click);
    on(menus->mnuBildProgPfad, &frmGlassfold1::mnuBildProgPfad_Click);
    on(menus->mnuExiftool, &frmGlassfold1::mnuExiftool_Click);
    on(menus->mnuLensdeck, &frmGlassfold1::mnuLensdeck_Click);
    on(menus->mnuProgVerz, &frmGlassfold1::mnuProgVerz_Click);
    on(menus->mnuHilfe, &frmGlassfold1::mnuHilfe_Click);
    on(menus->mnuProblembericht, &frmGlassfold1::mnuProblembericht_Click);
    on(menus->mnuVideoAbspielen, &frmGlassfold1::mnuVideoAbspielen_Click);
    // Slots count from 1, so i is at once the array index, the slot number and the number in the
    // settings name. The lambda takes i by value because it outlives the loop.
    for (int i = 1; i <= G::PaintProgramCount; ++i) {
        QAction *a = menus->mnuPaintprog[size_t(i)];
        a->setEnabled(true);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { mnuPaintprog_Click(i); });
    }
}

// A set programStarter takes the place of the real launch, and its result is passed on unchanged.
// Arguments travel as a list, so a picture path with spaces stays one argument.
bool frmGlassfold1::startProgram(const QString &program, const QStringList &arguments)
{
    if (programStarter)
        return programStarter(program, arguments);
    LinuxProcessRunner runner;
    return runner.startDetached(program, arguments);
}

// Returns an empty string when the name is refused, which callers must check before they start
// anything. Folder and name are joined without a separator, so AktuellerPfad has to end in a
// slash: "/home/a/" and "b.jpg" give "/home/a/b.jpg".
QString frmGlassfold1::currentPictureForPrograms() const
{
    // A name from the folder never reaches another program as a path outside it.
    const QString name = m_state.AktuellerDateiname;
    if (!isPlainFileName(name))
        return {};
    return m_state.AktuellerPfad + name;
}

// Reloads the captions from the settings and overwrites what the menu showed. A change to a slot
// must be in the settings before this runs, or it is lost. Free slots are hidden but keep their
// number, so the other slots don't move up.
void frmGlassfold1::rebuildPaintEntries()
{
    for (int n = 1; n <= G::PaintProgramCount; ++n) {
        QAction *slot = menus->mnuPaintprog[size_t(n)];
        slot->setText(m_settings.value(G::numbered(G::Bildbearbeitung, n), G::Bildbearbeitung.defaultValue));
        slot->setVisible(slot->text() != PaintPrograms::Free);
    }
}

void frmGlassfold1::mnuBildProgLoeschen_Click()
{
    const QString answer = modMsgKesp::InputKesp(
        this, QStringLiteral("Wenn Sie ein Zeichenprogramm löschen wollen, dann geben Sie eine Nummer (1-20) ein."),
        QString(), QStringLiteral("0"), Qt::white, C::Text);
    // An empty answer changes nothing and brings no message, unlike an answer that yields no slot
    // number.
    if (answer.isEmpty())
        return;
    const std::optional<int> n = PaintPrograms::slotFromAnswer(answer);
    if (!n) {
        modMsgKesp::ErrorBox(this, 9, QStringLiteral("Index außerhalb des gültigen Bereichs"),
                             QStringLiteral("Glassfold_BildProgLoeschen_Click"));
        return;
    }
    QAction *slot = menus->mnuPaintprog[size_t(*n)];
    slot->setText(PaintPrograms::Free);
    slot->setChecked(false);
    // The free marker has to be stored before rebuildPaintEntries, which would otherwise bring the
    // old program back from the settings.
    m_settings.setValue(G::numbered(G::Bildbearbeitung, *n), PaintPrograms::Free);
    QApplication::processEvents();
    rebuildPaintEntries();
}

void frmGlassfold1::mnuBildProgPfad_Click()
{
    QString file;
    // A set programDialog replaces the file dialog and gets the program folder as its start. The
    // real dialog starts at the paint program used or chosen last, if there is one.
    if (programDialog)
        file = programDialog(m_state.ProgrammPfad);
    else
        file = QFileDialog::getOpenFileName(this, QStringLiteral("Zeichenprogramm auswählen"),
                                            m_aktuellesZeichenprogramm.isEmpty()
                                                ? m_state.ProgrammPfad
                                                : PaintPrograms::programPath(m_aktuellesZeichenprogramm),
                                            QStringLiteral("Programm (*) ;;alle Dateien (*)"));
    if (file.isEmpty())
        return;
    // The caption and the setting both carry this trailing space. Code that needs the file itself
    // goes through PaintPrograms::programPath instead of using the caption directly.
    m_aktuellesZeichenprogramm = file + QLatin1Char(' ');
    // The list counts from 0 while the slots count from 1, so captions.at(0) belongs to slot 1.
    // The number firstFree returns is used below as a slot number without a shift.
    QStringList captions;
    for (int n = 1; n <= G::PaintProgramCount; ++n)
        captions << menus->mnuPaintprog[size_t(n)]->text();
    // With no free slot neither menu nor settings change; the choice then lives only in
    // m_aktuellesZeichenprogramm.
    if (const std::optional<int> n = PaintPrograms::firstFree(captions)) {
        menus->mnuPaintprog[size_t(*n)]->setText(m_aktuellesZeichenprogramm);
        m_settings.setValue(G::numbered(G::Bildbearbeitung, *n), m_aktuellesZeichenprogramm);
    }
    QApplication::processEvents();
    rebuildPaintEntries();
}

void frmGlassfold1::mnuPaintprog_Click(int Index)
{
    QAction *slot = menus->mnuPaintprog[size_t(Index)];
    m_aktuellesZeichenprogramm = slot->text();
    // Qt has already toggled the clicked entry when this runs, so a second click on the checked
    // one would uncheck it. Setting all the marks anew leaves just the clicked entry checked.
    for (int n = 1; n <= G::PaintProgramCount; ++n)
        menus->mnuPaintprog[size_t(n)]->setChecked(n == Index);
    const QString program = PaintPrograms::programPath(m_aktuellesZeichenprogramm);
    // The question comes up only when the program file is missing, as && skips MsgKesp otherwise.
    // "Ja" frees the slot and ends here; any other answer goes on to the start attempt below.
    if (!QFileInfo(program).isFile()
        && MsgKesp(this,
                   m_aktuellesZeichenprogramm + CrLf + CrLf
                       + QStringLiteral("Zeichenprogramm nicht gefunden, soll der Menüeintrag gelöscht werden ?"),
                   MsgButtons::YesNo | MsgIcon::Information, MsgDefault::Yes, QStringLiteral("mnuPaintprog_Click"), 1,
                   C::Back, C::Text)
               == QLatin1String("Ja")) {
        slot->setText(PaintPrograms::Free);
        slot->setChecked(false);
        m_settings.setValue(G::numbered(G::Bildbearbeitung, Index), PaintPrograms::Free);
        return;
    }
    const QString picture = currentPictureForPrograms();
    // An empty picture path ends the condition before startProgram, so the paint program isn't
    // launched without a picture.
    if (picture.isEmpty() || !startProgram(program, {picture}))
        modMsgKesp::ErrorBox(this, 53, QStringLiteral("Datei nicht gefunden: ") + program,
                             QStringLiteral("Glassfold_Paintprog_Click"));
}

void frmGlassfold1::mnuAssoProgShow_Click()
{
    const QString picture = currentPictureForPrograms();
    // The lookup is skipped without a usable picture. An empty path, no associated program and a
    // failed launch all end in the same message.
    const QString program = picture.isEmpty() ? QString() : modDesktop3::GetAssociatedProgram(picture, shell());
    if (program.isEmpty() || !startProgram(program, {picture}))
        MsgKesp(this,
                QStringLiteral("Keine assoziierte Anwendung zu diesem Dateityp ermittelt.") + CrLf + CrLf
                    + m_state.AktuellerDateiname,
                MsgButtons::Ok | MsgIcon::Exclamation, MsgDefault::Ok,
                QStringLiteral("frmGlassfold1_mnuAssoProgShow_Click"), 1, C::ErrorBackOrange, C::Text);
}

void frmGlassfold1::mnuExiftool_Click()
{
    // The name comes from the file bar, where showPictureFile writes it with two spaces behind it;
    // trimmed() turns "a.jpg  " back into "a.jpg".
    const QString name = staBar->panelText(1).trimmed();
    const QString program = ProcessRunner::findProgram(QStringLiteral("tagscope"));
    // Ends without a message when the tool isn't found or the panel holds no plain file name.
    if (program.isEmpty() || !isPlainFileName(name))
        return;
    startProgram(program, {m_state.AktuellerPfad + name});
    QApplication::processEvents();
}

void frmGlassfold1::mnuLensdeck_Click()
{
    const QString program = ProcessRunner::findProgram(QStringLiteral("lensdeck"));
    if (program.isEmpty()) {
        const QString name = QStringLiteral("lensdeck");
        MsgKesp(this,
                QStringLiteral("Lensdeck nicht gefunden. Gesucht wurde:\r\n")
                    + ProcessRunner::searchedPlaces(name).join(QStringLiteral("\r\n"))
                    + QStringLiteral("\r\nund \"") + name + QStringLiteral("\" im Suchpfad (PATH)"),
                MsgButtons::Ok | MsgIcon::Exclamation,
                MsgDefault::Ok, QStringLiteral("mnuLensdeck_Click"), 1, C::ErrorBackOrange, C::Text);
        // Returning here keeps Glassfold open when there is nothing to switch to.
        return;
    }
    startProgram(program, {});
    QApplication::processEvents();
    // Has to come last: it closes the windows and runs Form_Unload, which ends this program's
    // work.
    mnuBeenden_Click();
}

void frmGlassfold1::mnuProgVerz_Click()
{
    if (!shell().openDocument(m_state.ProgrammPfad))
        MsgKesp(this, QStringLiteral("53 Ordner kann nicht geöffnet werden: ") + m_state.ProgrammPfad,
                MsgButtons::Ok | MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Glassfold_ProgVerz_Click"), 1,
                C::ErrorBackOrange, C::Text);
}

void frmGlassfold1::mnuHilfe_Click()
{
    modDesktop3::ShowHelp(QString(), shell(), QStringLiteral("Glassfold"));
}

void frmGlassfold1::mnuProblembericht_Click()
{
    const QString address = m_settings.value(QStringLiteral("Problembericht"), QString()).trimmed();
    // The address is trimmed first, so a setting of blanks counts as not set.
    if (address.isEmpty()) {
        MsgKesp(this, QStringLiteral("Es ist keine Adresse für den Problembericht eingestellt."),
                MsgButtons::Ok | MsgIcon::Information, MsgDefault::Ok, QStringLiteral("Problembericht senden"), 1,
                C::Back, C::Text);
        return;
    }
    shell().openAddress(address);  // refuses all but http, https and mailto
}

void frmGlassfold1::mnuVideoAbspielen_Click()
{
    // The dialog opens in the folder of the last video, or in the program folder before the first
    // one.
    const QString folder = m_letztesVideo.isEmpty() ? m_state.ProgrammPfad : QFileInfo(m_letztesVideo).absolutePath();
    const QString file = videoDialog ? videoDialog(folder)
                                     : QFileDialog::getOpenFileName(
                                           this, QString(), folder,
                                           QStringLiteral("AVI-Video (*.avi) (*.avi);;MPEG-Video (*.mpg; *.mpeg) (*.mpg *.mpeg)"));
    // A cancelled choice leaves m_letztesVideo and a video that is still playing untouched.
    if (file.isEmpty())
        return;
    setCursor(Qt::BusyCursor);
    m_letztesVideo = file;
    // Built at the first video and then reused. The back-end variable must be set before the first
    // QMediaPlayer exists, because Qt Multimedia chooses its back-end then; a value already in the
    // environment is kept.
    if (!m_video) {
        // The GStreamer back-end crashes where its pipeline is incomplete; ffmpeg needs none.
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        // One window for every video: a new one ends the one playing.
        m_video = new QWidget(this, Qt::Window);
        m_video->setObjectName(QStringLiteral("Video"));
        m_video->setWindowTitle(QStringLiteral("Video"));
        m_video->resize(640, 400);
        // Layout, view, player and audio output all have m_video as parent and are deleted with
        // it, as m_video is with the main window.
        auto *layout = new QVBoxLayout(m_video);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *view = new QVideoWidget(m_video);
        layout->addWidget(view);
        m_player = new QMediaPlayer(m_video);
        m_player->setObjectName(QStringLiteral("vbVideo"));
        m_player->setAudioOutput(new QAudioOutput(m_video));
        m_player->setVideoOutput(view);
    }
    // The player is shared by all videos, so the previous one is stopped before its source is
    // replaced.
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(m_letztesVideo));
    m_video->setWindowTitle(QFileInfo(m_letztesVideo).fileName());
    m_video->show();
    m_player->play();
    unsetCursor();
}
