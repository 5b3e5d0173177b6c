/*
 * Connects the programs with a freedesktop.org desktop: it opens files and addresses through
 * xdg-open, asks xdg-mime for associated programs, fills the trash, writes .desktop launchers and
 * finds the user's folders. Opening a document or an address ends in startOpener(), which reports
 * a failed start through its return value and m_openProblem, and a later failure of xdg-open
 * through the openFailed callback. Shortcuts and autostart entries share createShortcut() and
 * desktopEntryText().
 */
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include "platform/AtomicSave.h"
#include "platform/DesktopEntry.h"
#include "platform/ProcessRunner.h"

namespace {

// A relative path in the variable is ignored like an unset one. The fallback has to start with
// "/", since it is appended directly to the home path.
QString xdgHome(const char *var, const QString &fallback)
{
    const QString base = qEnvironmentVariable(var);
    if (!base.isEmpty() && QDir::isAbsolutePath(base))
        return base;
    return QDir::homePath() + fallback;
}

// An empty folder stays empty; a slash added to it would turn "nothing found" into the root
// folder.
QString withSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

// The user's own folder comes first, so findDesktopFile() prefers a user's entry to a system-wide
// one with the same id.
QStringList applicationFolders()
{
    QStringList folders{xdgHome("XDG_DATA_HOME", QStringLiteral("/.local/share")) + QStringLiteral("/applications")};
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &d : dirs.split(u':', Qt::SkipEmptyParts))
        folders.append(d + QStringLiteral("/applications"));
    return folders;
}

