/*
 * Carries out the main window's picture commands: each handler takes plain values such as a tab,
 * an entry text or a number, leaves the decisions to helpers like WallpaperShow, StartupChanger,
 * SaveAs and FullScreen, and shows the outcome in dialogs and message boxes. Settings are read and
 * written through the shared state, which has to outlive the object because only a reference is
 * kept. The wallpaper setter and the process runner are created on first use unless others were
 * handed in before. Numbers go back to the window by reference or as a return value, so it can
 * move its own selection.
 */
#include "raderuzado/ui/WallpaperCommands.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QWidget>

#include "common/core/BoxMessage.h"
#include "common/core/PictureConversion.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "platform/ProcessRunner.h"
#include "platform/ProgramFolder.h"
#include "platform/WallpaperSetter.h"
#include "raderuzado/core/FullScreen.h"
#include "raderuzado/core/SaveAs.h"
#include "raderuzado/core/WallpaperShow.h"
#include "raderuzado/ui/frmDruckvorschau.h"
#include "raderuzado/ui/frmFotoSkalierung.h"
#include "raderuzado/ui/frmJPEGkompression.h"
#include "raderuzado/ui/frmVollbild.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WaitCursor.h"

namespace {

// The default for saveFileDialog. filterIndex counts from 1, as the file types do, while the list
// counts from 0: an incoming 2 preselects filters[1], and picking filters[0] hands back 1. On
// cancel the result is empty and filterIndex keeps its old value.
QString chooseSaveFile(QWidget *parent, const QString &title, const QString &folder, const QString &name,
                       const QStringList &filters, int &filterIndex)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(filterIndex - 1));
    // The command asks its own question before it replaces a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // indexOf gives -1 for a filter that is not in the list, so filterIndex then becomes 0, which
    // is no valid position.
    filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

// saveFileDialog gets a working default here because it is called without a check, and calling an
// empty std::function throws. showDialog may stay empty, since runDialog tests it.
WallpaperCommands::WallpaperCommands(RaderuzadoState &state, QWidget *window)
    : saveFileDialog(chooseSaveFile), m_state(state), m_window(window), m_cacheFolder(ProgramFolder::cachePath())
{
}

// Defined here and not in the header because the unique_ptr members need the complete
// WallpaperSetter and ProcessRunner types to delete their objects.
WallpaperCommands::~WallpaperCommands() = default;

WallpaperSetter &WallpaperCommands::setter()
{
    if (!m_setter) {
        // The setter is given the value m_runner has at this moment, so a runner meant for it must
        // be handed in before the first wallpaper command.
        m_ownSetter = WallpaperSetter::create(m_state.store.get(), m_runner);
        m_setter = m_ownSetter.get();
    }
    return *m_setter;
}

ProcessRunner &WallpaperCommands::runner()
{
    if (!m_runner) {
        m_ownRunner = ProcessRunner::create();
        m_runner = m_ownRunner.get();
    }
    return *m_runner;
}

QString WallpaperCommands::show(const BoxMessage &m)
{
    modMsgKesp::MsgKesp(m_window, m.prompt, m.style, m.defaultButton, m.title, m.seconds, DialogColors::vbColor(m.back),
                        DialogColors::vbColor(m.fore));
    // The answer is fetched by a separate call, so it has to be read directly after the box.
    // Callers compare it with button texts such as "Ok" or "Ja".
    return modMsgKesp::LetzteAntwort();
}

void WallpaperCommands::runDialog(QDialog &dialog)
{
    if (showDialog)
        showDialog(dialog);
    else
        dialog.exec();
}

// --- the wallpaper

void WallpaperCommands::Hintergrundbild(const ListSelection &selection, int &AktuelleBildNr)
{
    WaitCursor busy;
    WallpaperShow command(*m_state.store, setter(), m_cacheFolder);
    WallpaperShow::Request request;
    request.tab = selection.tab;
    request.pictureFolder = m_state.PfadBildOrdner;
    request.entryText = selection.entryText;
    request.entryNumber = selection.entryNumber;
    request.AktuelleBildNr = AktuelleBildNr;
    const WallpaperShow::Outcome out = command.run(request);
    // The pointer is set back before any box opens; the destructor's second release() then does
    // nothing.
    busy.release();
    if (out.error.isSet()) {
        modMsgKesp::ErrorBox(m_window, out.error.number, out.error.description, out.error.title);
        return;
    }
    for (const BoxMessage &note : out.notes)
        show(note);
    // Reached only without an error, so a failed run leaves the caller's number as it was.
    AktuelleBildNr = out.AktuelleBildNr;
}

