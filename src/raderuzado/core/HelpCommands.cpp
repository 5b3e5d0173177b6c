/*
 * Builds the paths, setting keys and German texts the help commands need; the caller does the
 * opening and shows the boxes. helpPage looks on the disk and returns an empty text when not even
 * the start page is there, and noHelpPagesReason then names the path that was tried, built by the
 * same folder rule.
 */
#include "raderuzado/core/HelpCommands.h"

#include <QFileInfo>
#include <QVersionNumber>

namespace HelpCommands {

QString helpPage(const QString &programFolder, const QString &topic)
{
    if (programFolder.isEmpty())
        return QString();
    QString folder = programFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    folder += QStringLiteral("help/raderuzado/");
    // fileName() drops any folder part, so "../../x.html" becomes "x.html" and the lookup stays in
    // the help folder.
    const QString page = QFileInfo(topic.trimmed()).fileName();
    if (!page.isEmpty() && QFileInfo(folder + page).isFile())
        return folder + page;
    const QString start = folder + QStringLiteral("index.html");
    return QFileInfo(start).isFile() ? start : QString();
}

QString openFailedNotice(const QString &what, const QString &why)
{
    QString text = what + QStringLiteral("\r\n\r\nkonnte nicht geöffnet werden.");
    if (!why.isEmpty())
        text += QStringLiteral("\r\n") + why;
    return text;
}

QString noHelpPagesReason(const QString &programFolder)
{
    QString folder = programFolder;
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return QStringLiteral("Die Hilfeseiten fehlen: ") + folder + QStringLiteral("help/raderuzado/index.html");
}

QString versionNotice(const QString &applicationVersion)
{
    // Parts that are absent count as 0, so "3.2" is shown as "3.2.0".
    const QVersionNumber v = QVersionNumber::fromString(applicationVersion.trimmed());
    return QStringLiteral("aktuelle Version: %1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

QString settingKey(Page page)
{
    switch (page) {
    case Page::TermsOfUse: return QStringLiteral("Nutzungslizenz");
    case Page::Contact: return QStringLiteral("Problembericht");
    case Page::Donation: return QStringLiteral("Spende");
    case Page::Product: return QStringLiteral("Website");
    case Page::Download: return QStringLiteral("Update");
    }
    // Reached just for a value outside the enum; without a default case, a compiler that checks
    // enum switches can report a new Page that has no key.
    return QString();
}

QString pageTitle(Page page)
{
    switch (page) {
    case Page::TermsOfUse: return QStringLiteral("Nutzungslizenz");
    case Page::Contact: return QStringLiteral("Problembericht senden");
    case Page::Donation: return QStringLiteral("Spende");
    case Page::Product: return QStringLiteral("Website aufrufen");
    case Page::Download: return QStringLiteral("Update suchen");
    }
    return QString();
}

QString noAddressNotice(Page page)
{
    return QStringLiteral("Für die Seite \"%1\" ist keine Internetadresse eingestellt.").arg(pageTitle(page));
}

}  // namespace HelpCommands
