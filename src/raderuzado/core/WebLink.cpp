/*
 * Prepares a picture's web link for use: the text of the question, the check before opening, and a
 * short label. The label comes from matching the link against site names read from a file, with
 * two names shortened at the end.
 */
#include "raderuzado/core/WebLink.h"

#include "platform/Shell.h"
#include "platform/TextFile.h"

namespace WebLink {

QString question(const QString &link)
{
    return QStringLiteral("Diesen Internet Link aufrufen?\r\n\r\n") + link;
}

bool mayOpen(const QString &link)
{
    return !link.trimmed().isEmpty() && Shell::isAllowedAddress(link.trimmed());
}

QStringList readSiteNames(const QString &path)
{
    const TextFile::ReadResult read = TextFile::readLines(path);
    QStringList names;
    if (!read.ok)
        return names;
    for (QString line : read.lines)
        names.append(line.remove(u'|'));
    return names;
}

QString siteLabel(const QString &link, const QStringList &names)
{
    const QString lowerLink = link.toLower();
    QString label;
    for (const QString &name : names) {
        // An empty line would match every link and add a lone separator.
        if (name.isEmpty())
            continue;
        // The second test skips repeated names, and also a name contained in the label so far:
        // "gram" adds nothing after "Instagram".
        if (lowerLink.contains(name.toLower()) && !label.toLower().contains(name.toLower()))
            label += name + QStringLiteral(", ");
    }
    // Shortened only after the loop, so the repeat test above sees the names as the file spells
    // them.
    label.replace(FlickrShortDomain, QStringLiteral("Flickr"));
    label.replace(QStringLiteral("Fotocommunity"), QStringLiteral("FC"));
    if (label.endsWith(QStringLiteral(", ")))
        label.chop(2);
    return label;
}

}  // namespace WebLink
