#include "glassfold/core/FileNameRules.h"

#include <QFileInfo>

namespace FileNameRules {

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String("..")) && name != QLatin1String(".") && !name.contains(QChar(0));
}

QString renamed(const QString &current, const QString &answer)
{
    const qsizetype dot = current.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return answer;
    const QString ext = current.mid(dot).toLower();
    if (answer.endsWith(ext, Qt::CaseInsensitive))
        return answer;
    return answer + ext;
}

bool taken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}  // namespace FileNameRules
