/*
 * Maps a storage choice to a folder text, creates that folder, and copies files into it in two
 * stages: folderCopyPlan or updateCopyPlan lists the work without writing anything, and
 * runCopyPlan carries it out. No state is kept between calls, so a folder plan describes the disk
 * as it was when the plan was built. In the functions that yield a path an empty text means there
 * is no such folder, while makeDataFolder returns an empty text for success.
 */
#include "raderuzado/core/modSpeicherpfad.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#include "collection/ListFileCodec.h"
#include "platform/AtomicSave.h"

namespace modSpeicherpfad {

namespace {

// An empty text becomes "/", the root, which is why normaliseOnce tests for empty before it calls
// this.
QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Without the empty check, a folder the system does not name would become "/title/" at the root.
QString specialDataFolder(int csidl, const QString &title)
{
    const QString special = SpezialOrdnerPfad(csidl);
    return special.isEmpty() ? QString() : special + u'/' + title + u'/';
}

// One pass of the box's change handler, removing the title only where it is a whole
// path component ("/x/MeinRaderuzado/" keeps its folder).
QString normaliseOnce(const QString &text, const QString &title)
{
    QStringList parts = text.split(u'/');
    // Every part but the last is followed by "/".
    for (qsizetype i = parts.size() - 2; i >= 0; --i)
        if (parts[i] == title)
            parts.removeAt(i);
    // The loop runs backwards so that a removal does not shift the parts still to be checked. With
    // title "T", "/a/T/" splits into "", "a", "T", "" and comes back as "/a/".
    QString t = parts.join(u'/');
    // A text made of nothing but the title, such as "T/", ends here as empty instead of turning
    // into "/T/".
    if (t.isEmpty())
        return QString();
    return withSlash(t) + title + u'/';
}

// Compares text only, without resolving links. The added "/" keeps "/a/bc" from counting as inside
// "/a/b"; a folder counts as inside itself.
bool isInside(const QString &path, const QString &folder)
{
    const QString p = QDir::cleanPath(path) + u'/';
    const QString f = QDir::cleanPath(folder) + u'/';
    return p.startsWith(f);
}

}  // namespace

QString SpezialOrdnerPfad(int csidl)
{
    QStandardPaths::StandardLocation location;
    if (csidl == CSIDL_PERSONAL)
        location = QStandardPaths::DocumentsLocation;
    else if (csidl == CSIDL_COMMON_DOCUMENTS)
        location = QStandardPaths::PublicShareLocation;
    else
        return QString();
    QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty())
        return QString();
    // Cleaned first, so that a different spelling of the same path does not defeat the comparison
    // with the home folder.
    path = QDir::cleanPath(path);
    // XDG names a folder it has switched off as the home folder itself.
    if (path == QDir::cleanPath(QDir::homePath()))
        return QString();
    // Qt falls back to ~/Public when the user has none; only a real one counts.
    if (csidl == CSIDL_COMMON_DOCUMENTS && !QFileInfo(path).isDir())
        return QString();
    return path;
}

QString normaliseUserFolder(const QString &text, const QString &title)
{
    // One pass is not enough when the title stands last without a slash: with title "T", "/a/T"
    // first gives "/a/T/T/", the second pass gives "/a/T/", and the third changes nothing and ends
    // the loop.
    QString t = text;
    // The box runs its handler again after each rewrite, until the text stays as it is.
    for (int pass = 0; pass < 4; ++pass) {
        const QString next = normaliseOnce(t, title);
        if (next == t)
            break;
        t = next;
    }
    return t;
}

QString dataFolderFor(Choice choice, const QString &programFolder, const QString &userText, const QString &title)
{
    switch (choice) {
    case Programmordner:
        return withSlash(programFolder);
    case EigeneDateien:
        return specialDataFolder(CSIDL_PERSONAL, title);
    case GemeinsameDateien:
        return specialDataFolder(CSIDL_COMMON_DOCUMENTS, title);
    case FreierOrdner: {
        const QString folder = normaliseUserFolder(userText, title);
        // An empty text is not absolute either, so this one test refuses both cases.
        return QDir::isAbsolutePath(folder) ? folder : QString();
    }
    }
    return QString();
}

QString currentFolder(int storedChoice, const QString &programFolder, const QString &storedUserFolder, const QString &title)
{
    // Switches on the plain number, so the cast to Choice below is reached only with 1 or 2.
    switch (storedChoice) {
    case Programmordner:
        return withSlash(programFolder);
    case EigeneDateien:
    case GemeinsameDateien:
        return dataFolderFor(static_cast<Choice>(storedChoice), programFolder, QString(), title);
    case FreierOrdner:
        // Appending the title first lets an empty stored folder become "T/" and so normalise to
        // empty. "/a/" and "/a/T/" both end as "/a/T/". The stored text has to end in "/", or the
        // title would fuse with its last component.
        return normaliseUserFolder(storedUserFolder + title + u'/', title);
    default:
        return QString();
    }
}

