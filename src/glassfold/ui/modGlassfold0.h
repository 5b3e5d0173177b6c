#pragma once

class QWidget;

// The viewer's mouse pointer: hidden as a blank cursor on one window, shown by clearing
// it. Calls do not pile up: one ShowMouse undoes any number of HideMouse calls.
namespace modGlassfold0 {

void HideMouse(QWidget *window);
void ShowMouse(QWidget *window);

}  // namespace modGlassfold0
