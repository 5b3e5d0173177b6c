#include "raderuzado/core/History.h"

#include "raderuzado/core/RaderuzadoSettings.h"

namespace History {

QString mnuVerlaufCopy_Click(const QStringList &entries)
{
    QString text;
    for (const QString &e : entries)
        text += e + QStringLiteral("\r\n");
    return text;
}

bool mnuVerlaufSuche_Click(RaderuzadoSettings &settings, bool ticked)
{
    const bool now = !ticked;
    settings.setFlag(QStringLiteral("VerlaufSuche"), now);
    return now;
}

bool VerlaufSuche(const RaderuzadoSettings &settings)
{
    return settings.flag(QStringLiteral("VerlaufSuche"));
}

}  // namespace History
