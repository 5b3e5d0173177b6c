// The two copy commands of the storage-location dialog: OK moves the data folder to the
// new place (copy first, switch after), Update copies the files "lstUpdate.ini" names.
#include "raderuzado/ui/frmSpeicherpfad.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressBar>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "raderuzado/ui/RaderuzadoState.h"

using namespace modSpeicherpfad;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A long list of failures is cut, so that the box stays on the screen.
QString failureList(const QStringList &failures)
{
    constexpr int kShown = 15;
    QStringList shown = failures.mid(0, kShown);
    if (failures.size() > kShown)
        shown.append(QStringLiteral("... und %1 weitere").arg(failures.size() - kShown));
    return shown.join(kCrLf);
}

}  // namespace

void frmSpeicherpfad::cmdOK_Click()
{
    if (choice() < 0) {
        close();
        return;
    }
    const QString target = chosenFolder();
    if (target.isEmpty())
        return;  // the note said why; the dialog stays open for another choice
    if (target == m_currentFolder) {
        close();
        return;
    }
    const QString answer = ask(copyQuestion(m_currentFolder, target), MsgButtons::YesNo | MsgIcon::Question,
                               MsgDefault::No, QStringLiteral("Programmordner kopieren"));
    if (answer == QLatin1String("Ja")) {
        // The copy comes first: the new place is stored only when everything arrived.
        const QStringList failures = copy(folderCopyPlan(m_currentFolder, target));
        // The program saved into the place it has: that place stays.
        if (m_closedDuringCopy)
            return;
        if (!failures.isEmpty()) {
            modMsgKesp::MsgKesp(
                this,
                QStringLiteral(
                    "Der Programmordner wurde nicht vollständig kopiert; der Speicherort bleibt unverändert.") +
                    kCrLf + kCrLf + failureList(failures),
                MsgIcon::Stop, MsgDefault::Ok, QStringLiteral("Programmordner kopieren"), 1, DialogColors::ErrorBack,
                DialogColors::Text);
            close();
            return;
        }
        store(target);
        restartNotice();
    } else if (answer == QLatin1String("Nein")) {
        // Nothing is copied, but the folder must be there for the lists saved at Exit.
        if (const QString problem = makeDataFolder(target); !problem.isEmpty()) {
            modMsgKesp::MsgKesp(this, problem + kCrLf + kCrLf + QStringLiteral("Der Speicherort bleibt unverändert."),
                                MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Programmordner kopieren"), 1,
                                DialogColors::ErrorBack, DialogColors::Text);
            close();
            return;
        }
        store(target);
        restartNotice();
    }
    close();
}

void frmSpeicherpfad::store(const QString &dataFolder)
{
    RaderuzadoSettings &settings = *m_state.settings;
    m_state.EinstellungSpeicherPfad = dataFolder;
    settings.setText(QStringLiteral("EinstellungSpeicherPfad"), dataFolder);
    settings.setText(QStringLiteral("EinstellungSpeicherOrt"), QString::number(choice()));
    settings.setText(QStringLiteral("EinstellungSpeicherPfadUser"), txtUserOrdner->text());
    settings.store().sync();
}

void frmSpeicherpfad::cmdUpdate_Click()
{
    RaderuzadoSettings &settings = *m_state.settings;
    const int c = choice();
    if (c < 0)
        return;
    if (c == Programmordner) {
        settings.setText(QStringLiteral("EinstellungSpeicherOrt"), QStringLiteral("0"));
        settings.store().sync();
        return;
    }
    const QString target = chosenFolder();
    if (target.isEmpty())
        return;
    if (!m_updateListProblem.isEmpty()) {
        // A list that is no regular file is left alone and nothing is copied.
        modMsgKesp::MsgKesp(this, m_updateListProblem, MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Update"),
                            1, DialogColors::ErrorBack, DialogColors::Text);
        return;
    }
    CopyPlan plan = updateCopyPlan(m_state.programFolder, target, lstUpdate);
    // The data folder itself must be there already; folders inside it are made.
    if (QFileInfo(target).isDir())
        for (const CopyItem &item : plan.files)
            plan.folders.append(QFileInfo(item.target).absolutePath());
    const QStringList failures = copy(plan);
    if (m_closedDuringCopy)
        return;
    if (!failures.isEmpty()) {
        modMsgKesp::MsgKesp(this,
                            QStringLiteral("Nicht alle Dateien wurden an den Speicherort kopiert:") + kCrLf + kCrLf +
                                failureList(failures),
                            MsgIcon::Stop, MsgDefault::Ok, QStringLiteral("Update"), 1, DialogColors::ErrorBack,
                            DialogColors::Text);
        close();
        return;
    }
    settings.setText(QStringLiteral("EinstellungSpeicherOrt"), QString::number(c));
    settings.store().sync();
    restartNotice();
    close();
}

QStringList frmSpeicherpfad::copy(const CopyPlan &plan)
{
    m_closedDuringCopy = false;
    if (plan.files.isEmpty() && plan.folders.isEmpty())
        return plan.problems;
    const QMetaObject::Connection closing = connect(this, &QDialog::finished, this, [this] { m_closedDuringCopy = true; });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);  // no second command while the copy lets the window repaint
    ProgressBar1->setValue(0);
    ProgressBar2->setRange(0, std::max(0, int(plan.files.size()) - 1));
    ProgressBar2->setValue(0);
    ProgressBar2->show();
    const QStringList failures = runCopyPlan(plan, [this](int done, int count) {
        ProgressBar2->setValue(std::min(done, std::max(0, count - 1)));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    disconnect(closing);
    ProgressBar2->hide();
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    return failures;
}
