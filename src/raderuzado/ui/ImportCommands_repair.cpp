// The bulk repairs of the picture list: the table repair and GUIDs for all.
#include "raderuzado/ui/ImportCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "platform/ProcessRunner.h"
#include "raderuzado/core/TableRepair.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/PictureListEdits.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/SurfaceCommands.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

// How often a long repair shows the entry in work, and how often the window's events run.
constexpr qint64 kRepairShowEveryMs = 100;
constexpr qint64 kRepairEventsEveryMs = 25;

}  // namespace

void ImportCommands::mnuTabelleFixen_Click()
{
    const QString question = QStringList{
        QStringLiteral("     - Wallpaper - Kopie.ini erstellen."),
        QStringLiteral("     - GUID in leere Textfelder eintragen."),
        QStringLiteral("     - Datum splitten in: Jahr, Monat, Tag, Uhrzeit."),
        QStringLiteral("     - Foto-Weblinks ggf. in Textfeld 'Web' eintragen."),
        QStringLiteral("        (Gilt für Links nach Flickr, Instagram und FC.)"),
        QString(),
        QStringLiteral("Tabelle fixen?"),
    }.join(QStringLiteral("\r\n"));
    modMsgKesp::MsgKesp(win.form, question, MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Ok, TableRepair::Title, 1,
                        DialogColors::Back, DialogColors::Text);
    if (modMsgKesp::LetzteAntwort() == QStringLiteral("Ja"))
        TabelleFixen();
}

void ImportCommands::TabelleFixen()
{
    // ExifTool runs once for every picture without its text file: the window shows how far
    // the repair is and may stop it between two pictures.
    const std::unique_ptr<ProcessRunner> runner = ProcessRunner::create();
    QProgressDialog progress(QStringLiteral("Tabelle wird bearbeitet ..."), QStringLiteral("Abbrechen"), 0,
                             win.lvwBilder->items().count(), win.form);
    progress.setObjectName(QStringLiteral("prgTabelleFixen"));
    progress.setWindowTitle(TableRepair::Title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Shown at once: while the list is worked on from a copy, nothing else may change it.
    progress.show();
    QCoreApplication::processEvents();  // the dialog is painted before the copy is made
    QList<PictureEntry> entries = win.lvwBilder->entries();

    TableRepair::Report report;
    {
        const WaitCursor hourglass;
        win.lvwBilder->clearSelection();
        int previous = 0;
        // The entry in work and the progress are brought up to date about ten times a
        // second, and the window's events run a little more often: doing either for every
        // entry costs far more than the repair itself.
        QElapsedTimer sinceShown;
        QElapsedTimer sinceEvents;
        const auto show = [&](int row) {
            if (previous > 0)
                win.lvwBilder->setSelected(previous, false);
            win.lvwBilder->setSelectedItem(row);
            win.lvwBilder->ensureVisible(row);
            previous = row;
            progress.setLabelText(QStringLiteral("Tabelle wird bearbeitet ...\n") + entries[row - 1].Wallpaper);
            progress.setValue(row - 1);
            QCoreApplication::processEvents();
            sinceShown.start();
            sinceEvents.start();
        };
        QStringList pictures;
        pictures.reserve(entries.size());
        for (const PictureEntry &e : entries)
            pictures.append(m_state.PfadBildOrdner + e.Wallpaper);
        report = TableRepair::TabelleFixen(
            entries, m_state.PfadBildOrdner, TableRepair::exifToolReader(*runner, pictures),
            [&](int row) {
                if (!sinceShown.isValid() || sinceShown.elapsed() >= kRepairShowEveryMs) {
                    show(row);
                } else if (sinceEvents.elapsed() >= kRepairEventsEveryMs) {
                    QCoreApplication::processEvents();
                    sinceEvents.start();
                }
            },
            true, TableRepair::newGuid, [&progress] { return progress.wasCanceled(); });
        if (previous > 0)
            win.lvwBilder->setSelected(previous, false);
        // Once more before the list takes the results, which is long work of its own.
        QCoreApplication::processEvents();
        PictureListEdits::store(*win.lvwBilder, entries);
        progress.setValue(progress.maximum());
        progress.close();
        if (win.lvwBilder->items().count() > 0) {
            win.lvwBilder->setSelectedItem(1);
            win.lvwBilder->ensureVisible(1);
        }
    }
    win.display->staBarAktuell();
    modMsgKesp::MsgKesp(win.form, report.message(), MsgIcon::Information, MsgDefault::Ok, TableRepair::Title, 1);
}

void ImportCommands::mnuGUIDanalle_Click()
{
    win.surface->menuOpenSteps();  // tab 1 to the front

    modMsgKesp::MsgKesp(win.form, TableRepair::GuidQuestion, MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Yes,
                        TableRepair::GuidTitle, 1);
    if (modMsgKesp::LetzteAntwort() != QStringLiteral("Ja"))
        return;
    TableRepair::GuidReport report;
    {
        const WaitCursor hourglass;
        QList<PictureEntry> entries = win.lvwBilder->entries();
        report = TableRepair::mnuGUIDanalle(entries);
        PictureListEdits::store(*win.lvwBilder, entries);
    }
    modMsgKesp::MsgKesp(win.form, report.message(), MsgIcon::Information, MsgDefault::Ok, TableRepair::GuidTitle, 1);
}
