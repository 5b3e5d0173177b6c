#pragma once
#include <QRect>
#include <memory>
#include <optional>

class OuterPlacement;
struct GlassfoldWindowParts;
struct GlassfoldWindowSettings;

// Where the main window stands: its stored place applied once the window manager's frame
// is known, the fixed start size, the centring of the single picture and the place saved
// at the end.
class GlassfoldPlacement
{
public:
    explicit GlassfoldPlacement(GlassfoldWindowParts &parts);
    ~GlassfoldPlacement();

    void mnuFormStartFix_Click();
    void mnuFensterZentrieren_Click();

    // The window's outer rectangle as it is saved (pixels).
    QRect outerGeometry() const;
    // The place in twips; a missing value leaves that edge as it is.
    void applyTwips(std::optional<double> left, std::optional<double> top, std::optional<double> width,
                    std::optional<double> height);
    // The window state and place of the settings read at the start.
    void read(const GlassfoldWindowSettings &s);
    // The window state and place as the end saves them; minimized saves nothing.
    void save();

private:
    GlassfoldWindowParts &m_parts;
    std::unique_ptr<OuterPlacement> m_placement;
};
