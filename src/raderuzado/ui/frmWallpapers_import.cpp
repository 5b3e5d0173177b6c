// The import of new pictures: the file types, the new entries, the history, the loaded
// group's file and, once the parameter editor is there, the new entries' parameters.
#include "raderuzado/ui/frmWallpapers.h"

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
#include "raderuzado/ui/frmExtension.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpaperMenus.h"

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

void frmWallpapers::connectCollectionCommands()
{
    const auto bind = [this](QAction *entry, void (frmWallpapers::*handler)()) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    };
    bind(menus->mnuAutoImport, &frmWallpapers::mnuAutoImport_Click);
    bind(menus->mnuBildgruppeLaden, &frmWallpapers::mnuBildgruppeLaden_Click);
    bind(menus->mnuBildgruppeSpeichern, &frmWallpapers::mnuBildgruppeSpeichern_Click);
    bind(menus->mnuTabelleFixen, &frmWallpapers::mnuTabelleFixen_Click);
    bind(menus->mnuGUIDanalle, &frmWallpapers::mnuGUIDanalle_Click);
    bind(menus->mnuEntfernen, &frmWallpapers::mnuEntfernen_Click);
    bind(menus->mnuCopyMarkBilder, &frmWallpapers::mnuCopyMarkBilder_Click);
    bind(menus->mnuCopyMarkListenEintraege, &frmWallpapers::mnuCopyMarkListenEintraege_Click);
    bind(menus->mnuCopyMarkNamen, &frmWallpapers::mnuCopyMarkNamen_Click);
    bind(menus->mnuSpalteninhaltKill, &frmWallpapers::mnuSpalteninhaltKill_Click);
    // "Neue", "Bildgr. open" and "Bildgr. save" run these entries and follow their state.
}

