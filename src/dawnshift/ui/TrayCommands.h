#pragma once
#include <QString>
#include <QStringList>

// The words a later start of Dawnshift sends to the running one ("dawnshift next"); they
// run the tray menu's commands, so Dawnshift can be steered where the desktop has no tray.
namespace TrayCommands {

inline const QString Next = QStringLiteral("next");              // "&nächstes Wallpaper"
inline const QString Pause = QStringLiteral("pause");            // "pausieren" (on and off)
inline const QString Quit = QStringLiteral("quit");              // "&Beenden"
inline const QString Reload = QStringLiteral("reload");          // "Wallpaper reload"
inline const QString Last = QStringLiteral("last");              // "letztes Wallpaper"
inline const QString Current = QStringLiteral("current");        // "aktuelles Wallpaper..."
inline const QString Interval = QStringLiteral("interval");      // "neuer &Intervall..." [seconds]
inline const QString Number = QStringLiteral("number");          // "Bild-Nr. von Raderuzado übernehmen"
inline const QString Raderuzado = QStringLiteral("raderuzado");  // "&Raderuzado"
inline const QString Exiftool = QStringLiteral("exiftool");      // "Exif &Tool"
inline const QString Folder = QStringLiteral("folder");          // "mit MS Fotos anzeigen"
inline const QString Open = QStringLiteral("open");              // "mit asso. Prog. anzeigen"
inline const QString Paint = QStringLiteral("paint");            // paint program <1..9>
inline const QString Help = QStringLiteral("help");              // "&Hilfe"

QStringList words();
// True when the first argument of a command line is one of the words (any case).
bool isCommand(const QString &firstArgument);

}  // namespace TrayCommands
