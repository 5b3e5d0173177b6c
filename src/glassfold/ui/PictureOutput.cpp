// Save as, paste, print and the wallpaper.
#include "glassfold/ui/PictureOutput.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QFileDialog>
#include <QImageWriter>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "common/core/MsgStyle.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/FileNameRules.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/UprightPicture.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/GlassfoldStatusBars.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/StatusPanels.h"
#include "platform/AtomicSave.h"
#include "platform/PlainFileName.h"
#include "platform/SettingsStore.h"
#include "platform/WallpaperSetter.h"

using modMsgKesp::MsgKesp;
namespace C = DialogColors;

namespace {
const QString CrLf = QStringLiteral("\r\n");
// The stored descriptions carry their pattern already: "Bitmap (*.bmp)".
const QString SaveFilter = QStringLiteral("Bitmap (*.bmp);;JEPG (*.jpg);;GIF (*.gif);;PNG (*.png)");

// Returns whether the write succeeded and, on failure, fills error when the caller passes one. The
// encoder writes into the device that AtomicSave hands to the callback, so type.format picks the
// encoding and the extension in path plays no part in it here.
bool writeImage(const QString &path, const QImage &picture, const FileNameRules::SaveType &type, QString *error)
{
    const AtomicSave::Result r = AtomicSave::write(path, [&](QIODevice &device) {
        QImageWriter writer(&device, type.format);
        writer.setQuality(type.quality);
        return writer.write(picture);
    });
    // The fallback text keeps error non-empty after every failed write. The save command depends
    // on this: it ignores the returned bool and looks only at the string.
    if (!r && error)
        *error = r.error.isEmpty() ? QStringLiteral("Das Bild konnte nicht geschrieben werden.") : r.error;
    return bool(r);
}
}  // namespace

PictureOutput::PictureOutput(GlassfoldWindowParts &parts)
    : m_parts(parts)
{
    // The handlers capture this, so the object has to exist for as long as these menu actions can
    // fire.
    GlassfoldMenus &menus = *parts.menus;
    parts.connect(menus.mnuSpeichernBMP, [this] { mnuSpeichernBMP_Click(); });
    parts.connect(menus.mnuBildEinfuegen, [this] { mnuBildEinfuegen_Click(); });
    parts.connect(menus.mnuBildDrucken, [this] { mnuBildDrucken_Click(); });
    parts.connect(menus.mnuDesktopHintergrundbild, [this] { mnuDesktopHintergrundbild_Click(); });
}

