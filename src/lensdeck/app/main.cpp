/*
 * Runs Lensdeck through the shared program start, whose result becomes the exit code.
 */
#include "common/ui/ProgramStart.h"
#include "lensdeck/ui/LensdeckApp.h"

int main(int argc, char **argv)
{
    return ProgramStart::run(argc, argv, LensdeckApp::program(LENSDECK_VERSION));
}
