#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

#include "platform/TextFile.h"

namespace {

const QString kGroup = QStringLiteral("Options");

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const QString &title)
{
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
    // The user made the file read-only: changes stay here, never reaching QSettings (which
    // would write them even so when running as root). No value: the key is removed.
    bool readOnly = false;
    QHash<QString, std::optional<QString>> held;

    // Whether a change must be held; the user may make the file read-only while we run.
    bool holding();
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

// Decided by the mode bits, not by access(): root may write anywhere, but a file without
// its owner's write bit was made read-only on purpose.
bool readOnlyByMode(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

QString problemText(const QString &detail)
{
    return QStringLiteral("Die Einstellungen konnten nicht gelesen werden; das Programm verwendet die "
                          "Voreinstellungen und überschreibt die Datei nicht.\r\n\r\n") + detail;
}

}  // namespace

bool IniSettingsStore::Impl::holding()
{
    if (!readOnly && readOnlyByMode(path))
        readOnly = true;
    return readOnly;
}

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
        return;
    }
    d->readOnly = readOnlyByMode(d->path);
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
    if (const auto it = d->held.constFind(key); it != d->held.cend())
        return it->value_or(defaultValue);
    const QVariant v = d->settings->value(key);
    return v.isValid() ? v.toString() : defaultValue;
}

bool IniSettingsStore::contains(const QString &key) const
{
    if (!d->settings)
        return d->inMemory.contains(key);
    if (const auto it = d->held.constFind(key); it != d->held.cend())
        return it->has_value();
    return d->settings->contains(key);
}

void IniSettingsStore::setValue(const QString &key, const QString &value)
{
    if (d->settings && d->holding())
        d->held.insert(key, value);
    else if (d->settings)
        d->settings->setValue(key, value);
    else
        d->inMemory.insert(key, value);
}

void IniSettingsStore::remove(const QString &key)
{
    if (d->settings && d->holding())
        d->held.insert(key, std::nullopt);
    else if (d->settings)
        d->settings->remove(key);
    else
        d->inMemory.remove(key);
}

QStringList IniSettingsStore::keys() const
{
    if (!d->settings)
        return d->inMemory.keys();
    QStringList result = d->settings->childKeys();
    for (auto it = d->held.cbegin(); it != d->held.cend(); ++it) {
        if (!it->has_value())
            result.removeAll(it.key());
        else if (!result.contains(it.key()))
            result.append(it.key());
    }
    return result;
}

bool IniSettingsStore::sync()
{
    // Settings that did not load are not written back: loadProblem() has said so.
    if (!d->settings)
        return true;
    if (d->holding() && !readOnlyByMode(d->path)) {
        // Writable again: what was held goes to the file now.
        d->readOnly = false;
        for (auto it = d->held.cbegin(); it != d->held.cend(); ++it) {
            if (it->has_value())
                d->settings->setValue(it.key(), **it);
            else
                d->settings->remove(it.key());
        }
        d->held.clear();
    }
    d->settings->sync();  // with nothing pending it only reads what others wrote
    if (d->readOnly) {
        // A read-only file is left as it is, mode and bytes; changes it already holds need no saving.
        d->held.removeIf([this](const auto &it) {
            return it.value() ? d->settings->value(it.key()) == QVariant(*it.value())
                              : !d->settings->contains(it.key());
        });
        return d->held.isEmpty();
    }
    if (QFile::exists(d->path))
        QFile::setPermissions(d->path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return d->settings->status() == QSettings::NoError;
}

QString IniSettingsStore::loadProblem() const { return d->problem; }