// Saves one of two sources: the pasted image when m_bildEingefuegt is set, otherwise the current
// file, loaded again from disk. The menu calls it directly, and the paste command calls it after
// setting the flag.
void PictureOutput::mnuSpeichernBMP_Click()
{
    GlassfoldState &state = m_parts.state;
    std::optional<SaveChoice> choice;
    if (saveDialog) {
        choice = saveDialog(m_bildSpeicherPfad, state.AktuellerDateiname);
    } else {
        QString filter;
        // Folder and name are joined without a separator, so m_bildSpeicherPfad has to end with
        // one. The dialog's own overwrite question is off because savedAs still works on the
        // chosen name; the question further down asks about the resulting target.
        const QString file = QFileDialog::getSaveFileName(&m_parts.window, QStringLiteral("Bild speichern"),
                                                          m_bildSpeicherPfad + state.AktuellerDateiname, SaveFilter,
                                                          &filter, QFileDialog::DontConfirmOverwrite);
        // The filter index counts from 1: the GIF entry is at position 2 of the split list and
        // gives 3. A filter that is not in the list gives 0.
        if (!file.isEmpty())
            choice = SaveChoice{file, int(SaveFilter.split(QStringLiteral(";;")).indexOf(filter)) + 1};
    }
    // Cancelling also ends a pending paste. With the flag left set, the next save would write the
    // old clipboard image instead of the current file.
    if (!choice || choice->file.isEmpty()) {
        m_bildEingefuegt = false;
        return;
    }
    m_parts.window.setCursor(Qt::WaitCursor);
    m_parts.settings.setValue(GlassfoldSettings::BMPpfad.name, m_bildSpeicherPfad);
    QImage picture = m_pastedPicture;
    if (!m_bildEingefuegt) {
        QString errText;
        picture = UprightPicture::load(state.AktuellerPfad + state.AktuellerDateiname, errText);
    }
    // The local copy already holds the image, so flag and member can be reset here, ahead of the
    // overwrite question. Whatever the answer, the next save starts from the file on disk.
    m_bildEingefuegt = false;
    m_pastedPicture = QImage();
    const QString target = FileNameRules::savedAs(choice->file, choice->filterIndex);
    m_parts.window.unsetCursor();
    if (FileNameRules::taken(target)
        && MsgKesp(&m_parts.window, QStringLiteral("Soll die vorhandene Datei überschrieben werden?") + CrLf + CrLf + target,
                   MsgButtons::YesNo | MsgIcon::Question, MsgDefault::No, QStringLiteral("Sicherheitsabfrage"), 1,
                   C::Back, C::Text)
               != QLatin1String("Ja"))
        return;
    QString error;
    if (picture.isNull())
        error = QStringLiteral("Das Bild konnte nicht geladen werden.");
    else
        writeImage(target, picture, FileNameRules::saveType(choice->filterIndex), &error);
    if (!error.isEmpty())
        MsgKesp(&m_parts.window, QStringLiteral("Fehler!") + CrLf + error, MsgButtons::Ok | MsgIcon::Stop, MsgDefault::Ok,
                QStringLiteral("Titel"), 1, C::ErrorBack, C::Text);
}

// Puts the clipboard image under a placeholder name, shows it in the current cell and passes it on
// to the save command.
void PictureOutput::mnuBildEinfuegen_Click()
{
    GlassfoldState &state = m_parts.state;
    const QImage picture = QGuiApplication::clipboard()->image();
    if (picture.isNull()) {
        MsgKesp(&m_parts.window, QStringLiteral("Die Zwischenablage enthält kein Bild."), MsgButtons::Ok | MsgIcon::Information,
                MsgDefault::Ok, QStringLiteral("Glassfold_BildEinfuegen_Click"), 1, C::ErrorBackOrange, C::Text);
        return;
    }
    const int n = m_parts.pages->AktuellerBildIndex();
    // With index 4 the name is "noname 4". It becomes the current file name, which the save dialog
    // then proposes.
    const QString name = QStringLiteral("noname %1").arg(n);
    state.AktuellerDateiname = name;
    m_parts.status->staBar->setPanelText(1, name + QStringLiteral("  "));
    // Only the thumbnail cells 0 to 215 take the preview. Index 217, which PicturePages uses for
    // the single picture, is left alone.
    if (n >= 0 && n < 216) {
        m_parts.pages->cell(n)->setToolTip(name);
        m_parts.pages->cell(n)->setPixmap(QPixmap::fromImage(picture));
    }
    // Image and flag must both be set before the call, since the save command reads them to choose
    // its source.
    m_pastedPicture = picture;
    m_bildEingefuegt = true;
    mnuSpeichernBMP_Click();
    // Runs after a cancelled save too. With a folder open, the refresh then resets the cells,
    // which removes the placeholder's tooltip and preview.
    m_parts.folders->rereadLists();
    if (m_parts.ordnerGeoeffnet)
        m_parts.pages->mnuAktualisieren_Click();
}

