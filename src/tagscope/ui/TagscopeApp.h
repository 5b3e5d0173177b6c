#pragma once

// Starts Tagscope: the program folder, the settings, the window, the command line.
namespace TagscopeApp {

int run(int argc, char **argv, const char *version);

}  // namespace TagscopeApp
