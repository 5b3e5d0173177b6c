/*
 * Swaps a window's cursor for a blank one and back, ignoring null windows and, in ShowMouse, other
 * shapes.
 */
#include "glassfold/ui/modGlassfold0.h"

#include <QWidget>

namespace modGlassfold0 {

void HideMouse(QWidget *window)
{
    if (window)
        window->setCursor(Qt::BlankCursor);
}

void ShowMouse(QWidget *window)
{
    if (window && window->cursor().shape() == Qt::BlankCursor)
        window->unsetCursor();
}

}  // namespace modGlassfold0
