#include "modFTP.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

#include "TextFile.h"

namespace {

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t readFromFile(char *buffer, size_t size, size_t count, void *userData)
{
    auto *file = static_cast<QFile *>(userData);
    const qint64 n = file->read(buffer, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

// The server's replies: for FTP, libcurl hands every response line to the header callback.
size_t collectReply(char *buffer, size_t size, size_t count, void *userData)
{
    auto *lines = static_cast<QList<QByteArray> *>(userData);
    lines->append(QByteArray(buffer, qsizetype(size * count)).trimmed());
    return size * count;
}

int abortWhenCancelled(void *userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool> *>(userData)->load() ? 1 : 0;
}

struct SList {
    curl_slist *list = nullptr;
    ~SList() { curl_slist_free_all(list); }
    void add(const QString &command) { list = curl_slist_append(list, command.toUtf8().constData()); }
};

// The size a "SIZE" command answered with in these replies, or -1.
qint64 reportedSize(const QList<QByteArray> &replies)
{
    for (auto it = replies.crbegin(); it != replies.crend(); ++it) {
        if (it->startsWith("213 ")) {
            bool ok = false;
            const qint64 size = it->mid(4).trimmed().toLongLong(&ok);
            return ok ? size : -1;
        }
    }
    return -1;
}

bool hasReply(const QList<QByteArray> &replies, const char *code)
{
    for (const QByteArray &line : replies)
        if (line.startsWith(code) && line.size() > 3 && line.at(3) == ' ')
            return true;
    return false;
}

}  // namespace

struct modFTP::Impl {
    CURL *curl = nullptr;
    QByteArray base;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    QList<QByteArray> replies;

    CURLcode perform()
    {
        errorBuffer[0] = '\0';
        replies.clear();
        return curl_easy_perform(curl);
    }
    QString errorText(CURLcode code) const
    {
        return QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
    }
    // A request without data transfer on url, running the commands after it.
    CURLcode commandsAt(const QByteArray &url, curl_slist *commands)
    {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, commands);
        const CURLcode res = perform();
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
        return res;
    }
};

modFTP::modFTP() : d(std::make_unique<Impl>())
{
    initCurlOnce();
}

modFTP::~modFTP()
{
    Disconnect();
}

bool modFTP::isConnected() const
{
    return d->curl != nullptr;
}

QByteArray modFTP::baseUrl(const QString &server)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^([A-Za-z0-9](?:[A-Za-z0-9._-]*[A-Za-z0-9])?|\[[0-9A-Fa-f:.]+\])(?::([0-9]{1,5}))?$)"));
    const QRegularExpressionMatch m = form.match(server.trimmed());
    if (!m.hasMatch())
        return {};
    int port = 21;
    if (m.hasCaptured(2)) {
        port = m.captured(2).toInt();
        if (port < 1 || port > 65535)
            return {};
    }
    return "ftp://" + m.captured(1).toLatin1() + ':' + QByteArray::number(port) + '/';
}

QByteArray modFTP::urlPath(const QString &remoteFile)
{
    if (remoteFile.startsWith(u'/'))
        return "%2F" + QUrl::toPercentEncoding(remoteFile.mid(1), "/");
    return QUrl::toPercentEncoding(remoteFile, "/");
}

QString modFTP::temporaryName(const QString &remoteFile)
{
    const qsizetype slash = remoteFile.lastIndexOf(u'/');
    return remoteFile.left(slash + 1) + u'.' + remoteFile.mid(slash + 1) + QStringLiteral(".part");
}

