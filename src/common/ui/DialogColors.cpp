#include "common/ui/DialogColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace DialogColors {

QColor fromVb(quint32 value)
{
    if ((value & 0xFF000000u) != 0x80000000u)
        return vbColor(value);
    // The Windows system colour indices, as near as the palette has them.
    static constexpr QPalette::ColorRole roles[] = {
        QPalette::Button,           // 0 scroll bars
        QPalette::Window,           // 1 desktop
        QPalette::Highlight,        // 2 active caption
        QPalette::Mid,              // 3 inactive caption
        QPalette::Window,           // 4 menu
        QPalette::Base,             // 5 window
        QPalette::Shadow,           // 6 window frame
        QPalette::WindowText,       // 7 menu text
        QPalette::Text,             // 8 window text
        QPalette::HighlightedText,  // 9 caption text
        QPalette::Window,           // 10 active border
        QPalette::Window,           // 11 inactive border
        QPalette::Dark,             // 12 application workspace
        QPalette::Highlight,        // 13 highlight
        QPalette::HighlightedText,  // 14 highlight text
        QPalette::Button,           // 15 button face
        QPalette::Dark,             // 16 button shadow
        QPalette::PlaceholderText,  // 17 grey text
        QPalette::ButtonText,       // 18 button text
        QPalette::WindowText,       // 19 inactive caption text
        QPalette::Light,            // 20 button highlight
        QPalette::Shadow,           // 21 3D dark shadow
        QPalette::Midlight,         // 22 3D light
        QPalette::ToolTipText,      // 23 info text
        QPalette::ToolTipBase,      // 24 info background
    };
    const quint32 index = value & 0x00FFFFFFu;
    if (index >= std::size(roles))
        return vbColor(0);
    return QGuiApplication::palette().color(QPalette::Active, roles[index]);
}

}  // namespace DialogColors
