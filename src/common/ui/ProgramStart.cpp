#include "common/ui/ProgramStart.h"

#include <QApplication>
#include <QThread>
#include <cstdio>

#include "common/ui/SoundPlayer.h"
#include "common/ui/modMsgKesp.h"
#include "platform/PictureAllocation.h"
#include "platform/ProgramFolder.h"
#include "platform/QtTexts.h"
#include "platform/SessionEnd.h"
#include "platform/SettingsStore.h"

int ProgramStart::run(int &argc, char **argv, const Program &program)
{
    // Before the application exists, so that no moment of the start ends by the signal's
    // default action.
    SessionEnd::catchSignals();
    // The shipped files are copied while the application connects to the display. This
    // thread is made Qt's main thread before the copying thread can claim that.
    QThread::currentThread();
    if (program.fillProgramFolder)
        ProgramFolder::fillInBackground(ProgramFolder::executableFolder());
    QApplication app(argc, argv);
    PictureAllocation::apply();
    QApplication::setApplicationName(program.title);
    if (!program.version.isEmpty())
        QApplication::setApplicationVersion(program.version);
    QApplication::setQuitOnLastWindowClosed(program.quitOnLastWindowClosed);
    ProgramStart start(program.title);
    start.m_argc = argc;
    start.m_argv = argv;
    SessionEnd::install(&start, [&start] { start.requestQuit(); });
    if (program.germanQtTexts)
        QtTexts::installGerman();
    if (!program.fillProgramFolderWhileStarting)
        start.programFolderFilled();
    const int code = program.main(start);
    start.programFolderFilled();
    // The program's windows are gone: a late quit request has nothing left to end.
    start.m_end = nullptr;
    SoundPlayer::finish();
    return code;
}

QStringList ProgramStart::arguments() const
{
    return QCoreApplication::arguments().mid(1);
}

void ProgramStart::endWith(std::function<void()> end)
{
    m_end = std::move(end);
    if (m_quitRequested && m_end)
        m_end();
}

void ProgramStart::requestQuit()
{
    m_quitRequested = true;
    if (m_end)
        m_end();
    else
        ended();
}

void ProgramStart::ended()
{
    m_ended = true;
    QCoreApplication::exit(0);
}

void ProgramStart::programFolderFilled() const
{
    for (const QString &file : ProgramFolder::takeFillFailures())
        std::fprintf(stderr, "%s: %s could not be copied to the program folder.\n", qPrintable(m_title),
                     qPrintable(file));
}

int ProgramStart::exec()
{
    programFolderFilled();
    if (m_ended || (m_quitRequested && !m_end))
        return 0;
    return QApplication::exec();
}

void ProgramStart::tellSettingsProblem(const SettingsStore &settings, QWidget *owner) const
{
    if (const QString problem = settings.loadProblem(); !problem.isEmpty())
        modMsgKesp::MsgKesp(owner, problem, MsgIcon::Exclamation, MsgDefault::Ok, m_title, 0);
}
