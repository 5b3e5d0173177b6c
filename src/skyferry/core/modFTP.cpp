#include "skyferry/core/modFTP.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QUrl>
#include <cctype>
#include <curl/curl.h>
#include <mutex>
#include <utility>

#include "platform/TextFile.h"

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

size_t readNothing(char *, size_t, size_t, void *)
{
    return 0;
}

// The lines that end a reply ("226 Transfer complete"), without the lines of a longer one.
QList<QByteArray> finalReplies(const QList<QByteArray> &replies)
{
    QList<QByteArray> finals;
    for (const QByteArray &line : replies) {
        if (line.size() > 3 && line.at(3) == ' ' && std::isdigit(uchar(line.at(0))) && std::isdigit(uchar(line.at(1)))
            && std::isdigit(uchar(line.at(2))))
            finals.append(line);
    }
    return finals;
}

QByteArray lastReply(const QList<QByteArray> &replies)
{
    const QList<QByteArray> finals = finalReplies(replies);
    return finals.isEmpty() ? QByteArray() : finals.last();
}

// A server's answer as a reason in the log: printable, not too long.
QString replyText(const QByteArray &reply)
{
    QString text = QString::fromUtf8(reply.left(160)).trimmed();
    for (QChar &ch : text)
        if (ch.category() == QChar::Other_Control)
            ch = u'?';
    return text;
}

// The request failed because of what the server answered, not because the connection did.
bool serverAnswered(CURLcode code)
{
    switch (code) {
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_QUOTE_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_READ_ERROR:
        return true;
    default:
        return false;
    }
}

bool hasReply(const QList<QByteArray> &replies, const char *code)
{
    for (const QByteArray &line : replies)
        if (line.startsWith(code) && line.size() > 3 && line.at(3) == ' ')
            return true;
    return false;
}

// The German cause of a failed login request; an empty text for causes without one.
std::pair<modFTP::Failure, QString> connectFailure(CURLcode code)
{
    using F = modFTP::Failure;
    switch (code) {
    case CURLE_LOGIN_DENIED:
        return {F::LoginRefused, QStringLiteral("Anmeldung abgelehnt")};
    case CURLE_COULDNT_RESOLVE_HOST:
        return {F::Unreachable, QStringLiteral("Server nicht gefunden")};
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return {F::Unreachable, QStringLiteral("Server nicht erreichbar")};
    case CURLE_PEER_FAILED_VERIFICATION:
        return {F::CertificateUntrusted, QStringLiteral("Zertifikat nicht vertrauenswürdig")};
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return {F::PinMismatch, QStringLiteral("Schlüssel des Servers passt nicht zu FTP-Pin")};
    case CURLE_USE_SSL_FAILED:
        return {F::TlsNotOffered, QStringLiteral("Server bietet kein TLS an")};
    case CURLE_SSL_CONNECT_ERROR:
        return {F::TlsFailed, QStringLiteral("TLS-Verbindung fehlgeschlagen")};
    default:
        return {F::Other, QString()};
    }
}

}  // namespace

struct modFTP::Impl {
    CURL *curl = nullptr;
    CURLM *multi = nullptr;  // holds the connection between requests
    QByteArray base;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    QList<QByteArray> replies;

    // Runs the request on a multi handle of its own (which keeps the connection between
    // requests) instead of curl_easy_perform: that one sleeps up to a second whenever
    // libcurl leaves no timer set, as it does now and then after the server's EPSV reply,
    // which stalled about one upload in twenty-five for a whole second. Here libcurl is
    // asked again after a millisecond at the latest.
    CURLcode perform()
    {
        errorBuffer[0] = '\0';
        replies.clear();
        if (!multi && !(multi = curl_multi_init()))
            return CURLE_OUT_OF_MEMORY;
        if (curl_multi_add_handle(multi, curl) != CURLM_OK)
            return CURLE_FAILED_INIT;
        CURLcode result = CURLE_OK;
        for (int running = 1; running;) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                break;
            }
            if (!running)
                break;
            long timeout = -1;
            curl_multi_timeout(multi, &timeout);
            const int wait = timeout < 0 || timeout > MaxWaitMs ? MaxWaitMs : int(timeout);
            curl_multi_poll(multi, nullptr, 0, wait, nullptr);
        }
        int left = 0;
        while (const CURLMsg *msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == curl)
                result = msg->data.result;
        }
        curl_multi_remove_handle(multi, curl);
        return result;
    }
    static constexpr int MaxWaitMs = 1;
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

