/*
 * Keeps one ExifTool process open, feeds it commands as argument lines on its standard input and
 * matches each with its answer by number. send() starts the process on first use, writes a command
 * and returns its number; wait() reads output until takeAnswers() has filed the answer under that
 * number. m_dead is the state they share: once it is set, send() gives 0 and wait() returns only
 * answers that are already complete, so that the caller can fall back to a separate run. It is
 * never reset.
 */
#include "raderuzado/core/ExifToolSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

namespace {

// How long one wait for ExifTool's answer may stall the window before it is repainted.
constexpr int kRepaintAfterMs = 100;
// The longest single blocking read in wait(); after it the process state, the time-out and the
// repaint are looked at again.
constexpr int kSliceMs = 25;

}  // namespace

ExifToolSession::ExifToolSession(const QString &program, int timeoutMs) : m_program(program), m_timeoutMs(timeoutMs)
{
}

ExifToolSession::~ExifToolSession()
{
    end();
}

std::unique_ptr<ExifToolSession> ExifToolSession::forRunner(ProcessRunner &runner, const QString &program,
                                                            int timeoutMs)
{
    // The session starts its own QProcess and bypasses the runner, so it is offered only for a
    // LinuxProcessRunner. With another runner the caller gets null and has to send its runs
    // through that runner.
    if (program.isEmpty() || !dynamic_cast<LinuxProcessRunner *>(&runner))
        return nullptr;
    return std::make_unique<ExifToolSession>(program, timeoutMs);
}

bool ExifToolSession::canPass(const QStringList &arguments)
{
    for (const QString &a : arguments) {
        if (a.isEmpty() || a.front() == u'#' || a.front().isSpace())
            return false;
        // Each argument becomes one line, so a picture named "a\nb.jpg" would arrive as two
        // arguments. send() answers such a name with 0.
        for (const QChar c : a)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                return false;
    }
    return true;
}

bool ExifToolSession::start()
{
    // A start is tried once: a failure sets m_dead, which send() checks before it would call
    // start() again.
    m_started = true;
    if (!m_workDir.isValid()) {
        m_dead = true;
        return false;
    }
    m_process.setProgram(m_program);
    m_process.setArguments({QStringLiteral("-stay_open"), QStringLiteral("True"), QStringLiteral("-@"),
                            QStringLiteral("-")});
    m_process.setWorkingDirectory(m_workDir.path());
    // Nothing here reads standard error, so it is discarded instead of piling up in QProcess.
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start();
    // A negative time-out means no limit, here as in wait().
    if (!m_process.waitForStarted(m_timeoutMs < 0 ? -1 : m_timeoutMs)) {
        m_dead = true;
        return false;
    }
    return true;
}

// A live ExifTool is asked to leave and gets two seconds. One that stays, or one of a dead
// session, is killed, so the destructor can block for about four seconds.
void ExifToolSession::end()
{
    if (!m_started || m_process.state() == QProcess::NotRunning)
        return;
    if (!m_dead) {
        m_process.write("-stay_open\nFalse\n");
        m_process.closeWriteChannel();
        if (m_process.waitForFinished(2000))
            return;
    }
    m_process.kill();
    m_process.waitForFinished(2000);
}

ProcessResult ExifToolSession::run(const QStringList &arguments)
{
    const int command = send(arguments);
    if (command == 0) {
        ProcessResult r;
        r.errorText = QStringLiteral("no ExifTool session");
        return r;
    }
    return wait(command);
}

int ExifToolSession::send(const QStringList &arguments)
{
    if (m_dead || !canPass(arguments) || (!m_started && !start()))
        return 0;
    // Numbers begin at 1, which leaves 0 free to mean "not sent".
    const int command = ++m_command;
    QByteArray lines;
    for (const QString &a : arguments)
        lines += QFile::encodeName(a) + '\n';
    // ExifTool's exit status of this command, before its ready line.
    lines += "-echo3\n{status ${status}}\n-execute" + QByteArray::number(command) + '\n';
    m_process.write(lines);
    // Handed over now, not at the next wait: ExifTool is to work while the caller does.
    m_process.waitForBytesWritten(1000);
    return command;
}

void ExifToolSession::takeAnswers()
{
    // The answers come in the order of the commands: each is all up to its ready line.
    for (;;) {
        // For "{status 0}\n{ready7}\n", ready is 11 and close is 18: the number is the "7" at 17,
        // the answer is the first 11 bytes, and 20 bytes are removed. A ready line that has only
        // half arrived stays in m_output until more is read.
        const qsizetype ready = m_output.indexOf("{ready");
        const qsizetype close = ready < 0 ? -1 : m_output.indexOf("}\n", ready);
        if (close < 0)
            return;
        const int command = m_output.mid(ready + 6, close - ready - 6).toInt();
        const QByteArray answer = m_output.left(ready);
        m_output.remove(0, close + 2);
        // The last status counts, because the command may have printed other text before it.
        const qsizetype status = answer.lastIndexOf("{status ");
        const qsizetype end = status < 0 ? -1 : answer.indexOf('}', status);
        bool ok = false;
        const int code = end < 0 ? 0 : answer.mid(status + 8, end - status - 8).trimmed().toInt(&ok);
        ProcessResult r;
        if (ok) {
            r.status = ProcessStatus::Finished;
            r.exitCode = code;
        } else {
            // An ExifTool that does not tell the status: each picture runs on its own instead.
            m_dead = true;
            r.errorText = QStringLiteral("ExifTool gave no status");
        }
        // Filed even without a status, so that the wait for this number ends at once with the
        // error.
        m_answers.insert(command, r);
    }
}

// The clock starts here and not in send(), so the time a command spent working ahead is not
// charged to it. take() removes the answer, so a number can be waited for only once.
ProcessResult ExifToolSession::wait(int command)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        takeAnswers();
        if (m_answers.contains(command))
            return m_answers.take(command);
        ProcessResult r;
        if (m_dead) {
            r.errorText = QStringLiteral("no ExifTool session");
            return r;
        }
        if (m_process.state() == QProcess::NotRunning) {
            m_dead = true;
            r.errorText = QStringLiteral("ExifTool ended without an answer");
            return r;
        }
        // Killing the process also loses any later command already sent; the waits for those find
        // m_dead and return without blocking.
        if (m_timeoutMs >= 0 && waited.elapsed() >= m_timeoutMs) {
            m_dead = true;
            m_process.kill();
            m_process.waitForFinished(2000);
            r.status = ProcessStatus::TimedOut;
            r.errorText = QStringLiteral("timed out");
            return r;
        }
        // waitForReadyRead() reports only newly arriving data. Bytes that came in during
        // processEvents() are already buffered, and the second test picks them up.
        if (m_process.waitForReadyRead(kSliceMs) || m_process.bytesAvailable() > 0)
            m_output += m_process.readAllStandardOutput();
        // A long picture: the window is repainted meanwhile, but takes no input that could
        // start another command inside this one.
        if (waited.elapsed() >= kRepaintAfterMs && QCoreApplication::instance()) {
            const ProcessRunner::WaitScope waiting;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
}
