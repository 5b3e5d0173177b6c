/*
 * Passes the arguments and DawnshiftApp's program to the start-up code.
 */
#include "common/ui/ProgramStart.h"
#include "dawnshift/ui/DawnshiftApp.h"

int main(int argc, char **argv)
{
    return ProgramStart::run(argc, argv, DawnshiftApp::program());
}
