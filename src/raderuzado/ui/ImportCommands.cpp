// The import of new pictures: the file types, the new entries, the history, the loaded
// group's file and, once the parameter editor is there, the new entries' parameters.
#include "raderuzado/ui/ImportCommands.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <memory>

#include "collection/PictureGroup.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "controls/TabStrip.h"
#include "raderuzado/core/Import.h"
#include "raderuzado/core/ImportExtensions.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/frmExtension.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureCommands.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

// The file name errors of the import carry the path/file access number.
constexpr int kAccessError = 75;

// Below this many new pictures the additions are too quick for a progress window.
constexpr int kProgressFrom = 200;

// The folder is listed, and ".JPG" renamed, on a thread of its own: a large folder takes
// longer than the window may stand still. Meanwhile the window is painted and its timers
// run, but it takes no input, so that nothing else starts before the import goes on.
Import::Result listOffWindowThread(const QString &folder, const QString &joined, const QStringList &entryTexts)
{
    Import::Result result;
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(
        QThread::create([&] { result = Import::mnuAutoImport(folder, joined, entryTexts); }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    return result;
}

}  // namespace

ImportCommands::ImportCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

void ImportCommands::connectEntries()
{
    const auto bind = [this](QAction *entry, void (ImportCommands::*handler)()) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    };
    bind(win.menus->mnuAutoImport, &ImportCommands::mnuAutoImport_Click);
    bind(win.menus->mnuTabelleFixen, &ImportCommands::mnuTabelleFixen_Click);
    bind(win.menus->mnuGUIDanalle, &ImportCommands::mnuGUIDanalle_Click);
    // "Neue", "Bildgr. open" and "Bildgr. save" run these entries and follow their state.
}