void frmWallpapers::mnuAutoImport_Click()
{
    const int tab = tabBilder->selectedTab();
    if (tab == 2 || tab == 5)
        return;

    // The file types; Exit, Escape and the close box choose none.
    ImportExtensions::Checks checks{};
    {
        frmExtension dialog(*m_state.settings, m_state.PfadBildOrdner, this);
        dialog.adjustSize();  // its own size, so that it can be centred
        modFormUtils::PositionForm(&dialog, this, QStringLiteral("center"), 10);
        if (dialog.exec() == QDialog::Accepted)
            checks = dialog.checks();
    }
    const QString joined = ImportExtensions::joinedPatterns(checks);
    if (joined.isEmpty()) {
        modMsgKesp::MsgKesp(this, Import::countMessage(0), MsgIcon::Information, MsgDefault::Ok, Import::CountTitle, 1);
        m_state.ImportParameterLauf = false;
        return;
    }

    ListViewModel &items = lvwBilder->items();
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
    if (!result.ok()) {
        m_state.ImportParameterLauf = false;
        ListeBereit = true;
        modMsgKesp::MsgKesp(this, QString::number(kAccessError) + u' ' + result.error, MsgIcon::Exclamation,
                            MsgDefault::Ok, Import::ErrorTitle, 1, DialogColors::ErrorBackOrange, DialogColors::Text);
        return;
    }

    {
        const WaitCursor hourglass;
        lvwBilder->clearSelection();
        if (!result.added.isEmpty()) {
            // Appended at the end while the sorting is off, then sorted in with the rest.
            items.setSorted(false);
            const int first = items.count() + 1;
            std::unique_ptr<QProgressDialog> progress;
            if (result.added.size() >= kProgressFrom) {
                progress = std::make_unique<QProgressDialog>(QStringLiteral("Neue Wallpaper werden eingetragen ..."),
                                                             QString(), 0, int(result.added.size()), this);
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
            lvwBilder->selectionModel()->select(QItemSelection(items.indexOf(first), items.indexOf(last)),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
            lvwBilder->ensureVisible(last);
            lvwVerlauf->items().appendRows(std::move(history));
            items.setSorted(true);
            QCoreApplication::processEvents();
        }
        const QList<int> selected = lvwBilder->selectedRows();
        if (!selected.isEmpty()) {
            const int shown = selected.constFirst();
            lvwBilder->ensureVisible(shown);
            lvwBilder->setSelectedItem(shown);
            WallpaperAnzeigen(shown);
        }
    }
    staBarAktuell();

    const int count = result.count();
    modMsgKesp::MsgKesp(this, Import::countMessage(count, result.keptUpperCase, result.unlistable),
                        MsgIcon::Information, MsgDefault::Ok, Import::CountTitle, 1);
    if (staBar->panelText(9).isEmpty())
        staBar->setPanelText(9, PictureGroup::NoGroup);

    // The loaded group takes in the new pictures, ticked as they are.
    const QString group = staBar->panelText(9);
    const QString groupPath = PictureGroup::fileFor(group, GruppenDatei, m_state.programFolder);
    if (Import::rewritesGroup(group, count) && groupPath.isEmpty()) {
        // A group name from a list file is never a path outside the program folder.
        modMsgKesp::MsgKesp(this, PictureGroup::notPlainNameMessage(group), MsgIcon::Exclamation, MsgDefault::Ok,
                            Import::ErrorTitle, 1, DialogColors::ErrorBackOrange, DialogColors::Text);
    } else if (Import::rewritesGroup(group, count)) {
        ListeBereit = false;
        PictureGroup::RewriteResult written;
        const QString path = groupPath;
        {
            const WaitCursor hourglass;
            QStringList ticked;
            for (int row = 1; row <= items.count(); ++row)
                if (items.isChecked(row))
                    ticked.append(items.text(row, 1));
            // The group file is replaced only while it is the one loaded or saved here.
            written = PictureGroup::rewrite(path, ticked, path == GruppenDatei ? m_groupOnDisk : FileStamp());
        }
        ListeBereit = true;
        m_groupOnDisk = written.onDisk;
        if (!written.notice.isEmpty())
            modMsgKesp::MsgKesp(this, written.notice, MsgIcon::Information, MsgDefault::Ok, Import::ErrorTitle, 1,
                                DialogColors::ErrorBackOrange, DialogColors::Text);
        if (!written.ok) {
            m_state.ImportParameterLauf = false;
            modMsgKesp::MsgKesp(this,
                                QString::number(kAccessError) + u' ' + path + QStringLiteral(": ") + written.error,
                                MsgIcon::Exclamation, MsgDefault::Ok, Import::ErrorTitle, 1,
                                DialogColors::ErrorBackOrange, DialogColors::Text);
            staBarAktuell();
            return;
        }
        GruppenDatei = path;
        staBarAktuell();
    }

    if (count > 0 && ImportParameterEditor)
        ImportParameterEingeben(count);
    m_state.ImportParameterLauf = false;
    staBarAktuell();
}

void frmWallpapers::ImportParameterEingeben(int count)
{
    modMsgKesp::MsgKesp(this, Import::parameterQuestion(count), MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Yes,
                        Import::ParameterTitle, 1);
    if (modMsgKesp::LetzteAntwort() != QStringLiteral("Ja"))
        return;
    m_state.ImportAbbruch = false;
    // The new entries, which the import left selected, in list order.
    const QList<int> rows = lvwBilder->selectedRows();
    QStringList names;
    for (int row : rows)
        names.append(lvwBilder->items().text(row, 1));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The editor saves the list; a row that moved or went is not edited blindly.
        const int row = rows[i];
        if (lvwBilder->items().text(row, 1) != names[i])
            continue;
        lvwBilder->setSelectedItem(row);
        lvwBilder->ensureVisible(row);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        WallpaperAnzeigen(row);
        m_state.ImportParameterLauf = true;
        ImportParameterEditor();
        if (m_state.ImportAbbruch) {
            staBarAktuell();
            m_state.ImportAbbruch = false;
            m_state.ImportParameterLauf = false;
            return;
        }
    }
}
