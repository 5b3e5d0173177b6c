#pragma once
#include <QString>

class Shell;

namespace FileManager {

// Shows the file selected in the desktop's file manager (the freedesktop FileManager1
// service); without that service, opens its folder. No shell, no command text.
bool showItem(const QString &path, Shell &shell);

}  // namespace FileManager