void WallpaperCommands::cmdWallpaper_Click(bool minimiseFirst, const ListSelection &selection, int &AktuelleBildNr)
{
    if (minimiseFirst && m_window)
        m_window->showMinimized();
    Hintergrundbild(selection, AktuelleBildNr);
}

// --- the start-up changer

void WallpaperCommands::mnuAnzeigeIntervall_Click(int tab, const std::function<void()> &writePictureList)
{
    using namespace StartupChanger;
    m_interval = storedInterval(*m_state.settings, m_interval);
    const QString answer = modMsgKesp::InputKesp(m_window, intervalPrompt(), IntervalTitle, QString::number(m_interval),
                                                 DialogColors::Back, DialogColors::Text);
    const std::optional<int> interval = intervalFromAnswer(answer);
    // No usable answer ends the command before anything is stored or started.
    if (!interval)
        return;
    m_interval = *interval;
    m_state.settings->setText(IntervalKey, QString::number(m_interval));
    // Written out before Dawnshift can be started below, so the new interval is already stored by
    // then.
    m_state.store->sync();
    // Dawnshift reads the picture list when it starts.
    if (tab == 1 && writePictureList)
        writePictureList();
    // An interval of 15 starts Dawnshift; 0 starts nothing and only shows the notice.
    if (m_interval > 0) {
        if (!startDawnshift(runner(), m_state.programFolder))
            show(dawnshiftNotStarted());
    } else {
        show(intervalOffNotice());
    }
}

void WallpaperCommands::toggleOption(QAction *entry, const QString &key)
{
    // Example: a click on an unchecked, checkable entry arrives with isChecked() already true, so
    // checkedBefore is false. An entry that is not checkable yet still shows its old mark, which
    // is taken as it is.
    if (!entry)
        return;
    // A checkable entry has already changed its mark when its handler runs.
    const bool checkedBefore = entry->isCheckable() ? !entry->isChecked() : entry->isChecked();
    const bool on = StartupChanger::toggle(*m_state.settings, key, checkedBefore);
    entry->setCheckable(true);
    // The mark follows the value toggle() returned. setChecked emits toggled but not triggered, so
    // a handler connected to triggered is not entered again.
    entry->setChecked(on);
}

void WallpaperCommands::mnuBildZufaellig_Click(QAction *entry)
{
    toggleOption(entry, StartupChanger::BildZufaelligKey);
}

void WallpaperCommands::mnuMinimierenVorWallpaper_Click(QAction *entry)
{
    toggleOption(entry, StartupChanger::MinimierenVorWallpaperKey);
}

void WallpaperCommands::mnuRegisterMonatParameter_Click(QAction *entry)
{
    toggleOption(entry, StartupChanger::RegisterMonatParameterKey);
}

void WallpaperCommands::mnuVerknuepfung_Click()
{
    using namespace StartupChanger;
    // Only OK goes ahead; a box closed without an answer writes nothing.
    if (show(autostartQuestion()) != QLatin1String("Ok"))
        return;
    // Without a shell service nothing is written, and the failure message is shown.
    if (m_state.shell && createAutostart(*m_state.shell, m_state.programFolder))
        show(autostartDone());
    else
        show(autostartFailed());
}

StartupChanger::PictureNumber WallpaperCommands::mnuDawnshiftBildNr_Click(int AktuelleBildNr, int pictureListCount) const
{
    const QString key = QStringLiteral("BildChangeNr");
    // Asking contains() first keeps a missing key (nullopt) apart from one stored with an empty
    // text.
    const std::optional<QString> stored =
        m_state.store->contains(key) ? std::optional<QString>(m_state.store->value(key, QString())) : std::nullopt;
    return StartupChanger::dawnshiftNumber(stored, AktuelleBildNr, pictureListCount);
}

// --- save as and the maximum size

