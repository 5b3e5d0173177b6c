/*
 * Lets a path through only when it exists on disk, folders included.
 */
#include "common/core/modBetriebsystem.h"

#include <QFileInfo>

namespace modBetriebsystem {

QString ShortPathName(const QString &Path)
{
    return !Path.isEmpty() && QFileInfo::exists(Path) ? Path : QString();
}

}  // namespace modBetriebsystem
