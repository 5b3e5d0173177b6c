/*
 * Links eight file patterns to their stored check states and gives the import its pattern text.
 * The box index ties everything together: captions, setting keys, State and Checks all use it.
 * Stored states pass through RegistryLesen and checkedOf to become Checks, from which the caption,
 * the pattern text and the stored values are made.
 */
#include "raderuzado/core/ImportExtensions.h"

#include "raderuzado/core/RaderuzadoSettings.h"

namespace ImportExtensions {

const std::array<QString, Count> &captions()
{
    // The order is part of the stored data: "*.png" at index 2 belongs to "Extensions2", so moving
    // a pattern would give it another one's saved state.
    static const std::array<QString, Count> c = {
        QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.bmp"),
        QStringLiteral("*.gif"), QStringLiteral("*.heif"), QStringLiteral("*.dng"), QStringLiteral("*.raw")};
    return c;
}

QString key(int index)
{
    return QStringLiteral("Extensions") + QString::number(index);
}

std::array<State, Count> RegistryLesen(const RaderuzadoSettings &settings)
{
    std::array<State, Count> states{};
    for (int i = 0; i < Count; ++i) {
        // A setting without a whole number counts as 0, unchecked.
        const int v = settings.whole(key(i)).value_or(0);
        states[size_t(i)] = (v == Checked || v == Greyed) ? State(v) : Unchecked;
    }
    return states;
}

Checks checkedOf(const std::array<State, Count> &states)
{
    Checks c{};
    for (int i = 0; i < Count; ++i)
        c[size_t(i)] = states[size_t(i)] == Checked;
    return c;
}

void storeChecks(RaderuzadoSettings &settings, const Checks &checked)
{
    for (int i = 0; i < Count; ++i)
        settings.setText(key(i), checked[size_t(i)] ? QStringLiteral("1") : QStringLiteral("0"));
}

QString frameCaption(const QString &pictureFolder, const Checks &checked)
{
    QStringList chosen;
    for (int i = 0; i < Count; ++i)
        if (checked[size_t(i)])
            chosen.append(captions()[size_t(i)]);
    return pictureFolder + chosen.join(u';');
}

QString joinedPatterns(const Checks &checked)
{
    QString joined;
    for (int i = 0; i < Count; ++i)
        if (checked[size_t(i)])
            joined += captions()[size_t(i)] + u';';
    // Keeps the closing ";", unlike frameCaption; Import::patterns skips the empty part after it.
    return joined;
}

}  // namespace ImportExtensions
