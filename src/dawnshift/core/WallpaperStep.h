#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "dawnshift/core/SizeRule.h"

class Prompts;
class SettingsStore;
class WallpaperSetter;

// Sets a picture as the desktop wallpaper under the size limits: the picture file itself,
// or a converted copy in the cache folder under a name of its own. The copy is kept while
// it is the wallpaper and removed once another picture has taken its place; nothing is
// ever written into the picture folder.
class WallpaperStep
{
public:
    // "letztes Wallpaper" tries a conversion that failed with a "JPEG error" this many more
    // times before it reports; any other conversion error sets the picture itself.
    static constexpr int LastWallpaperRetries = 3;
    static inline const QString CopyPrefix = QStringLiteral("dawnshift-wallpaper-");

    struct Outcome
    {
        SizeRule::Decision decision;
        QString copy;          // the converted copy, when one was made and kept
        QString convertError;  // why the conversion failed
        QString wallpaper;     // what was handed to the desktop; empty when nothing was set
        bool accepted = false; // the desktop took it
        bool reported = false; // "letztes Wallpaper" gave up and reported: the command ends
    };

    // Writes source as target (type, size, quality); "" on success, else why not.
    using Converter = std::function<QString(const QString &source, const QString &target, const QByteArray &format,
                                            QSize size, int quality)>;

    // cacheFolder ends in "/".
    WallpaperStep(SettingsStore &settings, WallpaperSetter &setter, Prompts &prompts, const QString &cacheFolder);

    // Sets `picture`; while `pause` is on the conversion runs but nothing is set and the
    // number is not saved. After a picture was set "BildChangeNr" is saved.
    Outcome run(const QString &picture, SizeRule::Variant variant, bool pause, int BildChangeNr);

    // Replaces the picture converter (tests).
    void setConverter(Converter converter) { m_convert = std::move(converter); }

    // The error titles of the three callers.
    static QString errorTitle(SizeRule::Variant variant);

private:
    QString newCopyPath() const;
    void removeOtherCopies(const QString &keep) const;

    SettingsStore &m_settings;
    WallpaperSetter &m_setter;
    Prompts &m_prompts;
    QString m_cacheFolder;
    Converter m_convert;
};
