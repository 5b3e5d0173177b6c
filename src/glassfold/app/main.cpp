#include "glassfold/ui/GlassfoldApp.h"

int main(int argc, char **argv)
{
    return GlassfoldApp::run(argc, argv, GLASSFOLD_VERSION);
}
