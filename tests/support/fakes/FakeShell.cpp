/*
 * Stands in for the desktop shell without touching it: actions are written to calls as "method
 * argument" and succeed or fail by the test's answer flag. Shortcuts and autostart names are kept
 * in lists instead of files, so a test can read back what was made. The two const queries leave no
 * trace in calls.
 */
#include "fakes/FakeShell.h"

#include <QDir>

bool FakeShell::openDocument(const QString &path)
{
    calls << QStringLiteral("openDocument ") + path;
    m_openProblem = answer ? QString() : problem;
    return answer;
}

bool FakeShell::openAddress(const QString &address)
{
    calls << QStringLiteral("openAddress ") + address;
    // Even with answer set, an address that isAllowedAddress() turns down is not opened and leaves
    // the problem text behind.
    const bool opened = answer && isAllowedAddress(address);
    m_openProblem = opened ? QString() : problem;
    return opened;
}

QString FakeShell::associatedProgram(const QString &filePath)
{
    calls << QStringLiteral("associatedProgram ") + filePath;
    return associated;
}

bool FakeShell::moveToTrash(const QString &path, QString *error)
{
    calls << QStringLiteral("moveToTrash ") + path;
    if (!answer && error)
        *error = QStringLiteral("fake failure");
    return answer;
}

bool FakeShell::createShortcut(const QString &linkFile, const ShortcutSpec &entry)
{
    calls << QStringLiteral("createShortcut ") + linkFile;
    if (answer)
        shortcuts.append({linkFile, entry});
    return answer;
}

bool FakeShell::createAutostartEntry(const QString &name, const ShortcutSpec &entry)
{
    calls << QStringLiteral("createAutostartEntry ") + name;
    if (!answer)
        return false;
    // Creating the same name again adds another shortcut but keeps the name in autostart once.
    shortcuts.append({name, entry});
    if (!autostart.contains(name))
        autostart << name;
    return true;
}

bool FakeShell::autostartEntryExists(const QString &name) const
{
    return autostart.contains(name);
}

bool FakeShell::removeAutostartEntry(const QString &name)
{
    calls << QStringLiteral("removeAutostartEntry ") + name;
    // Succeeds whatever answer says, also for a name that was never there.
    autostart.removeAll(name);
    return true;
}

QString FakeShell::specialFolder(SpecialFolder which) const
{
    switch (which) {
    case SpecialFolder::Documents:
        return QDir::homePath() + QStringLiteral("/Documents/");
    case SpecialFolder::Pictures:
        return QDir::homePath() + QStringLiteral("/Pictures/");
    case SpecialFolder::Desktop:
        return QDir::homePath() + QStringLiteral("/Desktop/");
    // The one folder here without a path: it yields an empty string.
    case SpecialFolder::PublicShare:
        break;
    }
    return {};
}