bool modFTP::validPin(const QString &pin)
{
    static const QRegularExpression form(QStringLiteral(R"(^sha256//[A-Za-z0-9+/]{43}=(;sha256//[A-Za-z0-9+/]{43}=)*$)"));
    return form.match(pin).hasMatch();
}

void modFTP::setTransport(FtpAccess::Transport transport, const QString &pin)
{
    m_transport = transport;
    m_pin = pin.trimmed();
}

void modFTP::fail(Failure failure, const QString &text)
{
    m_lastFailure = failure;
    m_lastError = text;
}

bool modFTP::Connect(const QString &server, const QString &user, const QString &password)
{
    m_server = server;
    m_user = user;
    m_password = password;
    return connectOnce();
}

bool modFTP::connectOnce()
{
    Disconnect();
    fail(Failure::None, QString());
    const QByteArray base = baseUrl(m_server);
    if (base.isEmpty()) {
        fail(Failure::InvalidSetting, QStringLiteral("Ungültiger Servername"));
        return false;
    }
    const bool plain = m_transport == FtpAccess::Transport::Plain;
    const bool pinned = !plain && !m_pin.isEmpty();
    if (pinned && !validPin(m_pin)) {
        fail(Failure::InvalidSetting, QStringLiteral("Ungültiger Schlüssel in FTP-Pin"));
        return false;
    }
    d->curl = curl_easy_init();
    if (!d->curl) {
        fail(Failure::Other, QStringLiteral("libcurl konnte nicht gestartet werden"));
        return false;
    }
    d->base = base;
    CURL *c = d->curl;
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, d->errorBuffer);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, m_user.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, m_password.toUtf8().constData());
    // TLS whenever the server offers it; a certificate that does not check out ends the
    // connection instead of going on without TLS. Required TLS protects the data
    // connections too, and a pin requires TLS: otherwise a server that stops offering it
    // would get the password in clear.
    const bool required = pinned || m_transport == FtpAccess::Transport::TlsRequired;
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(plain ? CURLUSESSL_NONE : required ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (pinned) {
        // The pin names the one key this server may have, so no authority needs to
        // vouch for the certificate nor its name match.
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(c, CURLOPT_PINNEDPUBLICKEY, m_pin.toLatin1().constData());
    } else {
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    }
    // TLS 1.2 at most: Debian's vsftpd breaks off most TLS 1.3 data connections ("426
    // Failure reading network stream"), and an account that may not replace a file would
    // keep the cut-off one for good. A server that will not talk TLS 1.2 gets TLS 1.3.
    const bool capped = !plain && m_tls13For != base;
    if (capped)
        curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_2));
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
    if (res == CURLE_SSL_CONNECT_ERROR && capped && !m_cancelled) {
        m_tls13For = base;
        if (connectOnce())
            return true;
        m_tls13For.clear();  // it was not the version
        return false;
    }
    if (res != CURLE_OK) {
        auto [failure, text] = connectFailure(res);
        if (failure == Failure::TlsNotOffered && hasReply(d->replies, "234"))
            text = QStringLiteral("Server schützt die Datenverbindung nicht mit TLS");
        fail(failure, text.isEmpty() ? QStringLiteral("Verbindungsfehler: ") + d->errorText(res) : text);
        Disconnect();
        return false;
    }
    return true;
}

QString modFTP::temporaryName(const QString &name)
{
    return u'.' + name + QStringLiteral(".part");
}

