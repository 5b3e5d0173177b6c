#include "skyferry/ui/SkyferryApp.h"

int main(int argc, char **argv)
{
    return SkyferryApp::run(argc, argv);
}
