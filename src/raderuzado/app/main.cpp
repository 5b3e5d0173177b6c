/*
 * Starts Raderuzado by handing ProgramStart its program description and version.
 */
#include "common/ui/ProgramStart.h"
#include "raderuzado/ui/RaderuzadoApp.h"

int main(int argc, char **argv)
{
    return ProgramStart::run(argc, argv, RaderuzadoApp::program(RADERUZADO_VERSION));
}
