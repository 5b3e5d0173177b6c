#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

// Readable failure output for Qt strings.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray &b, std::ostream *os) { *os << '"' << b.toStdString() << '"'; }

namespace TestSupport {

// tests/fixtures/<name>
QString fixture(const QString &name);
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &data);
// Bytes this process has read through system calls so far; -1 when the kernel does not say.
qint64 bytesReadSoFar();
// Runs body in a forked child whose files cannot grow past limitBytes (writes beyond it
// fail with EFBIG): a full disk without root. Returns the child's exit code, or -1 when
// it did not exit normally.
int runWithFileSizeLimit(qint64 limitBytes, const std::function<int()> &body);

// A session bus address where no bus listens: a program started with it finds no Secret
// Service and keeps its passwords in its scrambled settings.
QString absentSessionBus();

// A fake program on PATH (and first in the program search) for as long as the object lives: a shell script that appends
// its arguments, one per line, to "<name>.args" in the folder and exits with the code.
class FakeCommands
{
public:
    FakeCommands();
    ~FakeCommands();
    void add(const QString &name, int exitCode = 0, const QString &extraScript = QString());
    QStringList argsOf(const QString &name) const;  // every line recorded so far
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    QByteArray m_oldProgramDir;
    bool m_hadProgramDir = false;
};

}  // namespace TestSupport
