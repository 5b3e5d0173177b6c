#pragma once
#include <QColor>
#include <QFont>
#include <functional>
#include <optional>

class QLabel;
struct GlassfoldWindowParts;
struct GlassfoldWindowSettings;

// The display options: the background colour, the list's font and text colour, the
// thumbnails' frames and "all pictures the same size", each kept in the settings.
class DisplayOptions
{
public:
    explicit DisplayOptions(GlassfoldWindowParts &parts);

    void mnuHintergrundFarbe_Click();
    void mnuSchrift_Click();
    void mnuBildRahmen_Click();
    void mnuBildRahmen3d_Click();
    void mnuAlleBilderGleichGross_Click();

    int RahmenStil() const { return m_rahmenStil; }
    int Rahmen3D() const { return m_rahmen3D; }

    // The options of the settings read at the start: the frames, then the list's font and
    // the colours.
    void read(const GlassfoldWindowSettings &s);
    void readLook(const GlassfoldWindowSettings &s);
    // A thumbnail's frame: none (0) or the frame the options choose.
    void setBorder(QLabel *image, int style) const;
    void setBackground(const QColor &colour);
    void setListColour(const QColor &colour);
    // Icons show on black without frames.
    void setIconMode();

    // Test seams of the colour and font dialogs; nothing means cancelled.
    struct FontChoice
    {
        QFont font;
        QColor color;
    };
    std::function<std::optional<QColor>()> colorDialog;
    std::function<std::optional<FontChoice>(const FontChoice &start)> fontDialog;

private:
    GlassfoldWindowParts &m_parts;
    int m_rahmenStil = 1;
    int m_rahmen3D = 1;
    QColor m_listFore;
};
