#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "platform/Shell.h"

// Records every call ("openAddress https://x", ...) and answers from its fields; nothing
// leaves the process. Shortcuts and autostart entries are kept in memory.
class FakeShell : public Shell
{
public:
    bool openDocument(const QString &path) override;
    bool openAddress(const QString &address) override;
    QString associatedProgram(const QString &filePath) override;
    bool moveToTrash(const QString &path, QString *error = nullptr) override;
    bool createShortcut(const QString &linkFile, const ShortcutSpec &entry) override;
    bool createAutostartEntry(const QString &name, const ShortcutSpec &entry) override;
    bool autostartEntryExists(const QString &name) const override;
    bool removeAutostartEntry(const QString &name) override;
    QString specialFolder(SpecialFolder which) const override;

    QStringList calls;
    bool answer = true;              // what the opening and trash calls give
    QString problem = QStringLiteral("fake failure");  // openProblem() after a refused opening
    QString associated;              // what associatedProgram gives
    QList<std::pair<QString, ShortcutSpec>> shortcuts;  // linkFile or autostart name
    QStringList autostart;
};
