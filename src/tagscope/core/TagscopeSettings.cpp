/*
 * Reads and writes settings as text and converts them to numbers, where an empty optional means
 * unreadable text.
 */
#include "tagscope/core/TagscopeSettings.h"

#include <cmath>

#include "platform/SettingsStore.h"

namespace TagscopeSettings {

QString value(const SettingsStore &store, const Key &key)
{
    return store.value(key.key(), QString::fromLatin1(key.defaultValue));
}

void setValue(SettingsStore &store, const Key &key, const QString &value)
{
    store.setValue(key.key(), value);
}

std::optional<double> toNumber(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> toWholeNumber(const QString &text)
{
    const auto v = toNumber(text);
    // Keeps the value within int before the cast, which would otherwise be undefined.
    if (!v || std::abs(*v) > 1e9)
        return std::nullopt;
    return int(std::nearbyint(*v));
}

std::optional<double> number(const SettingsStore &store, const Key &key)
{
    // Unreadable stored text gives no number; the default is not tried instead.
    return toNumber(value(store, key));
}

QString numberText(int value)
{
    return QString::number(value);
}

}  // namespace TagscopeSettings
