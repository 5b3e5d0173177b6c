#pragma once
#include <QColor>
#include <QtGlobal>

// The suite's dialog colours. Settings and designs give colours as &H00BBGGRR numbers
// (red in the lowest byte); vbColor() turns such a number into a QColor, so every
// constant can be written as the number the dialogs were designed with.
namespace DialogColors {

constexpr QColor vbColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Like vbColor(), but a number whose top byte is 0x80 names a system colour (index in
// the low bytes, as &H8000000F is the button face) and becomes the palette's colour.
QColor fromVb(quint32 value);

inline constexpr QColor Back = vbColor(0xF4EAE3);           // dialog back colour
inline constexpr QColor Text = vbColor(0x352300);           // dialog text colour
inline constexpr QColor GradientEnd = vbColor(0xD8BF9E);    // gradient's far colour
inline constexpr QColor GradientEndLight = vbColor(0xDEC9AD);  // lighter far colour; button strip, about box
inline constexpr QColor ErrorBack = vbColor(0xC0C0FF);      // error box, light red
inline constexpr QColor ErrorBackOrange = vbColor(0xC0E0FF);  // the other error tint, light orange

}  // namespace DialogColors
