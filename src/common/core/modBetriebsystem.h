#pragma once
#include <QString>

namespace modBetriebsystem {

// Paths need no short form here: an existing path comes back as it is, any other as "".
QString ShortPathName(const QString &Path);

}  // namespace modBetriebsystem
