/*
 * Converts window geometry between pixels and the twip texts held in settings. Restoring treats
 * the four values independently, so an unreadable one costs only its own dimension.
 */
#include "glassfold/ui/WindowTwips.h"

#include <QWidget>

#include "common/ui/modFormUtils.h"
#include "platform/SettingsStore.h"

namespace {

// Settings numbers are written in the user's locale: "," or "." both read.
bool twipsValue(const SettingsStore &settings, const GlassfoldSettings::Key &key, double *twips)
{
    QString text = settings.value(key.name, key.defaultValue).trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    *twips = text.toDouble(&ok);
    return ok;
}

}  // namespace

namespace WindowTwips {

void restore(QWidget *w, const SettingsStore &settings, const Keys &keys)
{
    using namespace modFormUtils;
    double v = 0;
    if (twipsValue(settings, keys.top, &v))
        w->move(w->pos().x(), twipsToPixelsY(v, w));
    if (twipsValue(settings, keys.left, &v))
        w->move(twipsToPixelsX(v, w), w->pos().y());
    // A negative stored size is raised to 0.
    if (twipsValue(settings, keys.height, &v))
        w->resize(w->width(), qMax(0, twipsToPixelsY(v, w)));
    if (twipsValue(settings, keys.width, &v))
        w->resize(qMax(0, twipsToPixelsX(v, w)), w->height());
}

void save(const QWidget *w, SettingsStore &settings, const Keys &keys)
{
    using namespace modFormUtils;
    // pos() includes the frame, matching move() in restore. number() writes a decimal point in any
    // locale, which twipsValue accepts.
    settings.setValue(keys.top.name, QString::number(pixelsToTwipsY(w->pos().y(), w)));
    settings.setValue(keys.left.name, QString::number(pixelsToTwipsX(w->pos().x(), w)));
    settings.setValue(keys.height.name, QString::number(pixelsToTwipsY(w->height(), w)));
    settings.setValue(keys.width.name, QString::number(pixelsToTwipsX(w->width(), w)));
    settings.sync();
}

}  // namespace WindowTwips
