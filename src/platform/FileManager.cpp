/*
 * Asks the file manager over the session bus to select a file, and opens the containing folder
 * through Shell when the bus is not connected or the call brings no regular reply.
 */
#include "platform/FileManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QUrl>

#include "platform/Shell.h"

namespace FileManager {

bool showItem(const QString &path, Shell &shell)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
        // Blocks the calling thread for up to three seconds; an error or a time-out leads to the
        // fallback below.
        const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    return shell.openDocument(QFileInfo(path).absolutePath());
}

}  // namespace FileManager
