#pragma once

// Starts Glassfold: the program folder, the settings, the window, the command line.
namespace GlassfoldApp {

int run(int argc, char **argv, const char *version);

}  // namespace GlassfoldApp
