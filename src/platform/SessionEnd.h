#pragma once
#include <functional>

class QObject;

// The end of the session reaches the program as SIGTERM, SIGINT or SIGHUP, or as the
// session manager's request to save (log-out). Each calls `save` once, on the window
// thread: a signal handler only writes a byte to a pipe that the event loop watches.
namespace SessionEnd {

// Takes the signals from now on, before any application object exists; what arrives is
// kept until install() says what to do with it. Signals a parent left blocked are let in.
void catchSignals();
// Installs the handlers; `context` owns the watcher. Calling it again replaces `save`.
void install(QObject *context, std::function<void()> save);

}  // namespace SessionEnd