bool modFTP::PutFile(const QString &localFile, const QString &remoteFile, int flags)
{
    fail(Failure::None, QString());
    if (!d->curl) {
        fail(Failure::Other, QStringLiteral("Keine Verbindung"));
        return false;
    }
    const qsizetype slash = remoteFile.lastIndexOf(u'/');
    const QString name = remoteFile.mid(slash + 1);
    // An FTP command ends at a line break, so such a name cannot be sent safely.
    if (name.isEmpty() || remoteFile.contains(u'\r') || remoteFile.contains(u'\n') || remoteFile.contains(QChar()))
    {
        fail(Failure::FileFailed, QStringLiteral("Ungültiger Dateiname"));
        return false;
    }

    const QFileInfo before(localFile);
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(Failure::FileFailed, file.errorString());
        return false;
    }
    const qint64 size = file.size();
    const QDateTime modified = before.lastModified();
    const bool binary = flags != FTP_TRANSFER_TYPE_ASCII;
    const QByteArray folderUrl = d->base + urlPath(remoteFile.left(slash + 1));

    const bool viaTemporary = renameWorks(folderUrl);
    const QString temporary = temporaryName(name);
    Stored stored = store(file, folderUrl, viaTemporary ? temporary : name, binary);
    if (stored == Stored::Done && viaTemporary && !m_cancelled) {
        SList rename;
        rename.add(QStringLiteral("RNFR ") + temporary);
        rename.add(QStringLiteral("RNTO ") + name);
        const CURLcode res = d->commandsAt(folderUrl, rename.list);
        if (res != CURLE_OK) {
            removeRemote(folderUrl, temporary);
            if (res != CURLE_QUOTE_ERROR) {
                fail(Failure::Other, QStringLiteral("Umbenennen fehlgeschlagen: ") + d->errorText(res));
                return false;
            }
            // Some servers refuse to rename onto an existing file: this folder then gets
            // plain uploads.
            m_renames.insert(renameKey(folderUrl), false);
            stored = store(file, folderUrl, name, binary);
        }
    }
    file.close();
    if (m_cancelled || stored != Stored::Done)
        return false;
    // A file that changed while it travelled is sent again rather than deleted.
    const QFileInfo now(localFile);
    if (!now.exists() || now.size() != size || now.lastModified() != modified) {
        fail(Failure::FileFailed, QStringLiteral("Datei während des Uploads geändert"));
        return false;
    }
    return true;
}

modFTP::Stored modFTP::store(QFile &file, const QByteArray &folderUrl, const QString &storedName, bool binary)
{
    const qint64 size = file.size();
    if (!file.seek(0)) {
        fail(Failure::FileFailed, file.errorString());
        return Stored::Refused;
    }
    // SIZE runs in the folder of the upload (libcurl changes into it first); an account
    // that may not list is refused it.
    SList after;
    if (binary)
        after.add(QStringLiteral("*SIZE ") + storedName);

    CURL *c = d->curl;
    curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, binary ? 0L : 1L);
    const QByteArray url = folderUrl + urlPath(storedName);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readFromFile);
    curl_easy_setopt(c, CURLOPT_READDATA, &file);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, after.list);
    const CURLcode res = d->perform();
    curl_off_t sent = -1;
    curl_easy_getinfo(c, CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, nullptr);
    curl_easy_setopt(c, CURLOPT_READDATA, nullptr);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    // 125 or 150: the server opened the remote file, so a failure leaves part of it there.
    const bool opened = hasReply(d->replies, "150") || hasReply(d->replies, "125");
    const QByteArray answer = lastReply(d->replies);

    Stored stored = Stored::Done;
    if (res != CURLE_OK) {
        // A transfer that the server had begun to take and that broke off counts against
        // the file, even where the connection went with it: libcurl makes a new one for
        // the next file, and a file that always breaks off must not hold up the others.
        const bool answered = serverAnswered(res);
        stored = opened ? Stored::BrokenOff : answered ? Stored::Refused : Stored::NoAnswer;
        QString why = opened ? QStringLiteral("Übertragung abgebrochen") : QStringLiteral("Server nimmt die Datei nicht an");
        why += QStringLiteral(": ") + (answered && !answer.isEmpty() ? replyText(answer) : d->errorText(res));
        fail(stored == Stored::NoAnswer ? Failure::Other : Failure::FileFailed, why);
    } else if (sent != size) {
        stored = Stored::BrokenOff;
        fail(Failure::FileFailed, QStringLiteral("Unvollständig übertragen"));
    } else if (binary && answer.startsWith("213 ")) {
        bool ok = false;
        const qint64 onServer = answer.mid(4).trimmed().toLongLong(&ok);
        if (!ok || onServer != size) {
            stored = Stored::Refused;
            fail(Failure::FileFailed, QStringLiteral("Größe auf dem Server weicht ab"));
        }
    } else if (binary && !answer.startsWith('4') && !answer.startsWith('5')) {
        stored = Stored::Refused;
        fail(Failure::FileFailed, QStringLiteral("Größe auf dem Server nicht bestätigt"));
    }
    // Otherwise SIZE was refused: libcurl gave CURLE_OK only after the server's 226 for
    // the whole file, and that is the confirmation.
    if (stored != Stored::Done && opened) {
        // Best effort: an upload-only account may not delete, and the local file stays
        // queued either way.
        removeRemote(folderUrl, storedName);
    }
    return stored;
}

