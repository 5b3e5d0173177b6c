#include "dawnshift/ui/DawnshiftApp.h"

int main(int argc, char **argv)
{
    return DawnshiftApp::run(argc, argv);
}
