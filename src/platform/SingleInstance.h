#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLocalServer;
class QLockFile;

// One running instance per user and program title. The first start becomes the primary
// and listens; a later start sends it a command ("activate", "quit" or any other text)
// and learns whether a primary answered.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    static inline const QString Activate = QStringLiteral("activate");
    static inline const QString Quit = QStringLiteral("quit");

    using QObject::QObject;
    ~SingleInstance() override = default;

    // True when this object is now the primary: no other instance is listening. A socket
    // left behind by an instance that died is removed and taken over. When no socket can
    // be made at all, the answer is also true (the program runs alone, unreachable).
    // A lock file per user and title decides first, so that of two starts at the same
    // instant only one becomes the primary; a lock left by a process that died is taken over.
    virtual bool tryBecomePrimary() = 0;
    virtual bool isPrimary() const = 0;
    // Sends one command to the primary; true when a primary received it.
    virtual bool sendToPrimary(const QString &command, int timeoutMs = 2000) = 0;

    // The local server of a title for this user.
    static std::unique_ptr<SingleInstance> create(const QString &title);
    // Name of the local socket: from the title and the user id, in the user's runtime folder
    // (under a short hashed name when the folder's path is long).
    static QString serverName(const QString &title);
    // The lock file beside the socket (in the temporary folder when the name is no path).
    static QString lockPath(const QString &title);

Q_SIGNALS:
    // Emitted by the primary for every command a later start sent.
    void commandReceived(const QString &command);
};

class LocalSocketSingleInstance : public SingleInstance
{
    Q_OBJECT
public:
    explicit LocalSocketSingleInstance(const QString &title, QObject *parent = nullptr);
    ~LocalSocketSingleInstance() override;

    bool tryBecomePrimary() override;
    bool isPrimary() const override;
    bool sendToPrimary(const QString &command, int timeoutMs = 2000) override;

private:
    void acceptConnection();

    QString m_name;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_alone = false;
};
