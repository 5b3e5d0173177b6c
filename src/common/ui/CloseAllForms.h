#pragma once

// Glassfold, Skyferry and Lensdeck end through this one procedure.
namespace modLensdeck1 {

// Closes every open window of the program once, each through its own close handler. A
// call made while it runs (from one of those handlers) returns at once.
void CloseAllForms();

}  // namespace modLensdeck1
