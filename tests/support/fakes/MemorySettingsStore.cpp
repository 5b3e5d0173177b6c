/*
 * Keeps settings in one process-wide map from title to key and value. A store holds nothing but
 * its title, so two stores of one title see each other's changes and values outlive both. Each
 * access takes the one mutex; clearAll() empties all titles.
 */
#include "fakes/MemorySettingsStore.h"

#include <QHash>
#include <QMutex>

namespace {

struct MemoryValues {
    QMutex mutex;
    QHash<QString, QHash<QString, QString>> byTitle;
};

MemoryValues &memory()
{
    static MemoryValues m;
    return m;
}

}  // namespace

MemorySettingsStore::MemorySettingsStore(const QString &title) : m_title(title) {}
MemorySettingsStore::~MemorySettingsStore() = default;

QString MemorySettingsStore::title() const { return m_title; }

QString MemorySettingsStore::value(const QString &key, const QString &defaultValue) const
{
    QMutexLocker lock(&memory().mutex);
    // operator[] adds an empty table for a title not seen yet, so even this read can change the
    // map and needs the lock.
    const auto &values = memory().byTitle[m_title];
    auto it = values.constFind(key);
    // A key stored with an empty text gives that text; the default is for a missing key.
    return it == values.cend() ? defaultValue : it.value();
}

bool MemorySettingsStore::contains(const QString &key) const
{
    QMutexLocker lock(&memory().mutex);
    return memory().byTitle[m_title].contains(key);
}

void MemorySettingsStore::setValue(const QString &key, const QString &value)
{
    QMutexLocker lock(&memory().mutex);
    memory().byTitle[m_title].insert(key, value);
}

void MemorySettingsStore::remove(const QString &key)
{
    QMutexLocker lock(&memory().mutex);
    memory().byTitle[m_title].remove(key);
}

QStringList MemorySettingsStore::keys() const
{
    QMutexLocker lock(&memory().mutex);
    return memory().byTitle[m_title].keys();
}

void MemorySettingsStore::clearAll()
{
    QMutexLocker lock(&memory().mutex);
    memory().byTitle.clear();
}
