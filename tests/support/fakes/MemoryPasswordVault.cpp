/*
 * Keeps passwords in one process-wide table behind a mutex, so what one vault object writes
 * another reads, and values outlive the objects until clearAll().
 */
#include "fakes/MemoryPasswordVault.h"

#include <QHash>
#include <QMutex>

namespace {

struct MemoryValues {
    QMutex mutex;
    QHash<QString, QString> values;
};

MemoryValues &memory()
{
    static MemoryValues m;
    return m;
}

}  // namespace

std::optional<QString> MemoryPasswordVault::read(const QString &key)
{
    // Held until the value is copied out, so no write can move the entry the iterator points to.
    QMutexLocker lock(&memory().mutex);
    auto it = memory().values.constFind(key);
    if (it == memory().values.cend())
        return std::nullopt;
    return it.value();
}

bool MemoryPasswordVault::write(const QString &key, const QString &secret)
{
    QMutexLocker lock(&memory().mutex);
    memory().values.insert(key, secret);
    return true;
}

void MemoryPasswordVault::clearAll()
{
    QMutexLocker lock(&memory().mutex);
    memory().values.clear();
}