// A desktop-file id "vendor-app.desktop" may also live as "vendor/app.desktop".
QString findDesktopFile(const QString &id)
{
    if (id.isEmpty() || id.contains(u'/'))
        return {};
    QStringList candidates{id};
    // One dash at a time is replaced: "a-b-c.desktop" adds "a/b-c.desktop" and "a-b/c.desktop" to
    // the candidates. The loop ends at -1, when no dash is left, and a leading dash at position 0
    // ends it as well.
    for (qsizetype dash = id.indexOf(u'-'); dash > 0; dash = id.indexOf(u'-', dash + 1)) {
        QString sub = id;
        sub[dash] = u'/';
        candidates.append(sub);
    }
    for (const QString &folder : applicationFolders()) {
        for (const QString &c : candidates) {
            const QString path = folder + u'/' + c;
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}

// The program of an Exec= line: "env A=1 prog %f" starts prog.
QString execProgram(const QString &exec)
{
    QStringList args = DesktopEntry::splitExec(exec);
    if (!args.isEmpty() && QFileInfo(args.first()).fileName() == QLatin1String("env")) {
        args.removeFirst();
        while (!args.isEmpty() && (args.first().contains(u'=') || args.first().startsWith(u'-')))
            args.removeFirst();
    }
    if (args.isEmpty())
        return {};
    const QString program = args.first();
    // An absolute path must name an executable file, while a bare name is searched in PATH. Either
    // way an unusable program gives an empty string.
    if (QDir::isAbsolutePath(program)) {
        const QFileInfo fi(program);
        return fi.isFile() && fi.isExecutable() ? program : QString();
    }
    return QStandardPaths::findExecutable(program);
}

// Files of these types are programs themselves, so associatedProgram() names no other program for
// them.
bool isProgramType(const QString &mime)
{
    static const QStringList types{
        QStringLiteral("application/x-executable"),     QStringLiteral("application/x-pie-executable"),
        QStringLiteral("application/x-sharedlib"),      QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/x-ms-dos-executable"), QStringLiteral("application/x-msdownload"),
        QStringLiteral("application/vnd.microsoft.portable-executable"), QStringLiteral("application/x-desktop")};
    return types.contains(mime);
}

QString firstLine(const QByteArray &out)
{
    return QString::fromUtf8(out).section(u'\n', 0, 0).trimmed();
}

// Qt 6.4 reports success even when it could not make the trash and moved the file to
// "files/<name>" under the current folder; only an absolute path inside a trash counts.
bool isInTrash(const QString &pathInTrash)
{
    if (!QDir::isAbsolutePath(pathInTrash) || !QFileInfo::exists(pathInTrash))
        return false;
    // <trash>/files/<name>, where <trash> is "Trash", ".Trash-<uid>" or ".Trash/<uid>".
    const QStringList parts = QDir::cleanPath(pathInTrash).split(u'/', Qt::SkipEmptyParts);
    // /home/u/.local/share/Trash/files/a.txt has seven parts: the name is last, "files" is at n -
    // 2 and "Trash" at n - 3. In .Trash/1000/files/a.txt the folder .Trash is at n - 4, hence the
    // extra check for a fourth part.
    const qsizetype n = parts.size();
    if (n < 3 || parts.at(n - 2) != QLatin1String("files"))
        return false;
    const QString &trash = parts.at(n - 3);
    return trash == QLatin1String("Trash") || trash.startsWith(QLatin1String(".Trash-"))
           || (n >= 4 && parts.at(n - 4) == QLatin1String(".Trash"));
}

// There are three kinds of answer: an empty string when the file or the entry is missing, "-" when
// the entry names no usable folder, and otherwise the cleaned absolute path. specialFolder() goes
// on to its fallback only for the empty string.
QString userDirsEntry(const QString &key)
{
    QFile file(xdgHome("XDG_CONFIG_HOME", QStringLiteral("/.config")) + QStringLiteral("/user-dirs.dirs"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString prefix = QStringLiteral("XDG_%1_DIR=").arg(key);
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (!line.startsWith(prefix))
            continue;
        QString value = line.mid(prefix.size()).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        // mid(5) cuts the five characters of "$HOME", so "$HOME/Bilder" becomes the home path
        // followed by "/Bilder".
        if (value.startsWith(QLatin1String("$HOME")))
            value = QDir::homePath() + value.mid(5);
        value = QDir::cleanPath(value);
        // A folder set to the home folder itself means the user switched it off.
        if (!QDir::isAbsolutePath(value) || value == QDir::cleanPath(QDir::homePath()))
            return QStringLiteral("-");
        return value;
    }
    return {};
}

}  // namespace

std::unique_ptr<Shell> Shell::create(ProcessRunner *runner)
{
    return std::make_unique<XdgShell>(runner);
}

namespace {

// A mail link rebuilt from its addresses, subject and body. Anything else a mail program may
// act on (attach=, cc=, headers, ...) is dropped; empty when the addresses are unusable.
QString mailAddress(const QUrl &url)
{
    const QString to = url.path(QUrl::FullyDecoded);
    if (to.trimmed().isEmpty())
        return {};
    // The path is already decoded here, so an encoded %3F shows up as "?" and the whole link is
    // refused. Control characters, line breaks among them, are refused too.
    for (const QChar c : to) {
        if (c.category() == QChar::Other_Control || c == u'?' || c == u'&' || c == u'#')
            return {};
    }
    QUrl rebuilt;
    rebuilt.setScheme(QStringLiteral("mailto"));
    rebuilt.setPath(to, QUrl::DecodedMode);
    QStringList kept;
    // The outer loop fixes the order, subject before body, whatever the link had.
    // "cc=x&Subject=a&subject=b&body=c" leaves "subject=a&body=c".
    for (const QString &name : {QStringLiteral("subject"), QStringLiteral("body")}) {
        // Field names are compared ignoring case; the first of each counts. The value keeps
        // its encoding, so a "&" in it stays text.
        for (const QString &item : url.query(QUrl::FullyEncoded).split(u'&')) {
            const QString key = QUrl::fromPercentEncoding(item.section(u'=', 0, 0).toLatin1());
            if (key.compare(name, Qt::CaseInsensitive) == 0) {
                kept << name + u'=' + item.section(u'=', 1);
                break;
            }
        }
    }
    QString result = rebuilt.toString(QUrl::FullyEncoded);
    if (!kept.isEmpty())
        result += u'?' + kept.join(u'&');
    return result;
}

// What openAddress hands to the system: the trimmed web address, or a mail address with
// only its recipients, subject and body; empty when refused.
QString addressToOpen(const QString &address)
{
    // Strict mode makes a malformed address invalid instead of repairing it silently.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return mailAddress(url);
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return address.trimmed();
    return {};
}

}  // namespace

// Asks the same function as openAddress(), so the check and the opening cannot disagree about an
// address.
bool Shell::isAllowedAddress(const QString &address)
{
    return !addressToOpen(address).isEmpty();
}

QString Shell::autostartPath(const QString &name)
{
    // A slash would lead into a subfolder, so "a/b" becomes "a_b.desktop". The names "a/b" and
    // "a_b" therefore share one entry.
    QString file = name;
    file.replace(u'/', u'_');
    return xdgHome("XDG_CONFIG_HOME", QStringLiteral("/.config")) + QStringLiteral("/autostart/") + file
           + QStringLiteral(".desktop");
}

QByteArray Shell::desktopEntryText(const ShortcutSpec &entry)
{
    QStringList exec;
    // A target that is not found as a path, such as a bare command name, is taken for a program
    // and goes into Exec without xdg-open. A relative target is looked up from the current folder.
    const QFileInfo target(entry.target);
    // A document or folder is opened by its associated program, as a Windows link does.
    if (target.exists() && !(target.isFile() && target.isExecutable()))
        exec << QStringLiteral("xdg-open");
    exec << entry.target;
    exec << entry.arguments;
    QStringList quoted;
    for (const QString &a : exec)
        quoted << DesktopEntry::quoteArgument(a);

    // completeBaseName() drops only the last suffix: "tool.v2.sh" is shown as "tool.v2".
    const QString name = entry.name.isEmpty() ? target.completeBaseName() : entry.name;
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QStringLiteral("Name=") + DesktopEntry::escapeValue(name) + u'\n';
    if (!entry.description.isEmpty())
        text += QStringLiteral("Comment=") + DesktopEntry::escapeValue(entry.description) + u'\n';
    // Two layers are needed: the arguments were quoted one by one for the Exec syntax, and the
    // joined line is then escaped like the other string values of the entry.
    text += QStringLiteral("Exec=") + DesktopEntry::escapeValue(quoted.join(u' ')) + u'\n';
    if (!entry.workingDirectory.isEmpty())
        text += QStringLiteral("Path=") + DesktopEntry::escapeValue(entry.workingDirectory) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

// A runner that is passed in stays the caller's and must outlive this object. With null the shell
// creates and owns one.
XdgShell::XdgShell(ProcessRunner *runner) : m_runner(runner)
{
    if (!m_runner) {
        m_ownRunner = std::make_unique<LinuxProcessRunner>();
        m_runner = m_ownRunner.get();
    }
}

XdgShell::~XdgShell() = default;

bool XdgShell::openDocument(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        m_openProblem = QStringLiteral("Die Datei oder der Ordner ist nicht vorhanden.");
        return false;
    }
    // The absolute path starts with "/", so xdg-open cannot take a file name such as "-x" for an
    // option, and its own working folder does not matter.
    return startOpener(QFileInfo(path).absoluteFilePath());
}

bool XdgShell::openAddress(const QString &address)
{
    const QString open = addressToOpen(address);
    if (open.isEmpty()) {
        m_openProblem = QStringLiteral("Nur http-, https- und mailto-Adressen werden geöffnet.");
        return false;
    }
    // The encoded form is passed on: an "ä" in the path goes out as %C3%A4.
    return startOpener(QUrl(open, QUrl::StrictMode).toString(QUrl::FullyEncoded));
}

QString Shell::openerExitText(int exitCode)
{
    switch (exitCode) {
    case 1:
        return QStringLiteral("xdg-open wurde falsch aufgerufen.");
    case 2:
        return QStringLiteral("Die Datei ist nicht vorhanden.");
    case 3:
        return QStringLiteral("Der Desktop kennt kein Programm dafür (xdg-open fand keines).");
    case 4:
        return QStringLiteral("Das Programm, das der Desktop dafür startete, meldete einen Fehler.");
    default:
        return QStringLiteral("xdg-open endete mit dem Code %1.").arg(exitCode);
    }
}

// Blocks until xdg-open has started, for five seconds at most. True means only that it started;
// how it ended is learned later in the finished handler, which needs a running event loop.
bool XdgShell::startOpener(const QString &target)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        m_openProblem = QStringLiteral("xdg-open ist nicht installiert.");
        return false;
    }
    // The error output goes to a file, not a pipe: the program xdg-open starts may outlive
    // us and must not die writing to a pipe nobody reads.
    QTemporaryFile errors(QDir::tempPath() + QStringLiteral("/suite-open-XXXXXX"));
    // The file has to outlast this local object. The finished handler deletes it, or the branch
    // for a failed start does.
    errors.setAutoRemove(false);
    if (!errors.open()) {
        m_openProblem = QStringLiteral("Keine temporäre Datei für xdg-open: ") + errors.errorString();
        return false;
    }
    const QString errorFile = errors.fileName();
    errors.close();
    // Not parented and never deleted while it runs: a QProcess that is destroyed kills its
    // program, and the opened program belongs to the user.
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({target});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(errorFile);
    // The handler gets a copy of the callback and does not capture this, so it still works when
    // the shell is gone. Changing openFailed later does not affect an opening already under way.
    const auto report = openFailed;
    QObject::connect(process, &QProcess::finished, process, [process, target, errorFile, report](int code, QProcess::ExitStatus status) {
        QFile file(errorFile);
        QString said;
        // At most 4096 bytes are read. Because the text is trimmed, the last line taken from it
        // below cannot be empty unless nothing was said at all.
        if (file.open(QIODevice::ReadOnly))
            said = QString::fromLocal8Bit(file.read(4096)).trimmed();
        file.remove();
        // Deletion waits for the event loop, because the object's own signal is still being
        // delivered here.
        process->deleteLater();
        if (status == QProcess::NormalExit && code == 0)
            return;
        QString reason = status == QProcess::NormalExit ? openerExitText(code)
                                                        : QStringLiteral("xdg-open wurde abgebrochen.");
        if (!said.isEmpty())
            reason += QStringLiteral("\r\n") + said.section(u'\n', -1);  // its own last words
        if (report)
            report(target, reason);
    });
    process->start();
    // QProcess emits no finished() for a program that failed to start, so the file and the object
    // are cleaned up here.
    if (!process->waitForStarted(5000)) {
        m_openProblem = QStringLiteral("xdg-open ließ sich nicht starten: ") + process->errorString();
        QFile::remove(errorFile);
        process->deleteLater();
        return false;
    }
    m_openProblem.clear();
    return true;
}