void ImportCommands::mnuAutoImport_Click()
{
    const int tab = win.tabBilder->selectedTab();
    if (tab == 2 || tab == 5)
        return;

    // The file types; Exit, Escape and the close box choose none.
    ImportExtensions::Checks checks{};
    {
        frmExtension dialog(*m_state.settings, m_state.PfadBildOrdner, win.form);
        dialog.adjustSize();  // its own size, so that it can be centred
        modFormUtils::PositionForm(&dialog, win.form, QStringLiteral("center"), 10);
        if (dialog.exec() == QDialog::Accepted)
            checks = dialog.checks();
    }
    if (win.unloaded)
        return;
    const QString joined = ImportExtensions::joinedPatterns(checks);
    if (joined.isEmpty()) {
        modMsgKesp::MsgKesp(win.form, Import::countMessage(0), MsgIcon::Information, MsgDefault::Ok, Import::CountTitle, 1);
        m_state.ImportParameterLauf = false;
        return;
    }

    ListViewModel &items = win.lvwBilder->items();
    Import::Result result;
    {
        const WaitCursor hourglass;
        QStringList entryTexts;
        entryTexts.reserve(items.count());
        for (int row = 1; row <= items.count(); ++row)
            entryTexts.append(items.text(row, 1));
        result = listOffWindowThread(m_state.PfadBildOrdner, joined, entryTexts);
        QCoreApplication::processEvents();
    }
    // Told to quit meanwhile: the list was saved as it was, and stays so.
    if (win.unloaded) {
        m_state.ImportParameterLauf = false;
        return;
    }
    if (!result.ok()) {
        m_state.ImportParameterLauf = false;
        win.ListeBereit = true;
        modMsgKesp::MsgKesp(win.form, QString::number(kAccessError) + u' ' + result.error, MsgIcon::Exclamation,
                            MsgDefault::Ok, Import::ErrorTitle, 1, DialogColors::ErrorBackOrange, DialogColors::Text);
        return;
    }

    {
        const WaitCursor hourglass;
        win.lvwBilder->clearSelection();
        if (!result.added.isEmpty()) {
            // Appended at the end while the sorting is off, then sorted in with the rest.
            items.setSorted(false);
            const int first = items.count() + 1;
            std::unique_ptr<QProgressDialog> progress;
            if (result.added.size() >= kProgressFrom) {
                progress = std::make_unique<QProgressDialog>(QStringLiteral("Neue Wallpaper werden eingetragen ..."),
                                                             QString(), 0, int(result.added.size()), win.form);
                progress->setWindowTitle(Import::CountTitle);
                progress->setWindowModality(Qt::WindowModal);
                progress->setMinimumDuration(0);
            }
            std::vector<ListRow> history;
            for (qsizetype i = 0; i < result.added.size(); ++i) {
                const QString &name = result.added[i];
                items.addRow(Import::newEntryTexts(name), QString(), true);
                history.push_back(ListRow{{name}, QString(), false, false});
                if (progress && i % 50 == 0)
                    progress->setValue(int(i));
            }
            progress.reset();
            const int last = items.count();
            win.lvwBilder->selectionModel()->select(QItemSelection(items.indexOf(first), items.indexOf(last)),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
            win.lvwBilder->ensureVisible(last);
            win.lvwVerlauf->items().appendRows(std::move(history));
            items.setSorted(true);
            QCoreApplication::processEvents();
        }
        // The progress and the pass above ran events: an end that came there has saved the
        // list already, and nothing after it would reach the file.
        if (win.unloaded) {
            m_state.ImportParameterLauf = false;
            return;
        }
        const QList<int> selected = win.lvwBilder->selectedRows();
        if (!selected.isEmpty()) {
            const int shown = selected.constFirst();
            win.lvwBilder->ensureVisible(shown);
            win.lvwBilder->setSelectedItem(shown);
            win.display->WallpaperAnzeigen(shown);
        }
    }
    win.display->staBarAktuell();

    const int count = result.count();
    modMsgKesp::MsgKesp(win.form, Import::countMessage(count, result.keptUpperCase, result.unlistable),
                        MsgIcon::Information, MsgDefault::Ok, Import::CountTitle, 1);
    if (win.staBar->panelText(9).isEmpty())
        win.staBar->setPanelText(9, PictureGroup::NoGroup);

    // The loaded group takes in the new pictures, ticked as they are.
    const QString group = win.staBar->panelText(9);
    const QString groupPath = PictureGroup::fileFor(group, win.GruppenDatei, m_state.programFolder);
    if (Import::rewritesGroup(group, count) && groupPath.isEmpty()) {
        // A group name from a list file is never a path outside the program folder.
        modMsgKesp::MsgKesp(win.form, PictureGroup::notPlainNameMessage(group), MsgIcon::Exclamation, MsgDefault::Ok,
                            Import::ErrorTitle, 1, DialogColors::ErrorBackOrange, DialogColors::Text);
    } else if (Import::rewritesGroup(group, count)) {
        win.ListeBereit = false;
        PictureGroup::RewriteResult written;
        const QString path = groupPath;
        {
            const WaitCursor hourglass;
            QStringList ticked;
            for (int row = 1; row <= items.count(); ++row)
                if (items.isChecked(row))
                    ticked.append(items.text(row, 1));
            // The group file is replaced only while it is the one loaded or saved here.
            written = PictureGroup::rewrite(path, ticked, path == win.GruppenDatei ? win.groupOnDisk : FileStamp());
        }
        win.ListeBereit = true;
        win.groupOnDisk = written.onDisk;
        if (!written.notice.isEmpty())
            modMsgKesp::MsgKesp(win.form, written.notice, MsgIcon::Information, MsgDefault::Ok, Import::ErrorTitle, 1,
                                DialogColors::ErrorBackOrange, DialogColors::Text);
        if (!written.ok) {
            m_state.ImportParameterLauf = false;
            modMsgKesp::MsgKesp(win.form,
                                QString::number(kAccessError) + u' ' + path + QStringLiteral(": ") + written.error,
                                MsgIcon::Exclamation, MsgDefault::Ok, Import::ErrorTitle, 1,
                                DialogColors::ErrorBackOrange, DialogColors::Text);
            win.display->staBarAktuell();
            return;
        }
        win.GruppenDatei = path;
        win.display->staBarAktuell();
    }

    if (count > 0 && win.ImportParameterEditor)
        ImportParameterEingeben(count);
    m_state.ImportParameterLauf = false;
    win.display->staBarAktuell();
}

void ImportCommands::ImportParameterEingeben(int count)
{
    modMsgKesp::MsgKesp(win.form, Import::parameterQuestion(count), MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Yes,
                        Import::ParameterTitle, 1);
    if (modMsgKesp::LetzteAntwort() != QStringLiteral("Ja"))
        return;
    m_state.ImportAbbruch = false;
    // The new entries, which the import left selected, in list order.
    const QList<int> rows = win.lvwBilder->selectedRows();
    QStringList names;
    for (int row : rows)
        names.append(win.lvwBilder->items().text(row, 1));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The editor saves the list; a row that moved or went is not edited blindly.
        const int row = rows[i];
        if (win.lvwBilder->items().text(row, 1) != names[i])
            continue;
        win.lvwBilder->setSelectedItem(row);
        win.lvwBilder->ensureVisible(row);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        win.display->WallpaperAnzeigen(row);
        m_state.ImportParameterLauf = true;
        win.ImportParameterEditor();
        if (m_state.ImportAbbruch) {
            win.display->staBarAktuell();
            m_state.ImportAbbruch = false;
            m_state.ImportParameterLauf = false;
            return;
        }
    }
}
