/*
 * Creates shortcuts, finds associated programs and opens help pages, leaving the desktop's part to
 * the Shell passed in. ShowHelp goes through HelpPagePath, which returns only files that exist, so
 * an empty path means there is nothing to open.
 */
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "common/core/modDesktop3.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

namespace modDesktop3 {

bool CreateShortcut(const QString &Target, const QString &LinkFile, const QString &Arguments,
                    const QString &Description, const QString &WorkingDirectory, const QString &HotKey,
                    Shell &shell)
{
    Q_UNUSED(HotKey);
    if (Target.isEmpty() || LinkFile.isEmpty())
        return false;
    ShortcutSpec entry;
    entry.target = Target;
    // Splits at spaces but keeps double-quoted parts whole: -a "my file" becomes two arguments.
    entry.arguments = QProcess::splitCommand(Arguments);
    entry.description = Description;
    entry.workingDirectory = WorkingDirectory;
    return shell.createShortcut(LinkFile, entry);
}

QString GetAssociatedProgram(const QString &FileName, Shell &shell)
{
    const QString program = shell.associatedProgram(FileName);
    // An answer that is just the file itself counts as no associated program.
    if (program.compare(FileName, Qt::CaseInsensitive) == 0)
        return QString();
    return program;
}

QString HelpPagePath(const QString &Program, const QString &Topic)
{
    if (Program.isEmpty())
        return QString();
    // The program folder's path is joined without a separator, so it must end with one. The help
    // folder's name has to be in lower case where file names are case-sensitive.
    const QString folder = ProgramFolder::path() + QStringLiteral("help/") + Program.toLower() + u'/';
    // A topic names a page of this folder, never a path elsewhere.
    QString page = QFileInfo(Topic.trimmed()).fileName();
    if (!page.isEmpty() && !page.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        && !page.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
        page += QStringLiteral(".html");
    // An empty topic or a missing page falls through to the start page.
    if (!page.isEmpty() && QFileInfo(folder + page).isFile())
        return folder + page;
    const QString start = folder + QStringLiteral("index.html");
    return QFileInfo(start).isFile() ? start : QString();
}

bool ShowHelp(const QString &Topic, Shell &shell, const QString &Program)
{
    const QString program = Program.isEmpty() ? QCoreApplication::applicationName() : Program;
    const QString page = HelpPagePath(program, Topic);
    return !page.isEmpty() && shell.openDocument(page);
}

}  // namespace modDesktop3
