/*
 * Turns the selected list entry into the desktop wallpaper and reports the result as data, without
 * showing a box itself. A request is checked first, then measured and copied when size limits are
 * set, then handed to the desktop. Errors that stop the command return early in the error field,
 * while milder trouble is collected as notes. Old copies are cleared only after the desktop has
 * accepted the new picture.
 */
#include "raderuzado/core/WallpaperShow.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/SettingsStore.h"
#include "platform/WallpaperSetter.h"
#include "raderuzado/core/PictureDisplay.h"
#include "raderuzado/core/WallpaperCopy.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The size from the picture's header, for every type the reader knows (by content).
QSize measure(const QString &path, QString *why)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // The size is taken as stored, without turning it by an orientation noted in the metadata.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        *why = reader.errorString();
    return size;
}

}  // namespace

WallpaperShow::WallpaperShow(const SettingsStore &settings, WallpaperSetter &setter, const QString &cacheFolder)
    : m_settings(settings), m_setter(setter), m_cacheFolder(cacheFolder)
{
    // WallpaperCopy joins folder and file name without a separator, so the slash must be there. An
    // empty folder stays empty, which the clean-up in run tests for.
    if (!m_cacheFolder.isEmpty() && !m_cacheFolder.endsWith(u'/'))
        m_cacheFolder += u'/';
}

bool WallpaperShow::hasPictures(int tab)
{
    return tab == 1 || tab == 2 || tab == 3 || tab == 5;
}

WallpaperShow::Outcome WallpaperShow::run(const Request &request)
{
    Outcome out;
    // Set before the first return, so a command that stops early hands back the old number.
    out.AktuelleBildNr = request.AktuelleBildNr;
    if (!hasPictures(request.tab))
        return out;
    out.ran = true;
    if (request.entryText.isEmpty() || request.entryNumber < 1) {
        out.error = {91, QStringLiteral("Kein Bild in der Liste ausgewählt."), WallpaperSize::ErrorTitle};
        return out;
    }
    out.picture = request.pictureFolder + request.entryText;
    if (!PictureDisplay::pictureFileExists(out.picture)) {
        out.error = {53, QStringLiteral("Datei nicht gefunden: ") + out.picture, WallpaperSize::ErrorTitle};
        return out;
    }

    const WallpaperSize::Limits limits = WallpaperSize::Limits::read(m_settings);
    QString copy;
    out.wallpaper = out.picture;
    if (!limits.none()) {
        QString why;
        const QSize size = measure(out.picture, &why);
        // An invalid size is empty too, so a file the reader cannot measure ends here.
        if (size.isEmpty()) {
            out.error = {481, QStringLiteral("Ungültiges Bild: ") + out.picture + (why.isEmpty() ? QString() : QStringLiteral(" (") + why + u')'),
                         WallpaperSize::ErrorTitle};
            return out;
        }
        // With at least one limit filled in, decide gives a copy size or an error, never the file
        // itself, so the size used below is set.
        out.decision = WallpaperSize::decide(size, limits);
        if (out.decision.kind == WallpaperSize::Decision::Error) {
            out.error = out.decision.error;
            return out;
        }
        QString convertError;
        copy = WallpaperCopy::write(out.picture, out.decision.size, m_cacheFolder, &convertError);
        if (copy.isEmpty()) {
            // The picture itself is set instead of a copy that is not there.
            BoxMessage m;
            m.prompt = QStringLiteral("Fehler!") + kCrLf + convertError;
            m.style = MsgIcon::Stop;
            m.title = QStringLiteral("Titel");
            m.seconds = 1;
            m.back = 0xC0C0FF;
            out.notes.append(m);
        } else {
            out.wallpaper = copy;
        }
    }

    out.accepted = m_setter.setWallpaper(out.wallpaper);
    if (!out.accepted) {
        // The desktop keeps its wallpaper, and so the copy it shows stays.
        if (!copy.isEmpty())
            QFile::remove(copy);
        BoxMessage m;
        m.prompt = QStringLiteral("Das Wallpaper konnte nicht gesetzt werden:") + kCrLf + kCrLf + out.wallpaper + kCrLf
                   + kCrLf + m_setter.lastError();
        m.style = MsgIcon::Exclamation;
        m.title = QStringLiteral("Wallpaper");
        m.seconds = 1;
        m.back = 0xC0E0FF;
        out.notes.append(m);
        return out;
    }
    // Earlier copies go only now, because until the desktop accepts the new picture it may still
    // show one of them. When the picture itself was set, copy is empty and all of them are
    // removed.
    if (!m_cacheFolder.isEmpty())
        WallpaperCopy::removeOthers(m_cacheFolder, copy);
    // The entry number counts within its own tab's list, so it becomes the current number only on
    // the picture list.
    if (request.tab == 1)
        out.AktuelleBildNr = request.entryNumber;
    return out;
}
