#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class SettingsStore;

// The main window's settings as the start-up reads them, each converted; a value that
// cannot be converted is nothing, and its target keeps what it has.
struct GlassfoldWindowSettings
{
    int WindowState = 0;  // 0 normal, 2 maximized
    QString Pfad;         // ending in "/"
    QString BMPpfad;
    QStringList Bildbearbeitung;  // 20 captions, "leer" for a free slot
    std::optional<int> Bilderanzahl;
    std::optional<int> Bilderrahmen;
    std::optional<int> Bilderrahmen3D;
    QStringList Verzeichnispfad;  // 10 captions, empty when unused
    bool FormStartFix = false;
    // The start geometry in twips: the FormFix keys while FormStartFix is on, else the
    // geometry of the last close in normal state.
    std::optional<double> height, width, top, left;
    bool FensterZentriert = true;
    QString FontName;
    std::optional<double> FontSize;
    std::optional<bool> FontBold, FontItalic, FontStrikethru, FontUnderline;
    std::optional<quint32> ForeColor;         // a colour number, red in the lowest byte
    std::optional<quint32> Hintergrundfarbe;
    std::optional<double> filBilderWidth;

    // `programFolder` is the default of "Pfad".
    static GlassfoldWindowSettings read(const SettingsStore &store, const QString &programFolder);
};

namespace GlassfoldSettings {
// A truth value as the settings may hold it ("True", "False", "-1", "0", any case).
std::optional<bool> truthValue(const QString &text);
QString truthText(bool value);
}  // namespace GlassfoldSettings
