/*
 * Writes the files that make a program the default for one file extension on a freedesktop system.
 * WriteFileAssociation runs the steps in order: find or invent the MIME type, describe an invented
 * one in a package, write the launcher, then name that launcher as the type's default. The text of
 * each file is built by a function that touches no disk, while small helpers read, save and create
 * folders, passing their error text up. Existing launcher types and default entries are read first
 * so that they survive the rewrite. checkInput, isValidExtension and openCommand prepare the input
 * for it.
 */
#include "glassfold/core/FileAssociation.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

#include "platform/AtomicSave.h"
#include "platform/DesktopEntry.h"
#include "platform/ProcessRunner.h"
#include "platform/TextFile.h"

namespace FileAssociation {

namespace {

// Counted without the leading dot, which is why isValidExtension allows one character more.
constexpr int MaxExtensionLetters = 15;

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Drops the first character unseen, so the extension must already start with its dot: ".TXT" gives
// "txt".
QString extensionWord(const QString &extension)
{
    return extension.mid(1).toLower();
}

// A missing file reads as empty; any other problem stops the writing.
bool readIfPresent(const QString &path, QByteArray &bytes, QString &error)
{
    // The caller uses one buffer for several files, so what an earlier read left must not pass for
    // the content of a missing file.
    bytes.clear();
    if (!QFileInfo::exists(path))
        return true;
    return TextFile::readBytes(path, bytes, error, 4 * 1024 * 1024);
}

// mkpath also creates missing parent folders and succeeds when the folder is already there.
bool makeFolder(const QString &folder, QString &error)
{
    if (QDir().mkpath(folder))
        return true;
    error = QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(folder));
    return false;
}

// Touches error only on failure, so an earlier message is not wiped by a success.
bool save(const QString &path, const QByteArray &bytes, QString &error)
{
    const AtomicSave::Result r = AtomicSave::write(path, bytes);
    if (!r)
        error = QStringLiteral("%1 kann nicht geschrieben werden: %2").arg(QDir::toNativeSeparators(path), r.error);
    return r.ok;
}

// Caches the desktop reads instead of the files; only where the tool is installed.
void refresh(ProcessRunner *runner, const QString &tool, const QString &folder)
{
    if (!runner)
        return;
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    ProcessOptions options;
    options.timeoutMs = 10000;
    options.eventsWhileWaiting = false;
    // The outcome is not looked at: the files are already written, and a failing cache tool does
    // not make the association fail.
    runner->run(program, {folder}, options);
}

// The launcher, keeping the MIME types registered for it before.
QByteArray desktopText(const QByteArray &previous, const QString &className, const QString &description,
                       const QString &command, const QString &mimeType)
{
    // Only the type list is taken over from the old launcher; the other lines are built anew. With
    // "image/png;" registered and "image/gif" added, the new line reads "image/png;image/gif;".
    QStringList types = DesktopEntry::value(previous, QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
    if (!types.contains(mimeType))
        types.append(mimeType);
    // All four texts go into a single arg() call, which replaces the markers in one pass, so a
    // "%1" typed into the description stays as it is. The command is inserted unescaped and must
    // already be a finished Exec value, as openCommand makes it.
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=%1\n"
                                  "Comment=%2\n"
                                  "Exec=%3\n"
                                  "Terminal=false\n"
                                  "NoDisplay=true\n"
                                  "MimeType=%4;\n")
                       .arg(DesktopEntry::escapeValue(className), DesktopEntry::escapeValue(description), command,
                            types.join(u';'));
    return text.toUtf8();
}

}  // namespace

// Compares plain ASCII ranges instead of using QChar::isLetter, so umlauts are refused. A second
// dot is refused too: ".tar.gz" does not pass.
bool isValidExtension(const QString &extension)
{
    if (extension.size() < 2 || extension.size() > MaxExtensionLetters + 1 || !extension.startsWith(u'.'))
        return false;
    for (qsizetype i = 1; i < extension.size(); ++i) {
        const char16_t c = extension.at(i).unicode();
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
                        || c == u'+' || c == u'-';
        if (!ok)
            return false;
    }
    return true;
}

