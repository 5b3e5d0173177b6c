/*
 * Builds the standby command without running it. xset is considered only on Qt's "xcb" platform;
 * when it is not found there, the search falls through to xdg-screensaver.
 */
#include "lensdeck/core/MonitorStandby.h"

namespace MonitorStandby {

QStringList command(const QString &platformName, const std::function<QString(const QString &)> &findProgram)
{
    if (platformName == QLatin1String("xcb")) {
        if (const QString xset = findProgram(QStringLiteral("xset")); !xset.isEmpty())
            return {xset, QStringLiteral("dpms"), QStringLiteral("force"), QStringLiteral("off")};
    }
    if (const QString saver = findProgram(QStringLiteral("xdg-screensaver")); !saver.isEmpty())
        return {saver, QStringLiteral("activate")};
    return {};
}

}  // namespace MonitorStandby