void WallpaperCommands::mnuBildSpeichernUnter_Click(const QString &pictureListEntry)
{
    if (pictureListEntry.isEmpty()) {
        modMsgKesp::ErrorBox(m_window, 91, QStringLiteral("Kein Bild in der Bildliste ausgewählt."), SaveAs::ErrorTitle);
        return;
    }
    // Folder and entry are joined without a separator, so the folder text has to bring its own at
    // the end.
    const QString source = m_state.PfadBildOrdner + pictureListEntry;
    int typeIndex = SaveAs::DefaultType;
    const QString chosen = saveFileDialog(m_window, SaveAs::DialogTitle,
                                          SaveAs::startFolder(*m_state.store, m_state.PfadBildOrdner), pictureListEntry,
                                          SaveAs::nameFilters(), typeIndex);
    if (chosen.isEmpty())
        return;  // cancelled: nothing to say
    // The folder is remembered as soon as a file is chosen, even if the save is declined or fails
    // later.
    m_state.store->setValue(SaveAs::FolderKey, SaveAs::chosenFolder(chosen));
    m_state.store->sync();

    const SaveAs::Type *type = SaveAs::type(typeIndex);
    if (!type)
        return;
    const QString target = SaveAs::targetName(chosen, type->extension);
    if (target.isEmpty()) {
        modMsgKesp::ErrorBox(m_window, 52, QStringLiteral("Dateiname oder -nummer falsch: ") + chosen, SaveAs::ErrorTitle);
        return;
    }
    // A type this system cannot write ends here, before any question.
    if (!PictureConversion::canWrite(type->format)) {
        show(SaveAs::conversionError(QStringLiteral("Das Bildformat %1 kann auf diesem System nicht geschrieben werden.")
                                         .arg(type->description)));
        return;
    }
    SaveAs::JpegValues jpeg = SaveAs::JpegValues::read(*m_state.store);
    // Only type 2 opens the JPEG dialog; its values replace the stored ones read above.
    if (type->index == 2) {
        frmJPEGkompression dialog(*m_state.store, m_state.programFolder, source, m_window);
        dialog.adjustSize();
        modFormUtils::PositionForm(&dialog, m_window, QStringLiteral("center"), 10);
        runDialog(dialog);
        jpeg = dialog.values();
    }
    // The test uses the final target, which is built with the type's extension and may differ from
    // the chosen name. The question appears only if that file exists, and any answer but "Ja"
    // stops the save.
    if (SaveAs::targetExists(target) && show(SaveAs::overwriteQuestion(target)) != QLatin1String("Ja"))
        return;

    const SaveAs::Conversion conversion = SaveAs::conversionFor(*type, jpeg);
    WaitCursor busy;
    const QString error = PictureConversion::convert(source, target, conversion.format, conversion.size, conversion.quality);
    busy.release();
    if (!error.isEmpty())
        show(SaveAs::conversionError(error));
}

void WallpaperCommands::mnuBildSkalierung_Click()
{
    frmFotoSkalierung dialog(*m_state.store, m_state.programFolder, m_window);
    dialog.adjustSize();
    modFormUtils::PositionForm(&dialog, m_window, QStringLiteral("center"), 10);
    runDialog(dialog);
}

void WallpaperCommands::mnuDrucken_Click(const QString &pictureListEntry)
{
    frmDruckvorschau dialog(*m_state.store, m_state.PfadBildOrdner, pictureListEntry, m_window);
    modFormUtils::PositionForm(&dialog, m_window, QStringLiteral("center"), 10);
    runDialog(dialog);
}

// --- full screen

std::optional<int> WallpaperCommands::imgBild_Click(int tab, const QStringList &entries, int selectedNumber)
{
    if (!FullScreen::hasView(tab))
        return std::nullopt;
    frmVollbild view(entries, m_state.PfadBildOrdner, tab, selectedNumber, m_window);
    runDialog(view);
    int shown = selectedNumber;
    // On a browsing tab the view may end on another entry than it began with, and that number is
    // also kept in the state. On the other tabs the selected number stands.
    if (FullScreen::browses(tab)) {
        m_state.VollbildNr = view.VollbildNr();
        shown = m_state.VollbildNr;
    }
    // With 10 entries, 1 to 10 are returned, while 0 or 11 give nothing, so the window never gets
    // a number outside its list.
    if (shown < 1 || shown > entries.size())
        return std::nullopt;
    return shown;
}

std::optional<int> WallpaperCommands::mnuVollbildanzeige_Click(int tab, const QStringList &entries, int selectedNumber)
{
    BoxMessage hint;
    hint.prompt = FullScreen::keyHint();
    hint.style = MsgIcon::Information;
    hint.title = FullScreen::HintTitle;
    hint.seconds = 1;
    show(hint);
    return imgBild_Click(tab, entries, selectedNumber);
}
