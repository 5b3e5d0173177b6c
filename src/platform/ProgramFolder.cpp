/*
 * Resolves the per-user data and cache folders and copies shipped files into the data folder where
 * they are missing. ensure() does the copying, on the calling thread or, through
 * fillInBackground(), on a second one. Both sides meet in one function-local BackgroundFill, whose
 * mutex guards the future and the taken flag. waitFilled() and takeFillFailures() copy the future
 * out under the lock but wait on it without holding the lock.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <future>
#include <mutex>

#include "platform/AtomicSave.h"

namespace {

// A relative value is treated like an unset one: with XDG_CACHE_HOME=tmp the result is
// <home>/.cache/raderuzado-suite/.
QString xdgFolder(const char *var, const QString &fallback)
{
    QString base = qEnvironmentVariable(var);
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + fallback;
    return base + QStringLiteral("/raderuzado-suite/");
}

struct BackgroundFill {
    std::mutex mutex;
    std::shared_future<QStringList> result;
    bool taken = false;
};

BackgroundFill &backgroundFill()
{
    static BackgroundFill fill;
    return fill;
}

std::shared_future<QStringList> fillResult()
{
    BackgroundFill &fill = backgroundFill();
    const std::lock_guard<std::mutex> lock(fill.mutex);
    return fill.result;
}

}  // namespace

namespace ProgramFolder {

QString path()
{
    return xdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QString cachePath()
{
    return xdgFolder("XDG_CACHE_HOME", QStringLiteral("/.cache"));
}

QString shippedDataPath()
{
    return shippedDataPath(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

QString shippedDataPath(const QString &programDir)
{
    const QString env = qEnvironmentVariable("SUITE_DATA");
    if (!env.isEmpty() && QFileInfo(env).isDir())
        return QDir(env).absolutePath();
    // Without this check an empty programDir would make the loop look for "/data" at the root of
    // the file system.
    if (!programDir.isEmpty()) {
        const QString &app = programDir;
        for (const QString &rel : {QStringLiteral("/data"), QStringLiteral("/../share/raderuzado-suite"),
                                   QStringLiteral("/../data")}) {
            if (QFileInfo(app + rel).isDir())
                return QDir(app + rel).absolutePath();
        }
    }
#ifdef SUITE_SOURCE_DATA_DIR
    if (QFileInfo(QStringLiteral(SUITE_SOURCE_DATA_DIR)).isDir())
        return QStringLiteral(SUITE_SOURCE_DATA_DIR);
#endif
    return QString();
}

QStringList ensure()
{
    return ensure(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

QString executableFolder()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return exe.isEmpty() ? QString() : QFileInfo(exe).absolutePath();
}

QStringList ensure(const QString &programDir)
{
    QStringList failed;
    const QString target = path();
    QDir().mkpath(target);
    const QString source = shippedDataPath(programDir);
    if (source.isEmpty())
        return failed;
    const QDir src(source);
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = src.relativeFilePath(file);
        const QString dest = target + rel;
        // Whatever already exists stays, so a repeated run copies only what is missing.
        if (QFileInfo::exists(dest))
            continue;
        QDir().mkpath(QFileInfo(dest).absolutePath());
        if (!AtomicSave::copy(file, dest))
            failed.append(rel);
    }
    return failed;
}

void fillInBackground(const QString &programDir)
{
    BackgroundFill &fill = backgroundFill();
    const std::lock_guard<std::mutex> lock(fill.mutex);
    if (fill.result.valid())
        return;
    // The lambda keeps its own copy of programDir, so the caller's string may go away meanwhile.
    // std::launch::async forces a real thread; the default policy could put the copying off until
    // somebody waits.
    fill.result = std::async(std::launch::async, [programDir] { return ensure(programDir); }).share();
}

void waitFilled()
{
    const std::shared_future<QStringList> result = fillResult();
    if (result.valid())
        result.wait();
}

QStringList takeFillFailures()
{
    const std::shared_future<QStringList> result = fillResult();
    if (!result.valid())
        return {};
    // get() blocks until the fill has ended, so it runs before the lock is taken. A shared future
    // can be read repeatedly, which is why the taken flag is needed to hand the list out once.
    const QStringList failed = result.get();
    BackgroundFill &fill = backgroundFill();
    const std::lock_guard<std::mutex> lock(fill.mutex);
    if (fill.taken)
        return {};
    fill.taken = true;
    return failed;
}

}  // namespace ProgramFolder
