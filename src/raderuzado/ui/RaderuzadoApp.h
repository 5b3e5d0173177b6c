#pragma once

// Raderuzado's start: the program folder, the state, the main window and its event loop.
// Any text on the command line is a search text.
namespace RaderuzadoApp {

int run(int argc, char **argv, const char *version);

}  // namespace RaderuzadoApp
