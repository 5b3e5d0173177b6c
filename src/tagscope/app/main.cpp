#include "tagscope/ui/TagscopeApp.h"

int main(int argc, char **argv)
{
    return TagscopeApp::run(argc, argv, TAGSCOPE_VERSION);
}