// The order of the branches matters, as each one relies on those before it having failed. The
// problem is written only when the result is false, and may be null if the caller wants just the
// answer.
bool checkInput(const QString &extension, const QString &description, InputProblem *problem)
{
    InputProblem p;
    if (extension.isEmpty()) {
        p = {QStringLiteral("Textfeld >Extension< muss den Namen einer Dateiendung enthalten z.B. *.txt"),
             QStringLiteral("Fehlende Eingabe"), 1, 0xF4EAE3, false};
    } else if (!extension.startsWith(u'.')) {
        p = {QStringLiteral("Die Extension muss mit einem Punkt . beginnen!"), QStringLiteral("Eingabefehler"), 3,
             0xC0E0FF, false};
    } else if (!isValidExtension(extension)) {
        p = {QStringLiteral("Nach dem Punkt darf die Extension nur 1 bis 15 Buchstaben, Ziffern, _, + oder - "
                            "enthalten!"),
             QStringLiteral("Eingabefehler"), 3, 0xC0E0FF, false};
    } else if (description.isEmpty()) {
        // The only problem that lies in the description, so it is the one that moves the focus
        // there.
        p = {QStringLiteral("Geben Sie bitte eine Dokumentbeschreibung ein, für die Dateien, die mit dieser "
                            "Extension geöffnet werden sollen."),
             QStringLiteral("Fehlende Eingabe"), 1, 0xF4EAE3, true};
    } else {
        return true;
    }
    if (problem)
        *problem = p;
    return false;
}

// The path is made absolute because the desktop starts the launcher from a folder of its own
// choosing. %f stays outside the quoted argument, since it is a field code that the desktop
// replaces with the opened file.
QString openCommand(const QString &programPath)
{
    return DesktopEntry::quoteArgument(QFileInfo(programPath).absoluteFilePath()) + QStringLiteral(" %f");
}

QString mimeTypeFor(const QString &extension, bool *known)
{
    const QMimeDatabase db;
    // MatchExtension judges by the name alone, so the made-up file "x.png" need not exist. A name
    // that matches nothing gives the database's default type, which counts as unknown here.
    const QMimeType type = db.mimeTypeForFile(QStringLiteral("x") + extension, QMimeDatabase::MatchExtension);
    const bool isKnown = type.isValid() && !type.isDefault();
    if (known)
        *known = isKnown;
    // The extension is lowered for an own type, so ".ABC" and ".abc" share one type.
    return isKnown ? type.name() : QStringLiteral("application/x-glassfold-") + extensionWord(extension);
}

QString xmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\'': out += QStringLiteral("&apos;"); break;
        // XML 1.0 allows neither most control characters nor these two code points, not even
        // escaped. Tab and line breaks become blanks as well, which keeps the text on one line.
        default: out += (c.unicode() < 0x20 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) ? QChar(u' ') : c;
        }
    }
    return out;
}

QByteArray mimePackageText(const QString &mimeType, const QString &description, const QString &extension)
{
    // Here too a single arg() call keeps percent signs in the description from being taken for
    // markers.
    const QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"%1\">\n"
                       "    <comment>%2</comment>\n"
                       "    <glob pattern=\"*%3\"/>\n"
                       "  </mime-type>\n"
                       "</mime-info>\n")
            .arg(xmlEscaped(mimeType), xmlEscaped(description), xmlEscaped(extension.toLower()));
    return text.toUtf8();
}

