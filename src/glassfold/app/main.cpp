/*
 * Runs GlassfoldApp's program through ProgramStart::run, whose result becomes the exit code.
 */
#include "common/ui/ProgramStart.h"
#include "glassfold/ui/GlassfoldApp.h"

int main(int argc, char **argv)
{
    return ProgramStart::run(argc, argv, GlassfoldApp::program(GLASSFOLD_VERSION));
}
