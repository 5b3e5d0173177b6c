#pragma once
#include <QString>
#include <QStringList>

#include "platform/SettingsStore.h"

// Values in memory, shared by every store of the same title in this process.
class MemorySettingsStore : public SettingsStore
{
public:
    explicit MemorySettingsStore(const QString &title = QStringLiteral("Test"));
    ~MemorySettingsStore() override;

    QString title() const override;
    QString value(const QString &key, const QString &defaultValue) const override;
    bool contains(const QString &key) const override;
    void setValue(const QString &key, const QString &value) override;
    void remove(const QString &key) override;
    QStringList keys() const override;
    bool sync() override { return true; }

    // Forgets every title's in-memory values (between tests).
    static void clearAll();

private:
    QString m_title;
};
