/*
 * Works out file names for renaming and saving as plain text operations; only taken() looks at the
 * disk.
 */
#include "glassfold/core/FileNameRules.h"

#include <QFileInfo>

namespace FileNameRules {

QString renamed(const QString &current, const QString &answer)
{
    const qsizetype dot = current.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return answer;
    const QString ext = current.mid(dot).toLower();
    // A different extension in the answer is kept and the old one added: "Foto.JPG" with "a.png"
    // gives "a.png.jpg".
    if (answer.endsWith(ext, Qt::CaseInsensitive))
        return answer;
    return answer + ext;
}

bool taken(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows links and is false for one whose target is gone, so the link itself is
    // asked for as well.
    return info.exists() || info.isSymLink();
}

}  // namespace FileNameRules

namespace FileNameRules {

SaveType saveType(int filterIndex)
{
    switch (filterIndex) {
    case 2: return {"jpg", "jpeg", 70};
    case 3: return {"gif", "gif", -1};
    case 4: return {"png", "png", -1};
    default: return {"bmp", "bmp", -1};
    }
}

namespace {
QString withoutSuffix(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // The dot must come after the first character of the last path part. So "/a.b/foto" keeps its
    // folder's dot, and "/d/.png" is a name without a suffix.
    return dot > slash + 1 ? path.left(dot) : path;
}
}  // namespace

QString savedAs(const QString &dialogFile, int filterIndex)
{
    return withoutSuffix(dialogFile) + QLatin1Char('.') + QLatin1String(saveType(filterIndex).extension);
}

QString bitmapName(const QString &name)
{
    return withoutSuffix(name) + QStringLiteral(".bmp");
}

}  // namespace FileNameRules
