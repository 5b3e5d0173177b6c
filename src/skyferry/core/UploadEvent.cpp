/*
 * Turns an upload step into its German wording, once for the window and once for the log. The log
 * wording adds the reason of a failure and otherwise falls back on the window's text, so a change
 * there reaches the log too.
 */
#include "skyferry/core/UploadEvent.h"

QString UploadEvent::statusText() const
{
    switch (kind) {
    case Connecting:
        return QStringLiteral("Online-Verbindung herstellen...");
    case Connected:
        return QStringLiteral("Verbindung hergestellt!");
    case Reconnected:
        return QStringLiteral("Verbindung wiederhergestellt!");
    case ConnectFailed:
        return QStringLiteral("Online-Verbindung fehlgeschlagen!");
    case Uploaded:
        return name + QStringLiteral(" - Upload erfolgreich!");
    case UploadFailed:
        return name + QStringLiteral(" - Fehler beim Upload der Datei!");
    case Disconnected:
        return QStringLiteral("Online-Verbindung getrennt!");
    }
    // Reached only by a value outside the enum; with no default above, the compiler can warn about
    // a kind left out.
    return QString();
}

QString UploadEvent::logText() const
{
    switch (kind) {
    case Connecting:
        return QStringLiteral("Online-Verbindung herstellen...");
    case ConnectFailed:
        return reason.isEmpty() ? QStringLiteral("Online-Verbindung fehlgeschlagen")
                                : QStringLiteral("Online-Verbindung fehlgeschlagen (") + reason + u')';
    case UploadFailed:
        if (reason.isEmpty())
            return name + QStringLiteral(" - Fehler beim Upload der Datei");
        return name + QStringLiteral(" - Fehler beim Upload der Datei (") + reason
               + QStringLiteral("; neuer Versuch nach den anderen Dateien)");
    // The log drops the closing exclamation mark: "Verbindung hergestellt!" becomes "Verbindung
    // hergestellt".
    default: {
        QString text = statusText();
        if (text.endsWith(u'!'))
            text.chop(1);
        return text;
    }
    }
}
