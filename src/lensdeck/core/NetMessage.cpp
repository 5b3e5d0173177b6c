/*
 * Builds the text, the recipients and the command line of a warning, and spaces warnings out in
 * time. The functions in the namespace work on their arguments alone and keep no state; the gate
 * is the one part that remembers something between calls. command serves a single address, so a
 * list from addresses needs one call per entry.
 */
#include "lensdeck/core/NetMessage.h"

#include <QProcess>

#include "platform/Cp1252.h"

namespace NetMessage {

QString text(const QString &host)
{
    return QStringLiteral("Der Bewegungsmelder der Webcam ") + host + QStringLiteral(" hat eine Bewegung aufgezeichnet.");
}

QStringList addresses(const QString &ip1, const QString &ip2, const QString &ip3)
{
    QStringList out;
    if (!ip1.trimmed().isEmpty())
        out.append(ip1.trimmed());
    // The choice between the second and the third address tests the untrimmed text, just as
    // batchFile does, so both pick the same one.
    if (!ip2.isEmpty()) {
        if (!ip2.trimmed().isEmpty())
            out.append(ip2.trimmed());
    } else if (!ip3.trimmed().isEmpty()) {
        out.append(ip3.trimmed());
    }
    return out;
}

QByteArray batchFile(const QString &ip1, const QString &ip2, const QString &ip3, const QString &message)
{
    const auto line = [&message](const QString &ip) -> QByteArray {
        return Cp1252::encode(QString(QStringLiteral("net send ") + ip.trimmed() + u' ' + message)) + "\r\n";
    };
    QByteArray out = line(ip1);
    if (!ip2.isEmpty())
        out += line(ip2);
    else if (!ip3.isEmpty())
        out += line(ip3);
    return out;
}

std::optional<QStringList> command(const QString &configured, const QString &address, const QString &message)
{
    if (configured.trimmed().isEmpty())
        return std::nullopt;
    // An open quote would swallow the rest silently; such a command is refused.
    if (configured.count(u'"') % 2 != 0)
        return std::nullopt;
    QStringList args = QProcess::splitCommand(configured);
    if (args.isEmpty())
        return std::nullopt;
    const QString addressMark = QStringLiteral("%ADRESSE%");
    const QString messageMark = QStringLiteral("%NACHRICHT%");
    // Looked up before the loop, because the replacing removes the marks; a later look would find
    // none and append both values again.
    const bool marked = configured.contains(addressMark) || configured.contains(messageMark);
    for (QString &a : args) {
        // One pass over the argument, so a message holding "%ADRESSE%" stays as it is.
        QString out;
        // The split is already done, so an inserted blank cannot divide an argument:
        // "--to=%ADRESSE%" with "pc1" becomes the single argument "--to=pc1".
        for (qsizetype i = 0; i < a.size();) {
            if (QStringView(a).mid(i).startsWith(addressMark)) {
                out += address;
                i += addressMark.size();
            } else if (QStringView(a).mid(i).startsWith(messageMark)) {
                out += message;
                i += messageMark.size();
            } else {
                out += a.at(i++);
            }
        }
        a = out;
    }
    if (!marked)
        args << address << message;
    return args;
}

}  // namespace NetMessage

bool NetMessageGate::take(qint64 nowMs)
{
    // A message at 1000 sets m_next to 61000, and 61000 itself is still refused; 61001 passes. A
    // refused call changes nothing, so repeated tries do not lengthen the pause. m_sent lets the
    // first message through whatever the clock shows.
    if (m_sent && nowMs <= m_next)
        return false;
    m_sent = true;
    m_next = nowMs + PauseMs;
    return true;
}
