#include "TagscopeApp.h"

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "ExifRun.h"
#include "ProgramFolder.h"
#include "TagscopeState.h"
#include "frmExifTool.h"

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[0], &c, 1);
}

// SIGTERM, SIGINT and SIGHUP close the window as the End command does, so its settings
// are saved and its own text files removed.
void closeOnSignals(QWidget *window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char c;
        [[maybe_unused]] const auto n = ::read(g_signalPipe[1], &c, 1);
        window->close();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaction(s, &sa, nullptr);
}

}  // namespace

namespace TagscopeApp {

int run(int argc, char **argv, const char *version)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tagscope"));
    QApplication::setApplicationVersion(QString::fromLatin1(version));
    ProgramFolder::ensure();

    TagscopeState state = TagscopeState::create();
    frmExifTool window(state);
    closeOnSignals(&window);
    window.Form_Load();
    window.show();
    QApplication::processEvents();  // painted before ExifTool may run
    window.CommandAbfrage(ExifRun::pictureFromCommandLine(QApplication::arguments().mid(1)));
    if (!window.isVisible())
        return 0;  // closed while ExifTool ran, before the event loop started
    return app.exec();
}

}  // namespace TagscopeApp
