#pragma once
#include <QLatin1String>
#include <QStringView>

// The one rule for a name that is joined to a folder (a list entry, a group name, a typed
// new name): not empty, not "." or "..", and no "/", "\" or NUL in it. Such a name cannot
// leave its folder once joined to it; dots inside it ("Sonne...png", "..Mond.jpg") are
// part of the name.
bool isPlainFileName(QStringView name);
bool isPlainFileName(QLatin1String name);
