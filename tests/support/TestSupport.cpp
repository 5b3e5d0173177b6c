#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

QString absentSessionBus()
{
    return QStringLiteral("unix:path=") + qEnvironmentVariable("SUITE_TEST_HOME") + QStringLiteral("/no-session-bus");
}

QString fixture(const QString &name)
{
    QString base = qEnvironmentVariable("SUITE_FIXTURES");
    if (base.isEmpty())
        base = QStringLiteral(SUITE_TEST_FIXTURES);
    return base + u'/' + name;
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
}

qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        // "rchar: 1234" gives 1234: six characters are cut off and the blank is trimmed.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

int runWithFileSizeLimit(qint64 limitBytes, const std::function<int()> &body)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // By default SIGXFSZ would kill the child at the limit; ignored, it lets the write fail
        // with EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(body());
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    // Only the low eight bits of body's result arrive here: 256 would read as 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

FakeCommands::FakeCommands()
{
    m_oldPath = qgetenv("PATH");
    qputenv("PATH", m_dir.path().toLocal8Bit() + ':' + m_oldPath);
    // The suite's own programs built beside the tests must not win over the fakes.
    m_oldProgramDir = qgetenv("SUITE_PROGRAM_DIR");
    // qgetenv() gives an empty value for an unset variable too, so this flag tells the destructor
    // whether to restore or to unset.
    m_hadProgramDir = qEnvironmentVariableIsSet("SUITE_PROGRAM_DIR");
    qputenv("SUITE_PROGRAM_DIR", m_dir.path().toLocal8Bit());
}

FakeCommands::~FakeCommands()
{
    qputenv("PATH", m_oldPath);
    if (m_hadProgramDir)
        qputenv("SUITE_PROGRAM_DIR", m_oldProgramDir);
    else
        qunsetenv("SUITE_PROGRAM_DIR");
}

void FakeCommands::add(const QString &name, int exitCode, const QString &extraScript)
{
    const QString path = m_dir.path() + u'/' + name;
    // extraScript runs after the arguments are recorded, so an exit of its own replaces exitCode.
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1.args'; done\n"
                                          "%2\n"
                                          "exit %3\n")
                               .arg(path, extraScript)
                               .arg(exitCode);
    writeBytes(path, script.toUtf8());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList FakeCommands::argsOf(const QString &name) const
{
    const QByteArray data = readBytes(m_dir.path() + u'/' + name + QStringLiteral(".args"));
    // "a\nb\n" splits into "a", "b" and an empty end piece, which is dropped; a program that was
    // never called gives an empty list.
    QStringList lines = QString::fromUtf8(data).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace TestSupport