QByteArray modFTP::renameKey(const QByteArray &folderUrl) const
{
    return m_user.toUtf8() + '\n' + folderUrl;
}

bool modFTP::renameWorks(const QByteArray &folderUrl)
{
    const QByteArray key = renameKey(folderUrl);
    const auto known = m_renames.constFind(key);
    if (known != m_renames.constEnd())
        return *known;
    // An empty file renamed onto itself, then removed: an account that may neither rename
    // nor delete keeps this one empty file, and no photo travels twice.
    SList after;
    after.add(QStringLiteral("*RNFR ") + RenameCheckName);
    after.add(QStringLiteral("*RNTO ") + RenameCheckName);
    after.add(QStringLiteral("*DELE ") + RenameCheckName);
    CURL *c = d->curl;
    curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    const QByteArray url = folderUrl + urlPath(RenameCheckName);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readNothing);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(0));
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, after.list);
    const CURLcode res = d->perform();
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, nullptr);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readFromFile);
    // Without an answer (or without the folder) it is asked again with the next file.
    if (res == CURLE_REMOTE_ACCESS_DENIED || (res != CURLE_OK && !serverAnswered(res)))
        return false;
    bool works = false;
    const QList<QByteArray> finals = finalReplies(d->replies);
    for (qsizetype i = 0; i + 1 < finals.size(); ++i) {
        if (finals.at(i).startsWith("350 ")) {
            works = finals.at(i + 1).startsWith("250 ");
            break;
        }
    }
    m_renames.insert(key, works);
    return works;
}

void modFTP::removeRemote(const QByteArray &folderUrl, const QString &name)
{
    SList remove;
    remove.add(QStringLiteral("*DELE ") + name);
    CURL *c = d->curl;
    if (!m_cancelled) {
        d->commandsAt(folderUrl, remove.list);
        return;
    }
    // Even when the pass is being broken off, a half file should not stay under the real
    // name; but it may hold up the end only briefly.
    static std::atomic<bool> goOn{false};
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &goOn);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(CancelledCleanupMs));
    d->commandsAt(folderUrl, remove.list);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &m_cancelled);
}

void modFTP::Disconnect()
{
    if (d->curl) {
        curl_easy_cleanup(d->curl);
        d->curl = nullptr;
    }
    if (d->multi) {
        curl_multi_cleanup(d->multi);  // closes the connection: sends QUIT
        d->multi = nullptr;
    }
    d->base.clear();
}

void modFTP::WriteLog(const QString &logPath, const QString &text)
{
    QString line = text;
    for (QChar &ch : line) {
        const QChar::Category category = ch.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            ch = u'?';
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    TextFile::appendLine(logPath, stamp + QStringLiteral(" - ") + line);
}
