#include "raderuzado/ui/RaderuzadoApp.h"

int main(int argc, char **argv)
{
    return RaderuzadoApp::run(argc, argv, RADERUZADO_VERSION);
}
