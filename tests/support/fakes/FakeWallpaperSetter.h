/*
 * Stands in for the desktop's wallpaper call. A path is recorded even when the answer is a
 * refusal, and lastError() follows the current answer, not the last call.
 */
#pragma once
#include <QStringList>

#include "platform/WallpaperSetter.h"

// Records every path; answers with `answer`.
class FakeWallpaperSetter : public WallpaperSetter
{
public:
    bool setWallpaper(const QString &path) override
    {
        paths.append(path);
        return answer;
    }
    QString backendName() const override { return QStringLiteral("fake"); }
    QString lastError() const override { return answer ? QString() : QStringLiteral("fake failure"); }

    bool answer = true;
    QStringList paths;
};
