/*
 * Keeps secrets in the desktop's Secret Service through QtKeychain. Whether the service runs is
 * checked once, when the vault is built; read and write rely on that answer, so a service started
 * later goes unnoticed until another vault is opened. Each access blocks its caller in a local
 * event loop until the job ends or times out.
 */
#include "ftp/PasswordVault.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("raderuzado-suite");
// A Secret Service that does not answer must not hold up the start for long.
constexpr int kJobTimeoutMs = 10000;

// Runs a keychain job to its end; false when it failed or took too long.
bool runJob(QKeychain::Job &job)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // With the loop as context, the timer cannot fire once the loop is gone.
    QTimer::singleShot(kJobTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    // A job may finish inside start(); quit() has no effect before exec(), so waiting then would
    // last the full 10 seconds.
    if (!finished)
        loop.exec();
    return finished && job.error() == QKeychain::NoError;
}

}  // namespace

std::unique_ptr<PasswordVault> PasswordVault::open()
{
    return std::make_unique<KeychainPasswordVault>(kService);
}

KeychainPasswordVault::KeychainPasswordVault(const QString &service)
    : m_service(service), m_available(serviceRunning())
{
}

bool KeychainPasswordVault::serviceRunning()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // A failed D-Bus call yields the default value, false.
    return bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
}

std::optional<QString> KeychainPasswordVault::read(const QString &key)
{
    if (!m_available)
        return std::nullopt;
    QKeychain::ReadPasswordJob job(m_service);
    // The job lives on the stack, so QtKeychain must not delete it.
    job.setAutoDelete(false);
    // Without a secure backend the job then fails rather than use plain-text storage.
    job.setInsecureFallback(false);
    job.setKey(key);
    if (!runJob(job))
        return std::nullopt;
    return job.textData();
}

bool KeychainPasswordVault::write(const QString &key, const QString &secret)
{
    if (!m_available)
        return false;
    QKeychain::WritePasswordJob job(m_service);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(secret);
    return runJob(job);
}
