/*
 * Turns termination signals and the desktop's log-out request into a call of one stored save
 * function. The handler writes into g_pipe[0]; a notifier on g_pipe[1] reads the byte in the event
 * loop and runs the function. A byte written between catchSignals() and install() waits in the
 * socket buffer, so an early signal is not lost.
 */
#include "platform/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
std::function<void()> g_save;
QPointer<QSocketNotifier> g_notifier;

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_pipe[0], &c, 1);
}

void runSave()
{
    if (g_save)
        g_save();
}

}  // namespace

namespace SessionEnd {

void catchSignals()
{
    if (g_pipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    ::fcntl(g_pipe[0], F_SETFL, O_NONBLOCK);  // a signal handler must never block
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // Lets interrupted calls such as read() resume instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    sigset_t ours;
    sigemptyset(&ours);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(s, &sa, nullptr);
        sigaddset(&ours, s);
    }
    ::pthread_sigmask(SIG_UNBLOCK, &ours, nullptr);
}

void install(QObject *context, std::function<void()> save)
{
    g_save = std::move(save);
    // While the notifier lives, its connections stay and only g_save changes. The QPointer becomes
    // null when the context deletes the notifier.
    if (g_notifier)
        return;
    catchSignals();
    if (g_pipe[1] < 0)
        return;
    g_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, context);
    QObject::connect(g_notifier, &QSocketNotifier::activated, context, [] {
        char c;
        [[maybe_unused]] const auto n = ::read(g_pipe[1], &c, 1);
        runSave();
    });

    // Log-out: the session manager asks the program to save before it ends it.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::commitDataRequest, context, [](QSessionManager &) { runSave(); },
                         Qt::DirectConnection);
}

}  // namespace SessionEnd
