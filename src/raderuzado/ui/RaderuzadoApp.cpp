#include "platform/PictureAllocation.h"
#include "raderuzado/ui/RaderuzadoApp.h"

#include <QApplication>
#include <cstdio>

#include "platform/ProgramFolder.h"
#include "platform/QtTexts.h"
#include "platform/SessionEnd.h"
#include "raderuzado/ui/frmWallpapers.h"
#include "raderuzado/ui/RaderuzadoState.h"

namespace RaderuzadoApp {

int run(int argc, char **argv, const char *version)
{
    QApplication app(argc, argv);
    PictureAllocation::apply();
    QtTexts::installGerman();
    QApplication::setApplicationName(QStringLiteral("Raderuzado"));
    QApplication::setApplicationVersion(QString::fromLatin1(version));
    QApplication::setQuitOnLastWindowClosed(false);  // the main window's unload ends the program

    for (const QString &file : ProgramFolder::ensure())
        std::fprintf(stderr, "Raderuzado: %s could not be copied to the program folder.\n", qPrintable(file));

    RaderuzadoState state = RaderuzadoState::create(QApplication::arguments().mid(1));
    // On a screen nobody looks at, a box would only make the program wait.
    const QString platform = QGuiApplication::platformName();
    state.unattended = platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");

    frmWallpapers window(state);
    QObject::connect(&window, &frmWallpapers::primaryStarted, &window,
                     [&window] { SessionEnd::install(&window, [&window] { window.endSession(); }); });
    QObject::connect(&window, &frmWallpapers::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // However the event loop ends, the state is saved as Exit saves it (once).
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] { window.endSession(); });
    if (!window.Form_Load())
        return 0;  // another Raderuzado runs, or the session ended while this one started
    window.showWindow();
    return app.exec();
}

}  // namespace RaderuzadoApp
