/*
 * Reads the main window's start-up values out of the settings store and converts each one on its
 * own, so an unreadable entry costs only itself. Numeric values start as text: number() parses it,
 * and whole() and colour() check the range before they narrow the result. A failed conversion
 * becomes an empty optional instead of an error, while WindowState and the plain bool fields fall
 * back to a fixed value. The order matters in one place: Pfad is read before BMPpfad, which takes
 * it as its default.
 */
#include "glassfold/core/GlassfoldWindowSettings.h"

#include <cmath>

#include "common/core/NumberText.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "platform/SettingsStore.h"

namespace G = GlassfoldSettings;
using GlassfoldSettings::Key;

namespace {

QString text(const SettingsStore &store, const Key &key)
{
    return store.value(key.name, key.defaultValue);
}

std::optional<double> number(const SettingsStore &store, const Key &key)
{
    return NumberText::parseLenient(text(store, key));
}

std::optional<int> whole(const SettingsStore &store, const Key &key)
{
    const auto v = number(store, key);
    // The bound lies inside the range of int, about 2147 million either way, so 2500000000 yields
    // nothing rather than a number int cannot hold.
    if (!v || std::abs(*v) > 2e9)
        return std::nullopt;
    return NumberText::whole(*v);
}

std::optional<quint32> colour(const SettingsStore &store, const Key &key)
{
    const auto v = number(store, key);
    // Checked before the value becomes unsigned, where -1 would turn into a huge number. 16777215
    // is the largest colour accepted.
    if (!v || *v < 0 || *v > 0xFFFFFF)
        return std::nullopt;
    return quint32(NumberText::whole(*v));
}

}  // namespace

namespace GlassfoldSettings {

std::optional<bool> truthValue(const QString &text)
{
    // The whole trimmed word has to match, so " TRUE " is true but "2" is nothing, which a caller
    // can tell apart from false.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("wahr") || t == QLatin1String("-1") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("falsch") || t == QLatin1String("0"))
        return false;
    return std::nullopt;
}

QString truthText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace GlassfoldSettings

GlassfoldWindowSettings GlassfoldWindowSettings::read(const SettingsStore &store, const QString &programFolder)
{
    GlassfoldWindowSettings s;
    // Every state but 2 opens as normal, unreadable text included.
    s.WindowState = whole(store, G::WindowState).value_or(0) == 2 ? 2 : 0;
    s.Pfad = store.value(G::Pfad.name, programFolder);
    s.BMPpfad = store.value(G::BMPpfad.name, s.Pfad);
    // Slots count from 1 in the store and from 0 in the list, so slot 5 lands at index 4.
    for (int n = 1; n <= G::PaintProgramCount; ++n)
        s.Bildbearbeitung.append(store.value(G::numbered(G::Bildbearbeitung, n), G::Bildbearbeitung.defaultValue));
    s.Bilderanzahl = whole(store, G::Bilderanzahl);
    s.Bilderrahmen = whole(store, G::Bilderrahmen);
    s.Bilderrahmen3D = whole(store, G::Bilderrahmen3D);
    for (int n = 0; n < G::RememberedFolderCount; ++n)
        s.Verzeichnispfad.append(store.value(G::numbered(G::Verzeichnispfad, n)));
    // Stricter than truthValue(): "1", "-1" and "wahr" leave the fixed geometry off.
    s.FormStartFix = text(store, G::FormStartFix).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    if (s.FormStartFix) {
        s.height = number(store, G::FormFixHeight);
        s.width = number(store, G::FormFixWidth);
        s.top = number(store, G::FormFixTop);
        s.left = number(store, G::FormFixLeft);
    } else {
        s.height = number(store, G::GlassfoldFormHeight);
        s.width = number(store, G::GlassfoldFormWidth);
        s.top = number(store, G::GlassfoldFormTop);
        s.left = number(store, G::GlassfoldFormLeft);
    }
    s.FensterZentriert = text(store, G::FensterZentriert) == QLatin1String("1");
    s.FontName = text(store, G::FontName);
    s.FontSize = number(store, G::FontSize);
    s.FontBold = G::truthValue(text(store, G::FontBold));
    s.FontItalic = G::truthValue(text(store, G::FontItalic));
    s.FontStrikethru = G::truthValue(text(store, G::FontStrikethru));
    s.FontUnderline = G::truthValue(text(store, G::FontUnderline));
    s.ForeColor = colour(store, G::ForeColor);
    s.Hintergrundfarbe = colour(store, G::Hintergrundfarbe);
    s.filBilderWidth = number(store, G::FilBilderWidth);
    return s;
}
