#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The network message that warns other computers when Lensdeck takes a photo.
namespace NetMessage {

// "Der Bewegungsmelder der Webcam <host> hat eine Bewegung aufgezeichnet."
QString text(const QString &host);
// The addresses the message goes to: the first, then the second, or the third when the
// second is empty. Each trimmed.
QStringList addresses(const QString &ip1, const QString &ip2, const QString &ip3);
// "netsend.bat" as written beside Lensdeck: one "net send <address> <message>" line per
// address as above (the first line even when the first address is empty), Windows-1252,
// CR LF. Lensdeck writes it for the user's Windows machines and never runs it.
QByteArray batchFile(const QString &ip1, const QString &ip2, const QString &ip3, const QString &message);
// The program and its arguments that send the message to one address: the configured
// command split as a shell would split it, "%ADRESSE%" and "%NACHRICHT%" replaced inside
// each argument (so an address or message stays one argument whatever it holds); without
// either placeholder the address and the message follow as two arguments. Nothing for an
// empty command or one that cannot be split (an open quote).
std::optional<QStringList> command(const QString &configured, const QString &address, const QString &message);

}  // namespace NetMessage

// At most one message a minute, on a monotonic clock (elapsed milliseconds).
class NetMessageGate
{
public:
    static constexpr qint64 PauseMs = 60000;
    // True (and the next minute begins) when a message may go out now.
    bool take(qint64 nowMs);

private:
    bool m_sent = false;
    qint64 m_next = 0;
};
