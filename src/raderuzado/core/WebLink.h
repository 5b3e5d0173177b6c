#pragma once
#include <QString>
#include <QStringList>

// A picture's web link: the question before it is opened, and the site label the
// parameter editor derives from it with the names of "WebsiteName.dat".
namespace WebLink {

inline const QString QuestionTitle = QStringLiteral("Internet Link");
inline const QString SiteFile = QStringLiteral("WebsiteName.dat");
// Flickr's short links; the label shows "Flickr" for it.
inline const QString FlickrShortDomain = QStringLiteral("flic.kr");

// "Diesen Internet Link aufrufen?", two line breaks and the link.
QString question(const QString &link);
// Whether the link may be handed to the system: an http, https or mailto address.
bool mayOpen(const QString &link);
// The site names of the file's lines ("|" removed), in file order; empty when it cannot be
// read.
QStringList readSiteNames(const QString &path);
// Each name found in the link (ignoring case) once, in the order given, joined by ", ";
// then the Flickr short domain becomes "Flickr" and "Fotocommunity" "FC" (exact case).
QString siteLabel(const QString &link, const QStringList &names);

}  // namespace WebLink
