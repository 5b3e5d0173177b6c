#pragma once
#include <QLatin1String>
#include <QStringView>

// The one rule for a name that is joined to a folder (a list entry, a group name, a typed
// new name): not empty, not "." or "..", and no "/", "\" or NUL in it. Such a name cannot
// leave its folder once joined to it; dots inside it ("Sonne...png", "..Mond.jpg") are
// part of the name.
bool isPlainFileName(QStringView name);
bool isPlainFileName(QLatin1String name);

// The rule for a name that a command gives to a file (a rename, a save, a picture the
// import takes into the list): a plain file name without control characters (TAB, CR, LF
// and the others below a blank). The list files end their fields and lines at these, so
// an entry with such a name could never be found again.
bool isListableFileName(QStringView name);
