#include "raderuzado/core/ProgramFont.h"

#include "platform/SettingsStore.h"

namespace ProgramFont {

QString notice(const SettingsStore &store)
{
    // The notice's own defaults; they differ from what the start applies on a first run.
    return QStringLiteral("Schriftname: ") + store.value(NameKey, QStringLiteral("Segoe UI")) +
           QStringLiteral("\r\nSchriftgröße: ") + store.value(SizeKey, EditorSizeText);
}

}  // namespace ProgramFont
