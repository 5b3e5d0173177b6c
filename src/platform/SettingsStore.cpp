#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kGroup = QStringLiteral("Options");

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

std::unique_ptr<SettingsStore> SettingsStore::open(const QString &title)
{
    if (qEnvironmentVariable("SUITE_SETTINGS") == QLatin1String("memory"))
        return std::make_unique<MemorySettingsStore>(title);
    return std::make_unique<IniSettingsStore>(title);
}

QString SettingsStore::folder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/raderuzado-suite");
}

QString SettingsStore::filePath(const QString &title)
{
    return folder() + u'/' + title + QStringLiteral(".ini");
}

struct IniSettingsStore::Impl {
    QString title;
    QString path;
    std::unique_ptr<QSettings> settings;
};

IniSettingsStore::IniSettingsStore(const QString &title, const QString &path) : d(std::make_unique<Impl>())
{
    d->title = title;
    d->path = path.isEmpty() ? filePath(title) : path;
    QDir().mkpath(QFileInfo(d->path).absolutePath());
    d->settings = std::make_unique<QSettings>(d->path, QSettings::IniFormat);
    d->settings->beginGroup(kGroup);
}

IniSettingsStore::~IniSettingsStore()
{
    sync();
}

QString IniSettingsStore::title() const { return d->title; }

QString IniSettingsStore::value(const QString &key, const QString &defaultValue) const
{
    const QVariant v = d->settings->value(key);
    return v.isValid() ? v.toString() : defaultValue;
}

bool IniSettingsStore::contains(const QString &key) const { return d->settings->contains(key); }

void IniSettingsStore::setValue(const QString &key, const QString &value) { d->settings->setValue(key, value); }

void IniSettingsStore::remove(const QString &key) { d->settings->remove(key); }

QStringList IniSettingsStore::keys() const { return d->settings->childKeys(); }

bool IniSettingsStore::sync()
{
    d->settings->sync();
    if (QFile::exists(d->path))
        QFile::setPermissions(d->path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return d->settings->status() == QSettings::NoError;
}

MemorySettingsStore::MemorySettingsStore(const QString &title) : m_title(title) {}
MemorySettingsStore::~MemorySettingsStore() = default;

QString MemorySettingsStore::title() const { return m_title; }

QString MemorySettingsStore::value(const QString &key, const QString &defaultValue) const
{
    QMutexLocker lock(&memory().mutex);
    const auto &values = memory().byTitle[m_title];
    auto it = values.constFind(key);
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
