#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/TextFile.h"
#include "TestSupport.h"

namespace SkyferryTest {

// Binary data that an ASCII-mode transfer or a truncation would change.
inline QByteArray sample(int size, int seed)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + seed) % 256);
    data.replace(0, 4, "\r\n\n\r");
    return data;
}

// A queued file, old enough to be uploaded at once.
inline void queue(const QString &folder, const QString &name, const QByteArray &data, int ageSeconds = 10)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    TestSupport::writeBytes(path, data);
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}

// The log's event texts; every line must start with "dd.MM.yyyy HH:mm:ss - ".
inline QStringList logTexts(const QString &logPath, bool *wellFormed = nullptr)
{
    static const QRegularExpression stamp(QStringLiteral(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d - )"));
    QStringList texts;
    bool ok = true;
    for (const QString &line : TextFile::readLines(logPath).lines) {
        const auto m = stamp.match(line);
        ok = ok && m.hasMatch();
        texts.append(m.hasMatch() ? line.mid(m.capturedLength()) : line);
    }
    if (wellFormed)
        *wellFormed = ok;
    return texts;
}

// Holds a TCP port of 127.0.0.1 for as long as it lives, without listening on it: a
// connection to it is refused, nobody else is handed the port meanwhile, and a server of the
// test may still listen on it (both reuse the address). Port 0: a free one.
class PortHold
{
public:
    explicit PortHold(quint16 port = 0)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        socklen_t size = sizeof addr;
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), size) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&addr), &size) == 0)
            m_port = ntohs(addr.sin_port);
    }
    ~PortHold() { ::close(m_fd); }
    PortHold(const PortHold &) = delete;
    PortHold &operator=(const PortHold &) = delete;

    quint16 port() const { return m_port; }  // 0 when the port could not be had

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

}  // namespace SkyferryTest
