/*
 * Turns a chosen picture into the desktop wallpaper: run() measures it, lets SizeRule decide,
 * converts it into a fresh copy if needed, hands the picture or the copy to the desktop and then
 * tidies the cache folder. The order protects the wallpaper in use: older copies go only after the
 * desktop has accepted the new one, and a copy that was refused or not used because of a pause is
 * deleted at once.
 */
#include "dawnshift/core/WallpaperStep.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/modDesktop1.h"
#include "common/core/modDesktop3.h"
#include "common/core/PictureConversion.h"
#include "dawnshift/core/DawnshiftSettings.h"
#include "dawnshift/core/Prompts.h"
#include "platform/WallpaperSetter.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The JPEG quality of the reduced copy.
constexpr int CopyQuality = 80;

// A passing fault of the JPEG decoder: "letztes Wallpaper" tries again.
bool isJpegError(const QString &error)
{
    return error.contains(QStringLiteral("JPEG error"));
}

}  // namespace

// The settings, setter and prompts are held by reference and must outlive this object.
WallpaperStep::WallpaperStep(SettingsStore &settings, WallpaperSetter &setter, Prompts &prompts,
                             const QString &cacheFolder)
    : m_settings(settings), m_setter(setter), m_prompts(prompts), m_cacheFolder(cacheFolder),
      m_convert(&PictureConversion::convert)
{
}

QString WallpaperStep::errorTitle(SizeRule::Variant variant)
{
    switch (variant) {
    case SizeRule::Variant::ChangeLoop:
        return QStringLiteral("SubMain");
    case SizeRule::Variant::LastWallpaper:
        return QStringLiteral("frmTrayIcon_mnuLastWallpaper_Click");
    case SizeRule::Variant::Reload:
        return QStringLiteral("mnuWallpaperReload_Click");
    }
    return {};
}

WallpaperStep::Outcome WallpaperStep::run(const QString &picture, SizeRule::Variant variant, bool pause, int BildChangeNr)
{
    Outcome out;
    const QSize measured = modDesktop3::PictureSizeFromFile(picture);
    // A picture that cannot be measured enters as 0 x 0, which the size rule accepts; with plain
    // limits above 0 the change loop then converts it at 3840 x 2160.
    out.decision = SizeRule::decide(QSizeF(measured.isValid() ? measured : QSize(0, 0)),
                                    DawnshiftSettings::readLimits(m_settings), variant);

    QString target = picture;
    if (out.decision.convert) {
        QDir().mkpath(m_cacheFolder);
        const QString copy = newCopyPath();
        // Four attempts for "letztes Wallpaper", one for the other callers. The loop also ends
        // early on success, because an empty error text is no JPEG error.
        const int attempts = variant == SizeRule::Variant::LastWallpaper ? 1 + LastWallpaperRetries : 1;
        for (int i = 0; i < attempts; ++i) {
            out.convertError = m_convert(picture, copy, "jpeg", out.decision.size, CopyQuality);
            if (!isJpegError(out.convertError))
                break;
        }
        if (out.convertError.isEmpty()) {
            out.copy = copy;
            target = copy;
        } else if (variant == SizeRule::Variant::LastWallpaper && isJpegError(out.convertError)) {
            // All attempts ended in a JPEG error. This path returns before the desktop and the
            // saved number are touched, and `reported` tells the caller so.
            Prompts::Message m;
            m.prompt = out.convertError + kCrLf + picture + kCrLf + QStringLiteral("sb= ") + picture + kCrLf +
                       QStringLiteral("sFile1 und sFile2 ") + picture + kCrLf + copy + kCrLf + QStringLiteral("sMsg ") +
                       out.convertError + kCrLf;
            m.style = MsgIcon::Stop;
            m.title = errorTitle(variant);
            m.placed = true;
            m_prompts.message(m);
            out.reported = true;
            return out;
        } else {
            // Here `target` is still the picture itself, so after the message the run goes on and
            // sets the unconverted file.
            Prompts::Message m;
            m.prompt = QStringLiteral("Fehler!") + kCrLf + out.convertError;
            m.style = MsgIcon::Stop;
            m.title = errorTitle(variant);
            m.back = MessageColors::ErrorBack;
            m.placed = variant != SizeRule::Variant::ChangeLoop;
            m_prompts.message(m);
        }
    }

    if (pause) {
        if (!out.copy.isEmpty())
            QFile::remove(out.copy);  // never the wallpaper
        out.copy.clear();
        return out;
    }
    // Filled in before the desktop answers, so it names the file even when `accepted` turns out
    // false.
    out.wallpaper = target;
    out.accepted = modDesktop1::ActiveDesktopSetWallpaper(target, m_setter);
    if (out.accepted) {
        // When the picture itself was set, the copy is empty and every earlier copy is removed.
        removeOtherCopies(out.copy);
    } else if (!out.copy.isEmpty()) {
        QFile::remove(out.copy);  // the old wallpaper and its copy stay as they were
        out.copy.clear();
    }
    // Reached after a refusal as well, so the number moves on either way.
    DawnshiftSettings::writeNumber(m_settings, DawnshiftSettings::BildChangeNr, BildChangeNr);
    return out;
}

QString WallpaperStep::newCopyPath() const
{
    // A new name each time: desktops that see the same file name again keep the old picture.
    static int counter = 0;
    // The counter separates two copies made within the same millisecond; the time separates runs
    // of the program, in each of which the counter starts again at 1.
    return m_cacheFolder + CopyPrefix + QString::number(QDateTime::currentMSecsSinceEpoch()) + u'-' +
           QString::number(++counter) + QStringLiteral(".jpg");
}

void WallpaperStep::removeOtherCopies(const QString &keep) const
{
    QDir dir(m_cacheFolder);
    const QString kept = QFileInfo(keep).fileName();
    // The prefix filter leaves other files in the cache folder alone. An empty `keep` matches no
    // name, so nothing is spared.
    for (const QString &name : dir.entryList({CopyPrefix + u'*'}, QDir::Files)) {
        if (name != kept)
            dir.remove(name);
    }
}
