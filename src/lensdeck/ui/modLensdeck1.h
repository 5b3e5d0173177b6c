#pragma once
#include <QString>

// Lensdeck's helpers around its dialogs.
namespace modLensdeck1 {

// The folder chooser for Lensdeck's folders, opened in startFolder. The chosen folder
// comes back ending with "/"; a cancelled chooser gives "" (the root "/" is a folder one
// can choose, so it cannot mean Cancel).
QString ChooseFolder(const QString &title, const QString &startFolder = QString());

}  // namespace modLensdeck1