bool modFTP::Connect(const QString &server, const QString &user, const QString &password)
{
    Disconnect();
    m_lastError.clear();
    const QByteArray base = baseUrl(server);
    if (base.isEmpty()) {
        m_lastError = QStringLiteral("Ungültiger Servername");
        return false;
    }
    d->curl = curl_easy_init();
    if (!d->curl) {
        m_lastError = QStringLiteral("libcurl konnte nicht gestartet werden");
        return false;
    }
    d->base = base;
    CURL *c = d->curl;
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, d->errorBuffer);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, user.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.toUtf8().constData());
    // TLS whenever the server offers it; a certificate that does not check out ends the
    // connection instead of going on without TLS.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray caFile = qgetenv("SUITE_FTP_CA_FILE");
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(m_timeouts.connectSeconds));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_timeouts.responseSeconds));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(m_timeouts.lowSpeedSeconds));
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &m_cancelled);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, collectReply);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &d->replies);

    // Logging in is the whole request: the connection then stays open for the uploads.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(c, CURLOPT_URL, base.constData());
    const CURLcode res = d->perform();
    if (res != CURLE_OK) {
        m_lastError = d->errorText(res);
        Disconnect();
        return false;
    }
    return true;
}

bool modFTP::PutFile(const QString &localFile, const QString &remoteFile, int flags)
{
    m_lastError.clear();
    if (!d->curl) {
        m_lastError = QStringLiteral("Keine Verbindung");
        return false;
    }
    const qsizetype slash = remoteFile.lastIndexOf(u'/');
    const QString name = remoteFile.mid(slash + 1);
    // An FTP command ends at a line break, so such a name cannot be sent safely.
    if (name.isEmpty() || remoteFile.contains(u'\r') || remoteFile.contains(u'\n') || remoteFile.contains(QChar()))
    {
        m_lastError = QStringLiteral("Ungültiger Dateiname");
        return false;
    }
    const QString temporary = temporaryName(name);

    const QFileInfo before(localFile);
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = file.errorString();
        return false;
    }
    const qint64 size = file.size();
    const QDateTime modified = before.lastModified();
    const bool binary = flags != FTP_TRANSFER_TYPE_ASCII;

    SList after;
    after.add(QStringLiteral("RNFR ") + temporary);
    after.add(QStringLiteral("RNTO ") + name);
    after.add(QStringLiteral("*SIZE ") + name);

    CURL *c = d->curl;
    curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, binary ? 0L : 1L);
    const QByteArray url = d->base + urlPath(remoteFile.left(slash + 1) + temporary);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readFromFile);
    curl_easy_setopt(c, CURLOPT_READDATA, &file);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, after.list);
    CURLcode res = d->perform();
    curl_off_t sent = -1;
    curl_easy_getinfo(c, CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, nullptr);
    curl_easy_setopt(c, CURLOPT_READDATA, nullptr);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    file.close();

    // Some servers refuse to rename onto an existing file; the real name is then
    // removed first, as a plain upload would have replaced it.
    if (res == CURLE_QUOTE_ERROR && sent == size && hasReply(d->replies, "350") && !m_cancelled) {
        SList replace;
        replace.add(QStringLiteral("DELE ") + name);
        replace.add(QStringLiteral("RNFR ") + temporary);
        replace.add(QStringLiteral("RNTO ") + name);
        replace.add(QStringLiteral("*SIZE ") + name);
        res = d->commandsAt(d->base + urlPath(remoteFile.left(slash + 1)), replace.list);
    }
    if (res != CURLE_OK) {
        m_lastError = d->errorText(res);
        return false;
    }
    if (sent != size) {
        m_lastError = QStringLiteral("Unvollständig übertragen");
        return false;
    }
    const qint64 onServer = reportedSize(d->replies);
    if (binary && onServer >= 0 && onServer != size) {
        m_lastError = QStringLiteral("Größe auf dem Server weicht ab");
        return false;
    }
    // A file that changed while it travelled is sent again rather than deleted.
    const QFileInfo now(localFile);
    if (!now.exists() || now.size() != size || now.lastModified() != modified) {
        m_lastError = QStringLiteral("Datei während des Uploads geändert");
        return false;
    }
    return true;
}

void modFTP::Disconnect()
{
    if (d->curl) {
        curl_easy_cleanup(d->curl);  // sends QUIT
        d->curl = nullptr;
    }
    d->base.clear();
}

void modFTP::WriteLog(const QString &logPath, const QString &text)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    TextFile::appendLine(logPath, stamp + QStringLiteral(" - ") + text);
}
