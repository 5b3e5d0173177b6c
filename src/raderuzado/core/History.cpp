/*
 * Turns history entries into clipboard text and reads and writes the VerlaufSuche flag, whose key
 * must be the same in both functions.
 */
#include "raderuzado/core/History.h"

#include "raderuzado/core/RaderuzadoSettings.h"

namespace History {

QString clipboardText(const QStringList &entries)
{
    QString text;
    for (const QString &e : entries)
        text += e + QStringLiteral("\r\n");
    return text;
}

bool toggleVerlaufSuche(RaderuzadoSettings &settings, bool ticked)
{
    // `ticked` is the state before the click.
    const bool now = !ticked;
    settings.setFlag(QStringLiteral("VerlaufSuche"), now);
    return now;
}

bool VerlaufSuche(const RaderuzadoSettings &settings)
{
    return settings.flag(QStringLiteral("VerlaufSuche"));
}

}  // namespace History
