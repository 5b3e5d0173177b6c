/*
 * Matches a command line's first argument against the known words, trimmed and lower-cased, so "
 * Next " counts.
 */
#include "dawnshift/ui/TrayCommands.h"

namespace TrayCommands {

QStringList words()
{
    return {Next, Pause, Quit, Reload, Last, Current, Interval, Number, Raderuzado, Exiftool, Folder, Open, Paint, Help};
}

bool isCommand(const QString &firstArgument)
{
    return words().contains(firstArgument.trimmed().toLower());
}

}  // namespace TrayCommands
