#pragma once
#include <QString>

class SettingsStore;

// The program font of the lists and the camera panel's labels: the notice before the
// choice and the stored name and size.
namespace ProgramFont {

inline const QString NameKey = QStringLiteral("ProgSchriftName");
inline const QString SizeKey = QStringLiteral("ProgSchriftSize");
inline const QString NoticeTitle = QStringLiteral("aktuelle Schriftart");
inline const QString ErrorTitle = QStringLiteral("frmWallpapers_mnuProgSchrift_Click");

// The size the notice and the parameter editor take while none is stored; the main
// window's lists start from the settings table's own default.
inline const QString EditorSizeText = QStringLiteral("12");

// "Schriftname: ", the stored name (or "Segoe UI"), CR LF, "Schriftgröße: ", the stored
// size text (or "12").
QString notice(const SettingsStore &store);

}  // namespace ProgramFont
