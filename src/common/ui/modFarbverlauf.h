#pragma once
#include <QColor>

class QWidget;

// Two-colour gradient backgrounds of the dialogs.
namespace modFarbverlauf {

// Paints target's whole client area from colour1 to colour2: mode 0 left to right,
// mode 1 top to bottom. The gradient becomes the window's background brush, so it
// stays through repaints and follows later resizes. Give system colours through
// DialogColors::fromVb().
void Farbverlauf(QWidget *target, const QColor &colour1, const QColor &colour2, int mode);

// A 0..65535 channel value as the 16-bit signed number of the same bits.
constexpr int VertexWert(int value)
{
    return value < 32768 ? value : value - 65536;
}

}  // namespace modFarbverlauf
