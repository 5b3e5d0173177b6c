/*
 * Hands the arguments to ProgramStart with Skyferry's program description; its result becomes the
 * exit code.
 */
#include "common/ui/ProgramStart.h"
#include "skyferry/ui/SkyferryApp.h"

int main(int argc, char **argv)
{
    return ProgramStart::run(argc, argv, SkyferryApp::program());
}