// Replaces the type's line in the default group, or adds it, or adds the whole group at the end.
// For the lines "[Default Applications]", "a=b", "", "[X]" the scan stops at index 3, steps back
// over the blank line to 2 and inserts there, so the new entry follows "a=b".
QByteArray withDefault(const QByteArray &mimeAppsText, const QString &mimeType, const QString &desktopFile)
{
    const QString group = QStringLiteral("[Default Applications]");
    QStringList lines = QString::fromUtf8(mimeAppsText).split(u'\n');
    // Splitting text that ends in a newline leaves an empty last element. Without removing it, the
    // newline added at the end would make the file grow by a blank line at each call.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString entry = mimeType + u'=' + desktopFile;
    qsizetype groupAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed() == group) {
            groupAt = i;
            break;
        }
    }
    if (groupAt < 0) {
        // Parts the new group from the text before it by one blank line, unless there is one
        // already or the file is empty.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(group);
        lines.append(entry);
    } else {
        qsizetype end = groupAt + 1;
        bool replaced = false;
        // Runs on to the next group header even after a hit, so a repeated key gets the new value
        // on each of its lines.
        for (; end < lines.size() && !lines.at(end).trimmed().startsWith(u'['); ++end) {
            const QString key = lines.at(end).section(u'=', 0, 0).trimmed();
            // section() returns the whole line when it has no "=", so the second test keeps a bare
            // key from counting as an entry.
            if (key == mimeType && lines.at(end).contains(u'=')) {
                lines[end] = entry;
                replaced = true;
            }
        }
        if (!replaced) {
            // After the group's last entry, before blank lines that part it from the next.
            while (end > groupAt + 1 && lines.at(end - 1).trimmed().isEmpty())
                --end;
            lines.insert(end, entry);
        }
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// Each step returns at once on failure, with ok still false and result.error handed to the helper
// that failed. The default entry comes last, so it is not written unless the launcher it names has
// been saved.
Result WriteFileAssociation(const QString &extension, const QString &description, const QString &className,
                            const QString &command, ProcessRunner *runner)
{
    Result result;
    // Checked again here because the extension becomes part of a file name and of a glob, whatever
    // the caller did before.
    if (!isValidExtension(extension)) {
        result.error = QStringLiteral("Die Extension ist ungültig.");
        return result;
    }
    const QString data = dataHome();
    const QString config = configHome();
    if (data.isEmpty() || config.isEmpty()) {
        result.error = QStringLiteral("Der Benutzerordner für Programme ist unbekannt.");
        return result;
    }
    bool known = false;
    result.mimeType = mimeTypeFor(extension, &known);
    QByteArray previous;

    // Only an invented type needs a package; a type from the database already has its description
    // and globs.
    if (!known) {
        const QString packages = data + QStringLiteral("/mime/packages");
        if (!makeFolder(packages, result.error)
            || !save(packages + QStringLiteral("/glassfold-") + extensionWord(extension) + QStringLiteral(".xml"),
                     mimePackageText(result.mimeType, description, extension), result.error))
            return result;
        refresh(runner, QStringLiteral("update-mime-database"), data + QStringLiteral("/mime"));
    }

    const QString applications = data + QStringLiteral("/applications");
    const QString desktopFile = className.toLower() + QStringLiteral(".desktop");
    const QString desktopPath = applications + u'/' + desktopFile;
    // The old launcher must be read before save replaces it, since desktopText takes its
    // registered types from there. The || chain keeps that order and stops at the first failure.
    if (!makeFolder(applications, result.error) || !readIfPresent(desktopPath, previous, result.error)
        || !save(desktopPath, desktopText(previous, className, description, command, result.mimeType), result.error))
        return result;
    refresh(runner, QStringLiteral("update-desktop-database"), applications);

    const QString mimeApps = config + QStringLiteral("/mimeapps.list");
    // Same pattern as for the launcher: a read error stops here, so the user's other defaults are
    // not overwritten by a list built from nothing.
    if (!makeFolder(config, result.error) || !readIfPresent(mimeApps, previous, result.error)
        || !save(mimeApps, withDefault(previous, result.mimeType, desktopFile), result.error))
        return result;
    result.ok = true;
    return result;
}

}  // namespace FileAssociation
