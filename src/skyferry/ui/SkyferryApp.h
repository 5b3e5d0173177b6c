#pragma once
#include "common/ui/ProgramStart.h"

// Skyferry's start: "skyferry" runs the uploader (one per user); "skyferry quit" or
// "skyferry activate" sends that command to the running one and ends.
// --interval <ms> sets the time between upload passes (default 15000). SIGTERM, SIGINT,
// SIGHUP and the end of the session end it as "quit" does.
namespace SkyferryApp {

ProgramStart::Program program();

}  // namespace SkyferryApp
