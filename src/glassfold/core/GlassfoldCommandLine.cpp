/*
 * Turns the program's arguments into a Parsed record. fromSystem decodes the raw bytes; parse then
 * finds the picture path, has takeFields fill the slide-show fields and splits the path at its
 * last slash. The exists callback decides where a joined argument may be cut.
 */
#include "glassfold/core/GlassfoldCommandLine.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace GlassfoldCommandLine {

namespace {

void takeFields(const QString &text, Parsed *out)
{
    const QStringList parts = text.split(u'/');
    QString *fields[] = {&out->CmdIntervall, &out->CmdBildwechsel, &out->CmdDauerlauf, &out->CmdStatusleiste,
                         &out->CmdErstesBild};
    // Empty parts keep their position: "5//1" sets the first and third fields and leaves the
    // second empty.
    for (qsizetype i = 0; i < parts.size() && i < 5; ++i)
        *fields[i] = parts[i].trimmed();
}

}  // namespace

QStringList fromSystem(int argc, const char *const *argv, bool *undecodable)
{
    QStringList arguments;
    if (undecodable)
        *undecodable = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        arguments.append(QFile::decodeName(bytes));
        // Bytes lost in decoding show up because encoding the text again gives something
        // different.
        if (i == 1 && undecodable)
            *undecodable = QFile::encodeName(arguments.back()) != bytes;
    }
    return arguments;
}

bool regularFileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

Parsed parse(const QStringList &arguments, const FileExists &exists)
{
    Parsed out;
    if (arguments.isEmpty())
        return out;
    const QString given = arguments[0];
    if (given.trimmed().isEmpty())
        return out;
    // The picture itself, or the old joined form: the fields follow it, each behind a "/".
    const auto resolve = [&](const QString &path) -> std::optional<QString> {
        if (exists(path))
            return path;
        // Starting at 1 skips a leading slash. The shortest existing prefix wins: "/pictures" is a
        // folder and fails, then "/pictures/a.jpg" matches.
        for (qsizetype slash = path.indexOf(u'/', 1); slash > 0; slash = path.indexOf(u'/', slash + 1)) {
            const QString before = path.left(slash);
            if (exists(before)) {
                takeFields(path.mid(slash + 1), &out);
                return before;
            }
        }
        return std::nullopt;
    };
    std::optional<QString> picture = resolve(given);
    // A whole argument in quotes, as a Windows command line gives it.
    if (!picture && given.size() > 2 && given.startsWith(u'"') && given.endsWith(u'"'))
        picture = resolve(given.mid(1, given.size() - 2));
    const QString path = picture.value_or(given);
    if (arguments.size() > 1) {
        // Drops all fields from a joined first argument, so a shorter second argument does not mix
        // with them.
        out = Parsed();
        takeFields(QString(arguments[1]).remove(u'"'), &out);
    }
    out.given = true;
    const qsizetype cut = path.lastIndexOf(u'/');
    // Without a slash cut is -1, so the folder is empty and the name is the whole path.
    out.AktuellerPfad = path.left(cut + 1);
    out.AktuellerDateiname = path.mid(cut + 1);
    return out;
}

}  // namespace GlassfoldCommandLine
