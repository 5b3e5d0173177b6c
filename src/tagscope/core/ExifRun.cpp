/*
 * Plans an ExifTool run and judges its end, without starting anything itself. The caller gets a
 * Plan from plan(), runs it, and gives the same Plan back to succeeded(), since its visible flag
 * decides how the result is read.
 */
#include "tagscope/core/ExifRun.h"

#include <QStandardPaths>

#include "common/core/ExifToolText.h"

namespace ExifRun {

QString pictureFromCommandLine(const QStringList &arguments)
{
    QString path = arguments.join(u' ');
    path.remove(u'"');
    return path;
}

QString findTerminal()
{
    // Without an X11 or Wayland display a terminal could not open, so an installed one is not even
    // looked for.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString();
    // Both take "-e program args..." as one argument list.
    for (const char *name : {"x-terminal-emulator", "xterm"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

Plan plan(const QString &exiftool, const QString &terminal, const QString &picturePath,
          const QString &language, bool show, const QString &target, const QString &report)
{
    Plan p;
    p.report = report;
    p.visible = show && !terminal.isEmpty();
    // Takes p.visible, not show: without a terminal the arguments must be those of a hidden run.
    const QStringList args = ExifToolText::arguments(language, picturePath, p.visible, target);
    if (p.visible) {
        p.program = terminal;
        // "-e" comes first because the terminal takes all that follows it as the command.
        p.arguments = QStringList{QStringLiteral("-e"), exiftool} + args;
        p.timeoutMs = VisibleTimeoutMs;
    } else {
        p.program = exiftool;
        p.arguments = args;
        p.timeoutMs = HiddenTimeoutMs;
    }
    return p;
}

bool succeeded(const Plan &plan, const ProcessResult &result)
{
    return plan.visible ? result.finished() : result.succeeded();
}

}  // namespace ExifRun
