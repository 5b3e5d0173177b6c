// Taking a photo, the network message, the static names' start number, the motion
// detector and the timed photo.
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include "common/ui/DialogColors.h"
#include "common/ui/SoundPlayer.h"
#include "common/core/NumberText.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CommandButton.h"
#include "lensdeck/core/FrameSource.h"
#include "lensdeck/core/LensdeckKeys.h"
#include "lensdeck/core/NetMessage.h"
#include "lensdeck/core/PhotoWriter.h"
#include "lensdeck/ui/frmLensdeck.h"
#include "platform/AtomicSave.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "platform/TextFile.h"

namespace {

// Restores the pointer however the procedure ends.
struct Hourglass {
    // Qt stacks override cursors, so the hourglass NetSend sets inside a photo's own nests: each
    // destructor takes back one level and the outer one stays until the photo is saved.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor twice for one set.
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

}  // namespace

// The menu, Timer1_Timer and Timer2_Timer all end up here. The message goes out first, then the
// current frame is handed to m_writer, and boxes come last, since a box holds this method until it
// is answered.
void frmLensdeck::mnuFoto_Click()
{
    // One save at a time: a timer tick while a photo is written does not start a second
    // one. The guard ends with the save; the boxes that follow hold nothing up.
    if (m_fotoLaeuft || m_unloading)
        return;
    // The stand-in picture of a missing camera is shown, never photographed.
    if (!m_source || m_source->standsInForCamera()) {
        reportPhotoErrors({NoCameraText});
        return;
    }
    // From here to the reset below, showBox queues instead of showing, so a failing NetSend can't
    // hold up the picture.
    m_fotoLaeuft = true;
    QStringList errors;
    QString written;
    {
        // The block ends the hourglass before the signal and any box.
        Hourglass hourglass;
        if (m_config.FotoTon)
            SoundPlayer::play(QStringLiteral("Foto.wav"));
        else if (m_config.AlarmTon)
            SoundPlayer::play(QStringLiteral("Alarm.wav"));

        // With NetSendAktiv off the gate isn't asked at all, so photos taken then don't count for
        // it.
        if (m_config.NetSendAktiv && m_netGate.take(elapsed()))
            NetSend();

        PhotoWriter::Request request;
        request.frame = m_source->currentFrame();
        request.pictureFolder = m_config.BildOrdner;
        request.quality = m_config.JpegQualitaet;
        request.staticNames = m_config.StatischeNamen;
        // The ring moves on only for static names; other photos leave its number alone.
        if (request.staticNames)
            request.staticNumber = m_ring.next(m_config.AnzahlNamen);
        request.queueCopy = m_config.FTPAktiv;
        const PhotoWriter::Result result = m_writer->take(request);
        m_fotoName = result.fotoName;
        errors = result.errors;
        written = result.path;
    }
    // Emitted with the guard still set: a directly connected slot that calls mnuFoto_Click returns
    // at once.
    if (!written.isEmpty())
        Q_EMIT photoTaken(written);
    m_fotoLaeuft = false;
    QList<std::function<void()>> boxes;
    // The swap empties the member before the first box opens. A timer photo taken while a box
    // waits can then queue its own without changing the list being walked, and no box shows twice.
    boxes.swap(m_boxesAfterPhoto);
    for (const auto &box : boxes)
        box();
    reportPhotoErrors(errors);
}

// A queued box outlives its caller, so what it captures must be held by value, not by reference to
// locals.
void frmLensdeck::showBox(const std::function<void()> &box)
{
    if (m_fotoLaeuft)
        m_boxesAfterPhoto.append(box);
    else
        box();
}

void frmLensdeck::logLines(const QStringList &lines)
{
    // One stamp for the whole list keeps the lines of one report together; line breaks inside an
    // error become spaces, so each error stays one line.
    const QString stamp = now().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    for (const QString &line : lines)
        TextFile::appendLine(m_setup.programFolder + QStringLiteral("Lensdeck.log"),
                             stamp + QStringLiteral(" - ") + QString(line).replace(u'\n', u' '));
}

void frmLensdeck::reportPhotoErrors(const QStringList &errors)
{
    if (errors.isEmpty())
        return;
    // Nobody watches a hidden or minimised window, and a photo failing while the box of an
    // earlier one waits would stack box on box: the log keeps these reports instead.
    if (!isVisible() || isMinimized() || m_photoBoxOpen) {
        logLines(errors);
        return;
    }
    // Timers go on while the box waits; the flag sends the errors of their photos to the log.
    m_photoBoxOpen = true;
    modMsgKesp::MsgKesp(this, QStringLiteral("Fehler!\n") + errors.join(u'\n'), MsgIcon::Stop, MsgDefault::Ok,
                        QStringLiteral("Titel"), 1, DialogColors::ErrorBack, DialogColors::Text);
    m_photoBoxOpen = false;
}

void frmLensdeck::NetSend()
{
    const QString message = NetMessage::text(host());
    {
        Hourglass hourglass;
        // Written for the user's Windows machines; never run here.
        const QByteArray batch = NetMessage::batchFile(m_config.NetSendIP1, m_config.NetSendIP2, m_config.NetSendIP3, message);
        AtomicSave::write(m_setup.programFolder + QStringLiteral("netsend.bat"), batch);
    }
    // The batch file is written even without a command; a command of blanks counts as none.
    if (m_config.NetSendBefehl.trimmed().isEmpty())
        return;
    const QStringList addresses = NetMessage::addresses(m_config.NetSendIP1, m_config.NetSendIP2, m_config.NetSendIP3);
    if (addresses.isEmpty()) {
        showBox([this] {
            modMsgKesp::MsgKesp(this, QStringLiteral("Keine Adresse ausgewählt!"), MsgIcon::Exclamation, MsgDefault::Ok,
                                QStringLiteral("Adresse auswählen"), 1, DialogColors::ErrorBackOrange, DialogColors::Text);
        });
        return;
    }
    for (const QString &address : addresses) {
        const auto command = NetMessage::command(m_config.NetSendBefehl, address, message);
        const QString program = command ? ProcessRunner::findProgram(command->first()) : QString();
        // An empty command gives an empty program, and the || then stops before command->mid is
        // reached. The first failure ends the loop: later addresses aren't tried, and one box
        // appears instead of one per address.
        if (program.isEmpty() || !m_setup.runner->startDetached(program, command->mid(1))) {
            // The text is built now because the box may open after NetSend has returned.
            const QString text = QStringLiteral("Nachrichtenbefehl nicht ausführbar: ") + m_config.NetSendBefehl;
            showBox([this, text] { modMsgKesp::ErrorBox(this, 53, text, QStringLiteral("frmLensdeck_NetSend")); });
            return;
        }
    }
}

void frmLensdeck::mnuStartBildNr_Click()
{
    if (!m_config.StatischeNamen)
        return;
    // Asked once, before the loop, so a wrong answer brings the same number up again.
    const int offered = m_ring.advanceForQuestion();
    for (;;) {
        const QString answer = modMsgKesp::InputKesp(this, QStringLiteral("Bei welcher BildNr. (1-31) soll begonnen werden?"),
                                                     QStringLiteral("Betreff: statische Dateinamen"),
                                                     QString::number(offered), DialogColors::Back, DialogColors::Text);
        if (answer.isEmpty())
            return;
        const std::optional<double> n = NumberText::parseLenient(answer);
        // Text that is no number is refused like 0 or 31.5, and the question returns.
        if (!n || *n < 1 || *n > 31) {
            modMsgKesp::MsgKesp(this, QStringLiteral("Die Anzahl der möglichen Bildnummern muss zwischen 1 und 31 liegen!"),
                                MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Falsche Eingabe"), 1,
                                DialogColors::ErrorBackOrange, DialogColors::Text);
            continue;
        }
        // The ring is set one below the answer: 1 gives 0, 31 gives 30.
        m_ring.setCurrent(NumberText::whole(*n - 1));
        return;
    }
}

void frmLensdeck::cmdVideo_MouseDown()
{
    if (!cmdVideo->isChecked()) {
        Timer1->stop();
        return;
    }
    // Read afresh at each switch-on and kept in m_config, because Timer1_Timer hands the same
    // value to the detector.
    m_config.PruefIntervall = LensdeckConfig::wholeNumber(m_setup.settings->value(LensdeckKeys::Intervall, QStringLiteral("1")));
    Timer1->setInterval(MotionDetector::timerIntervalMs(m_config.PruefIntervall));
    Timer1->start();
}

void frmLensdeck::Timer1_Timer()
{
    if (!m_source || m_source->standsInForCamera())
        return;
    const QImage frame = m_source ? m_source->currentFrame() : QImage();
    const MotionDetector::Tick t = m_detector.tick(elapsed(), frame, m_config.PruefIntervall, m_config.Schwelle);
    // mnuFoto_Click fetches its own frame, so the saved picture may be a later one than the frame
    // that showed the motion.
    if (t.motion)
        mnuFoto_Click();
}

void frmLensdeck::Timer2_Timer()
{
    // The timed photo goes by the clock, the detector by elapsed time. While ZeitFoto is off,
    // m_timed isn't ticked.
    if (m_config.ZeitFoto && m_timed.tick(now()))
        mnuFoto_Click();
}
