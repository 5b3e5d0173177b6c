#include "lensdeck/ui/LensdeckApp.h"

int main(int argc, char **argv)
{
    return LensdeckApp::run(argc, argv, LENSDECK_VERSION);
}
