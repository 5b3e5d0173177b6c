#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ProcessRunner;

// What a shortcut (.desktop file) or an autostart entry starts.
struct ShortcutSpec {
    QString target;            // the program or document
    QStringList arguments;     // each its own argument (QProcess::splitCommand for a text)
    QString description;       // Comment=
    QString workingDirectory;  // Path=
    QString name;              // Name=; empty: the target's file name
};

enum class SpecialFolder { Documents, PublicShare, Desktop, Pictures };

// The desktop shell: documents and web addresses, associated programs, the trash,
// shortcuts, autostart entries and special folders.
class Shell
{
public:
    virtual ~Shell() = default;

    // Opens a file in its associated program.
    virtual bool openDocument(const QString &path) = 0;
    // Opens an http, https or mailto address; every other scheme is refused (false). A mail
    // link reaches the mail program with its recipients, subject and body only.
    virtual bool openAddress(const QString &address) = 0;
    // Why the last opening was refused or could not be handed on; empty after a success.
    QString openProblem() const { return m_openProblem; }
    // An opening that was handed on but failed afterwards (the desktop found no program
    // for it, or the program it chose failed): what was to be opened and why. Called on
    // the thread that asked, later, from the event loop.
    std::function<void(const QString &target, const QString &reason)> openFailed;
    // Full path of the program that would open the file; empty when none, or when the file
    // is itself a program.
    virtual QString associatedProgram(const QString &filePath) = 0;
    // Moves a file or folder to the user's trash. False (with a reason) when it did not
    // land in a trash folder.
    virtual bool moveToTrash(const QString &path, QString *error = nullptr) = 0;
    // Writes (or replaces) a .desktop launcher at linkFile, atomically.
    virtual bool createShortcut(const QString &linkFile, const ShortcutSpec &entry) = 0;
    // $XDG_CONFIG_HOME/autostart/<name>.desktop
    virtual bool createAutostartEntry(const QString &name, const ShortcutSpec &entry) = 0;
    virtual bool autostartEntryExists(const QString &name) const = 0;
    virtual bool removeAutostartEntry(const QString &name) = 0;
    // The folder with a final "/"; empty when the system names none.
    virtual QString specialFolder(SpecialFolder which) const = 0;

    // The desktop's shell. The runner (optional) is used for xdg-mime.
    static std::unique_ptr<Shell> create(ProcessRunner *runner = nullptr);
    // True for http, https and mailto addresses.
    static bool isAllowedAddress(const QString &address);
    // $XDG_CONFIG_HOME/autostart/<name>.desktop
    static QString autostartPath(const QString &name);
    // The text of a .desktop file for entry.
    static QByteArray desktopEntryText(const ShortcutSpec &entry);
    // What an exit code of xdg-open means, in the words of the message that shows it.
    static QString openerExitText(int exitCode);

protected:
    QString m_openProblem;
};

class XdgShell : public Shell
{
public:
    explicit XdgShell(ProcessRunner *runner = nullptr);
    ~XdgShell() override;

    bool openDocument(const QString &path) override;
    bool openAddress(const QString &address) override;
    QString associatedProgram(const QString &filePath) override;
    bool moveToTrash(const QString &path, QString *error = nullptr) override;
    bool createShortcut(const QString &linkFile, const ShortcutSpec &entry) override;
    bool createAutostartEntry(const QString &name, const ShortcutSpec &entry) override;
    bool autostartEntryExists(const QString &name) const override;
    bool removeAutostartEntry(const QString &name) override;
    QString specialFolder(SpecialFolder which) const override;

private:
    // Hands target to xdg-open without waiting; its failure comes back through openFailed.
    bool startOpener(const QString &target);

    std::unique_ptr<ProcessRunner> m_ownRunner;
    ProcessRunner *m_runner;
};