void PictureOutput::mnuBildDrucken_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    if (printerDialog) {
        if (!printerDialog(printer))
            return;
    } else {
        QPrintDialog dialog(&printer, &m_parts.window);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    m_parts.window.setCursor(Qt::WaitCursor);
    QString errText;
    const QImage picture = UprightPicture::load(m_parts.pages->currentPicturePath(), errText);
    QPainter painter;
    // A picture that failed to load stops the test before begin, so no print job is started for
    // it.
    if (picture.isNull() || !painter.begin(&printer)) {
        m_parts.window.unsetCursor();
        modMsgKesp::ErrorBox(&m_parts.window, 482, QStringLiteral("Das Bild konnte nicht gedruckt werden."),
                             QStringLiteral("Glassfold_BildDrucken_Click"));
        return;
    }
    // 1000 twips from the printable area's corner, fitted inside what is left of it.
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    // A twip is 1/1440 inch. At 600 dpi the margin is 600 * 1000 / 1440, about 417 device pixels,
    // and it is taken off on both sides.
    const double margin = printer.resolution() * 1000.0 / 1440.0;
    const QSizeF room(area.width() - 2 * margin, area.height() - 2 * margin);
    // The natural size counts 96 picture pixels to the inch. At 600 dpi, 960 x 480 pixels become
    // 6000 x 3000 device pixels. In a room of 4000 x 6000 that is scaled down to 4000 x 2000; a
    // picture that already fits is never enlarged.
    const QSizeF own(picture.width() * printer.resolution() / 96.0, picture.height() * printer.resolution() / 96.0);
    const QSizeF shown = own.width() <= room.width() && own.height() <= room.height()
                             ? own
                             : own.scaled(room, Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(margin, margin), shown), picture);
    painter.end();
    m_parts.window.unsetCursor();
}

void PictureOutput::mnuDesktopHintergrundbild_Click()
{
    GlassfoldState &state = m_parts.state;
    const QString current = state.AktuellerDateiname;
    // Only OK goes on: Exit, Escape and closing the box all mean no.
    if (MsgKesp(&m_parts.window,
                QStringLiteral("Das Bild ") + current
                    + QStringLiteral(" wird zuerst ins Bitmap-Format (bmp) umgewandelt und im Zwischenspeicher abgelegt.")
                    + CrLf + QStringLiteral("Danach wird das Bild als Desktop-Hintergrundbild angezeigt."),
                MsgButtons::OkExit | MsgIcon::None, MsgDefault::Ok, QStringLiteral("velmora"), 1, C::Back, C::Text)
        != QLatin1String("Ok"))
        return;
    m_parts.window.setCursor(Qt::WaitCursor);
    QString errText;
    const QImage picture = UprightPicture::load(state.AktuellerPfad + current, errText);
    // The copy lives in the suite's cache, never in a system folder nor over a picture.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                           + QStringLiteral("/raderuzado-suite/glassfold/");
    const QString target = folder + FileNameRules::bitmapName(current);
    QString error;
    // The order matters: each step runs only if those before it succeeded. The name is checked
    // before anything is written, and the folder exists before writeImage needs it. Type 1 is the
    // bitmap entry, by the same count from 1 as in the save dialog.
    bool ok = !picture.isNull() && isPlainFileName(current) && QDir().mkpath(folder)
              && writeImage(target, picture, FileNameRules::saveType(1), &error);
    // own keeps a setter created here alive until the function returns. One supplied through
    // wallpaperSetter is only borrowed and is not deleted here.
    std::unique_ptr<WallpaperSetter> own;
    WallpaperSetter *setter = wallpaperSetter;
    if (ok && !setter) {
        own = WallpaperSetter::create(&m_parts.settings);
        setter = own.get();
    }
    if (ok && !setter->setWallpaper(target)) {
        ok = false;
        error = setter->lastError();
    }
    m_parts.window.unsetCursor();
    if (!ok)
        modMsgKesp::ErrorBox(&m_parts.window, 75, error.isEmpty() ? QStringLiteral("Das Bild konnte nicht geladen werden.") : error,
                             QStringLiteral("Glassfold_DesktopHintergrundbild_Click"));
}
