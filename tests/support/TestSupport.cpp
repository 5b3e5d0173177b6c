#include "TestSupport.h"

#include <QDir>
#include <QFile>

namespace TestSupport {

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

FakeCommands::FakeCommands()
{
    m_oldPath = qgetenv("PATH");
    qputenv("PATH", m_dir.path().toLocal8Bit() + ':' + m_oldPath);
}

FakeCommands::~FakeCommands()
{
    qputenv("PATH", m_oldPath);
}

void FakeCommands::add(const QString &name, int exitCode, const QString &extraScript)
{
    const QString path = m_dir.path() + u'/' + name;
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
    QStringList lines = QString::fromUtf8(data).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace TestSupport
