// Running ExifTool on the current picture, and the language box.
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QFileInfo>
#include <QPointer>

#include "common/core/ExifToolText.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "controls/ListView.h"
#include "tagscope/core/ExifRun.h"
#include "tagscope/ui/frmExifTool.h"

// Runs ExifTool on the picture named in the path box and hands the finished report to the tag
// list. A blank path, a bad language code or a missing program ends the click before anything is
// prepared. After that, ReportFiles prepares the target, ExifRun plans the command, the runner
// carries it out while the window is set busy, and the report is finished with the outcome.
// Changing the language drops the present report and list and then goes through the same run.
void frmExifTool::cmdExif_Click()
{
    if (ExifToolText::trimBlanks(ui.txtBildpfad->text()).isEmpty() || m_running)
        return;
    const QString language = ui.cboSprache->currentText();
    if (!ExifToolText::isLanguageCode(language)) {
        modMsgKesp::MsgKesp(
            this,
            QStringLiteral("\"%1\" is not an ExifTool language code (two letters, such as de or en).").arg(language),
            MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Tagscope"), 1);
        return;
    }
    if (m_state.exiftool.isEmpty()) {
        modMsgKesp::MsgKesp(this,
                            QStringLiteral("ExifTool was not found, neither in the program folder nor on the "
                                           "search path (Debian package libimage-exiftool-perl)."),
                            MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Tagscope"), 1);
        return;
    }

    // The path box's text as it stands (a blank at its end is part of the name).
    const QString pathText = ui.txtBildpfad->text();
    const QString picture = pictureAbsolute();
    ReportFiles &reports = *m_state.reports;
    const ReportFiles::Run reportRun = reports.prepare(picture);
    if (reportRun.report.isEmpty())
        return;  // no place for the report
    const ExifRun::Plan plan = ExifRun::plan(m_state.exiftool, m_state.terminal, picture, language,
                                             ui.chkExiftool->isChecked(), reportRun.target, reportRun.report);

    // The window can be destroyed while the runner is at work; this pointer then turns null. The
    // report is finished through the local reference before that check, so a prepared report is
    // completed in either case, and members are touched only after it.
    QPointer<frmExifTool> alive(this);
    setBusy(true);
    ProcessOptions options;
    options.timeoutMs = plan.timeoutMs;
    const ProcessResult result = m_state.runner->run(plan.program, plan.arguments, options);
    reports.finish(reportRun, ExifRun::succeeded(plan, result));
    if (!alive)
        return;
    setBusy(false);
    const QString report = reportRun.report;
    if (m_closed) {
        // The window closed while ExifTool ran: what the run left is removed as at exit.
        if (!ui.chkTXT->isChecked())
            reports.removeIfOwn(report);
        return;
    }
    ExifTextDatei = report;
    // This is the text from before the run, not what the box holds now. If the path was edited
    // meanwhile, cmdAnzeigen_Click sees the difference and looks up that picture's own report.
    m_reportPicture = pathText;
    cmdAnzeigen_Click();
}

void frmExifTool::cboSprache_Click()
{
    if (m_running)
        return;
    if (!ui.chkTXT->isChecked())
        m_state.reports->removeIfOwn(ExifTextDatei);
    // The list and labels are emptied first because cmdExif_Click may return without a run, for
    // instance on a blank path, and tags in the old language would stay visible.
    ui.lvwExifTool->items().clear();
    clearCameraLabels();
    setSetting(TagscopeSettings::TagscopeSprache, ui.cboSprache->currentText());
    cmdExif_Click();
}
