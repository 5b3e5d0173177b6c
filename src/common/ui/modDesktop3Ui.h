#pragma once
#include <QString>

// The window-level procedures of modDesktop3.
namespace modDesktop3 {

// Closes every top-level window of the program, one after the other. A call made while
// it runs (from a window's close handler) returns at once.
void UnloadAllForms();
// True while UnloadAllForms is closing the windows.
bool UnloadingAllForms();

// Types Keys (the key language of SendKeysParse) into this program's focus widget, or its
// active window when no widget has the focus. The keys are delivered from the event loop
// after the caller returns, each to the widget that has the focus at that moment, as
// typed keys would be. Nothing reaches other programs.
void SendKeysEx(const QString &Keys);

}  // namespace modDesktop3