QString copyQuestion(const QString &source, const QString &target)
{
    return QStringList{QStringLiteral("Soll der Programmordner überschreibend an den neuen Speicherort kopiert werden?"),
                       QString(),
                       QStringLiteral("Quellpfad:"),
                       source,
                       QString(),
                       QStringLiteral("Zielpfad:"),
                       target,
                       QString(),
                       QStringLiteral("Tipp: "),
                       QStringLiteral("Wählen Sie <Nein> wenn dort schon Programmdateien vorhanden sind. Einzelne "
                                      "Dateien kopieren Sie manuell.")}
        .join(QStringLiteral("\r\n"));
}

QString makeDataFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("Dort ist schon eine Datei, kein Ordner: ") + folder;
    if (!info.isDir() && !QDir().mkpath(folder))
        return QStringLiteral("Der Ordner kann nicht angelegt werden: ") + folder;
    // Asks with a new QFileInfo because info may still hold what it cached before mkpath ran.
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("In den Ordner kann nicht geschrieben werden: ") + folder;
    return QString();
}

QStringList readUpdateList(const QString &programFolder, QStringList *refused, QString *problem)
{
    QStringList names;
    const QString path = withSlash(programFolder) + UpdateListName;
    // exists() follows links and is false for a dangling one; the second test sends such a link on
    // to readLines instead of treating it as a missing list.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return names;
    const ListFileCodec::ReadResult read = ListFileCodec::readLines(path);
    if (!read.ok) {
        if (problem)
            *problem = read.error;
        return names;
    }
    for (const QString &line : read.lines) {
        const QString name = line.trimmed();
        if (name.isEmpty())
            continue;
        // Compares whole components: "a/../b" is refused, "a..b" is accepted.
        const bool leaves = QDir::isAbsolutePath(name) || name.split(u'/').contains(QStringLiteral(".."));
        if (leaves) {
            if (refused)
                refused->append(name);
            continue;
        }
        names.append(name);
    }
    return names;
}

CopyPlan folderCopyPlan(const QString &sourceFolder, const QString &targetFolder)
{
    CopyPlan plan;
    const QString source = withSlash(sourceFolder);
    const QString target = withSlash(targetFolder);
    if (!QFileInfo(source).isDir()) {
        plan.problems.append(source + QStringLiteral(": Ordner nicht vorhanden"));
        return plan;
    }
    // Same folder: the plan stays empty and without problems, so running it reports success.
    if (QDir::cleanPath(source) == QDir::cleanPath(target))
        return plan;
    const bool targetInside = isInside(target, source);
    const QDir sourceDir(source);

    // Listed even when the source is empty, so the new folder still comes into being.
    plan.folders.append(target);
    QDirIterator it(source, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // The new folder inside the old one must not be copied into itself.
        if (targetInside && isInside(path, target))
            continue;
        // For source "/a/", target "/n/" and path "/a/b/c.txt" this is "b/c.txt", which is planned
        // as "/n/b/c.txt".
        const QString rel = sourceDir.relativeFilePath(path);
        // isDir() follows links. A linked folder is not planned, and the iterator does not descend
        // into it either; a link to a file counts as a file and is planned.
        if (info.isDir()) {
            if (!info.isSymLink())
                plan.folders.append(target + rel + u'/');
        } else if (info.isFile()) {
            plan.files.append({path, target + rel});
        }
    }
    return plan;
}

// Leaves folders empty, so runCopyPlan creates none. Names are joined as given; readUpdateList has
// already dropped those that lead out of the folder.
CopyPlan updateCopyPlan(const QString &programFolder, const QString &targetFolder, const QStringList &names)
{
    CopyPlan plan;
    const QString source = withSlash(programFolder);
    const QString target = withSlash(targetFolder);
    for (const QString &name : names)
        plan.files.append({source + name, target + name});
    return plan;
}

QStringList runCopyPlan(const CopyPlan &plan, const std::function<void(int, int)> &progress)
{
    // Planning problems come first in the result. A failure does not stop the run: the remaining
    // folders and files are still tried.
    QStringList failures = plan.problems;
    for (const QString &folder : plan.folders)
        if (!QDir().mkpath(folder))
            failures.append(folder + QStringLiteral(": Ordner kann nicht angelegt werden"));
    const int count = static_cast<int>(plan.files.size());
    for (int i = 0; i < count; ++i) {
        // The first number also counts files that failed. Three files give (0,3), (1,3), (2,3) and
        // finally (3,3); an empty plan gives just (0,0), so a listener must not divide by the
        // count unchecked.
        if (progress)
            progress(i, count);
        const CopyItem &item = plan.files[i];
        const AtomicSave::Result r = AtomicSave::copy(item.source, item.target);
        if (!r.ok)
            failures.append(item.source + QStringLiteral(": ") + r.error);
    }
    if (progress)
        progress(count, count);
    return failures;
}

}  // namespace modSpeicherpfad
