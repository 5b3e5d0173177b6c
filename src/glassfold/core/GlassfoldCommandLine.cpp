#include "glassfold/core/GlassfoldCommandLine.h"

#include <QFileInfo>

namespace GlassfoldCommandLine {

namespace {

void takeFields(const QString &text, Parsed *out)
{
    const QStringList parts = text.split(u'/');
    QString *fields[] = {&out->CmdIntervall, &out->CmdBildwechsel, &out->CmdDauerlauf, &out->CmdStatusleiste,
                         &out->CmdErstesBild};
    for (qsizetype i = 0; i < parts.size() && i < 5; ++i)
        *fields[i] = parts[i].trimmed();
}

}  // namespace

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
    QString picture = QString(arguments[0]).remove(u'"').trimmed();
    if (picture.isEmpty())
        return out;
    // The old joined form: the fields follow the picture, each behind a "/".
    if (!exists(picture)) {
        for (qsizetype slash = picture.indexOf(u'/', 1); slash > 0; slash = picture.indexOf(u'/', slash + 1)) {
            const QString before = picture.left(slash).trimmed();
            if (exists(before)) {
                takeFields(picture.mid(slash + 1), &out);
                picture = before;
                break;
            }
        }
    }
    if (arguments.size() > 1) {
        out = Parsed();
        takeFields(QString(arguments[1]).remove(u'"'), &out);
    }
    out.given = true;
    const qsizetype cut = picture.lastIndexOf(u'/');
    out.AktuellerPfad = picture.left(cut + 1);
    out.AktuellerDateiname = picture.mid(cut + 1);
    return out;
}

}  // namespace GlassfoldCommandLine