// Asks xdg-mime twice, first for the type of the file and then for the desktop id of that type's
// default program. The id leads to a desktop file, and its Exec line to an executable path. A step
// that fails or finds nothing ends the search with an empty string.
QString XdgShell::associatedProgram(const QString &filePath)
{
    if (filePath.isEmpty() || !QFileInfo(filePath).isFile())
        return {};
    ProcessOptions options;
    options.captureOutput = true;
    options.eventsWhileWaiting = false;
    options.timeoutMs = 5000;
    const ProcessResult type =
        m_runner->run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), filePath}, options);
    const QString mime = type.succeeded() ? firstLine(type.standardOutput) : QString();
    if (mime.isEmpty() || isProgramType(mime))
        return {};
    const ProcessResult def =
        m_runner->run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mime}, options);
    if (!def.succeeded())
        return {};
    // Several ids may come separated by ";": the first one wins, as it does for xdg-open.
    const QString id = firstLine(def.standardOutput).section(u';', 0, 0).trimmed();
    const QString desktopFile = findDesktopFile(id);
    if (desktopFile.isEmpty())
        return {};
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray entry = file.readAll();
    // A program that runs in a terminal shows no window of its own when started alone.
    if (DesktopEntry::value(entry, QStringLiteral("Terminal")).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return {};
    const QString program = execProgram(DesktopEntry::value(entry, QStringLiteral("Exec")));
    // Canonical paths see through symbolic links, so a file whose default program is the file
    // itself is recognised under another name too.
    if (program.isEmpty() || QFileInfo(program).canonicalFilePath() == QFileInfo(filePath).canonicalFilePath())
        return {};
    return program;
}

