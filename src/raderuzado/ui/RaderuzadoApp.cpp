#include "raderuzado/ui/RaderuzadoApp.h"

#include <QApplication>

#include "raderuzado/ui/frmWallpapers.h"
#include "raderuzado/ui/RaderuzadoState.h"

namespace RaderuzadoApp {

namespace {

int run(ProgramStart &start)
{
    RaderuzadoState state = RaderuzadoState::create(start.arguments());
    // On a screen nobody looks at, a box would only make the program wait.
    const QString platform = QGuiApplication::platformName();
    state.unattended = platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");

    frmWallpapers window(state);
    // Once it is the one Raderuzado, a quit request saves as Exit saves.
    QObject::connect(&window, &frmWallpapers::primaryStarted, &window,
                     [&start, &window] { start.endWith([&window] { window.endSession(); }); });
    QObject::connect(&window, &frmWallpapers::unloaded, &start, &ProgramStart::ended, Qt::QueuedConnection);
    // However the event loop ends, the state is saved as Exit saves it (once).
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window, [&window] { window.endSession(); });
    if (!window.Form_Load() || start.quitRequested())
        return 0;  // another Raderuzado runs, or the session ended while this one started
    window.showWindow();
    return start.exec();
}

}  // namespace

ProgramStart::Program program(const char *version)
{
    ProgramStart::Program p;
    p.title = QStringLiteral("Raderuzado");
    p.version = QString::fromLatin1(version);
    p.quitOnLastWindowClosed = false;  // the main window's unload ends the program
    p.main = run;
    return p;
}

}  // namespace RaderuzadoApp
