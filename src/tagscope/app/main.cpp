/*
 * Passes the command line and Tagscope's program description to the shared start-up, whose result
 * becomes the exit code.
 */
#include "common/ui/ProgramStart.h"
#include "tagscope/ui/TagscopeApp.h"

int main(int argc, char **argv)
{
    return ProgramStart::run(argc, argv, TagscopeApp::program(TAGSCOPE_VERSION));
}