// Success means that the file was found inside a trash folder afterwards, not just that Qt
// reported a move. The error text is set on failure only, and error may be null.
bool XdgShell::moveToTrash(const QString &path, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const QFileInfo source(path);
    // exists() follows a link and is false for a dangling one; isSymLink() lets such a link be
    // trashed all the same.
    if (path.isEmpty() || (!source.exists() && !source.isSymLink()))
        return fail(QStringLiteral("not found: ") + path);

    const QString trash = xdgHome("XDG_DATA_HOME", QStringLiteral("/.local/share")) + QStringLiteral("/Trash");
    if (!QFileInfo::exists(trash)) {
        QDir().mkpath(trash);
        // Only a newly created trash gets mode 0700; the permissions of an existing one are left
        // alone.
        QFile::setPermissions(trash, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QDir().mkpath(trash + QStringLiteral("/files"));
    QDir().mkpath(trash + QStringLiteral("/info"));

    const QString absolute = source.absoluteFilePath();
    QString inTrash;
    const bool moved = QFile::moveToTrash(absolute, &inTrash);
    if (moved && isInTrash(inTrash))
        return true;
    if (moved && !inTrash.isEmpty()) {
        // Put a file that went astray back where it was, with its stray info entry gone.
        const QFileInfo stray(inTrash);
        // The file goes back only while its old path is still free, so nothing that has appeared
        // there is replaced.
        if (stray.exists() && !QFileInfo::exists(absolute) && QFile::rename(stray.absoluteFilePath(), absolute)) {
            // For a stray /x/files/a.txt this gives /x/info/a.txt.trashinfo.
            const QString info = QDir::cleanPath(stray.absolutePath() + QStringLiteral("/../info/") + stray.fileName()
                                                 + QStringLiteral(".trashinfo"));
            QFile::remove(info);
            // rmdir() removes empty folders only, so a folder that holds anything else stays.
            QDir().rmdir(stray.absolutePath());
            QDir().rmdir(QFileInfo(info).absolutePath());
        }
    }
    return fail(QStringLiteral("could not move to the trash: ") + path);
}

bool XdgShell::createShortcut(const QString &linkFile, const ShortcutSpec &entry)
{
    if (linkFile.isEmpty() || entry.target.isEmpty())
        return false;
    // The folder may not exist yet, for example autostart when the first entry is made.
    QDir().mkpath(QFileInfo(linkFile).absolutePath());
    if (!AtomicSave::write(linkFile, desktopEntryText(entry)))
        return false;
    // Desktops start only launchers marked executable.
    QFile::setPermissions(linkFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                        | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return true;
}

bool XdgShell::createAutostartEntry(const QString &name, const ShortcutSpec &entry)
{
    if (name.isEmpty())
        return false;
    return createShortcut(autostartPath(name), entry);
}

bool XdgShell::autostartEntryExists(const QString &name) const
{
    return !name.isEmpty() && QFileInfo::exists(autostartPath(name));
}

bool XdgShell::removeAutostartEntry(const QString &name)
{
    if (name.isEmpty())
        return false;
    const QString path = autostartPath(name);
    // An entry that is not there counts as removed, so calling this twice is no error.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

// The user's user-dirs.dirs decides first, and Qt is asked only when it has no entry. A folder
// that is found ends in "/"; an empty result means switched off or unknown.
QString XdgShell::specialFolder(SpecialFolder which) const
{
    QString key;
    // Documents relies on this default. PublicShare returns before the value is used.
    QStandardPaths::StandardLocation location = QStandardPaths::DocumentsLocation;
    switch (which) {
    case SpecialFolder::Documents:
        key = QStringLiteral("DOCUMENTS");
        break;
    case SpecialFolder::PublicShare:
        key = QStringLiteral("PUBLICSHARE");
        break;
    case SpecialFolder::Desktop:
        key = QStringLiteral("DESKTOP");
        location = QStandardPaths::DesktopLocation;
        break;
    case SpecialFolder::Pictures:
        key = QStringLiteral("PICTURES");
        location = QStandardPaths::PicturesLocation;
        break;
    }
    const QString entry = userDirsEntry(key);
    if (entry == QLatin1String("-"))
        return {};
    if (!entry.isEmpty())
        return withSlash(entry);
    // Qt has no public-share location; the others have the usual fallbacks.
    if (which == SpecialFolder::PublicShare)
        return {};
    const QString folder = QStandardPaths::writableLocation(location);
    // The home folder itself counts as no folder, as it does in userDirsEntry(). Both paths are
    // cleaned first, so a trailing slash cannot hide the match.
    if (folder.isEmpty() || QDir::cleanPath(folder) == QDir::cleanPath(QDir::homePath()))
        return {};
    return withSlash(folder);
}
