#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#include "platform/TextFile.h"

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
    QString problem;                  // the file could not be read: nothing goes to it
    QHash<QString, QString> inMemory; // the values of this run then
};

namespace {

// Why the file at path cannot be read as settings; empty when it can (or is not there).
// QSettings itself would block on a FIFO and overwrite a file it could not read.
QString unreadable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return QString();
    if (const QString problem = TextFile::regularFileProblem(path); !problem.isEmpty())
        return problem;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString() + QStringLiteral(": ") + path;
    return QString();
}

QString problemText(const QString &detail)
{
    return QStringLiteral("Die Einstellungen konnten nicht gelesen werden; das Programm verwendet die "
                          "Voreinstellungen und überschreibt die Datei nicht.\r\n\r\n") + detail;
}

}  // namespace

IniSettingsStore::IniSettingsStore(const QString &title, const QString &path) : d(std::make_unique<Impl>())
{
    d->title = title;
    d->path = path.isEmpty() ? filePath(title) : path;
    if (const QString problem = unreadable(d->path); !problem.isEmpty()) {
        d->problem = problemText(problem);
        return;
    }
    QDir().mkpath(QFileInfo(d->path).absolutePath());
    d->settings = std::make_unique<QSettings>(d->path, QSettings::IniFormat);
    d->settings->beginGroup(kGroup);
    if (d->settings->status() != QSettings::NoError) {
        d->problem = problemText(QStringLiteral("Die Datei ist keine lesbare Einstellungsdatei: ") + d->path);
        d->settings.reset();
    }
}

IniSettingsStore::~IniSettingsStore()
{
    sync();
}

QString IniSettingsStore::title() const { return d->title; }

QString IniSettingsStore::value(const QString &key, const QString &defaultValue) const
{
    if (!d->settings)
        return d->inMemory.value(key, defaultValue);
    const QVariant v = d->settings->value(key);
    return v.isValid() ? v.toString() : defaultValue;
}

bool IniSettingsStore::contains(const QString &key) const
{
    return d->settings ? d->settings->contains(key) : d->inMemory.contains(key);
}

void IniSettingsStore::setValue(const QString &key, const QString &value)
{
    if (d->settings)
        d->settings->setValue(key, value);
    else
        d->inMemory.insert(key, value);
}

void IniSettingsStore::remove(const QString &key)
{
    if (d->settings)
        d->settings->remove(key);
    else
        d->inMemory.remove(key);
}

QStringList IniSettingsStore::keys() const
{
    return d->settings ? d->settings->childKeys() : d->inMemory.keys();
}

bool IniSettingsStore::sync()
{
    // Settings that did not load are not written back: loadProblem() has said so.
    if (!d->settings)
        return true;
    d->settings->sync();
    if (QFile::exists(d->path))
        QFile::setPermissions(d->path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return d->settings->status() == QSettings::NoError;
}

QString IniSettingsStore::loadProblem() const { return d->problem; }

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
