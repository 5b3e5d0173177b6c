// Preloaded into a viewer by glassfold_first_picture_probe: writes the monotonic time at
// which the program's main() is entered (milliseconds, as text) to the file descriptor
// named by GLASSFOLD_MAIN_STAMP_FD, so the probe can split the start into the part before
// main() (loading, relocation) and the part the program itself spends.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using Main = int (*)(int, char **, char **);
Main realMain = nullptr;

int stampedMain(int argc, char **argv, char **envp)
{
    if (const char *fd = std::getenv("GLASSFOLD_MAIN_STAMP_FD")) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const int out = std::atoi(fd);
        dprintf(out, "%.3f\n", double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6);
        close(out);
        unsetenv("GLASSFOLD_MAIN_STAMP_FD");
        unsetenv("LD_PRELOAD");  // programs the viewer starts are not timed
    }
    return realMain(argc, argv, envp);
}

}  // namespace

extern "C" int __libc_start_main(Main main, int argc, char **argv, void (*init)(), void (*fini)(),
                                 void (*rtldFini)(), void *stackEnd)
{
    using Start = int (*)(Main, int, char **, void (*)(), void (*)(), void (*)(), void *);
    const auto real = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "__libc_start_main"));
    realMain = main;
    return real(stampedMain, argc, argv, init, fini, rtldFini, stackEnd);
}
