#pragma once
#include <QString>

// The help, version and web-page commands of the "&?" menu: where the help pages lie, the
// version notice and which setting holds each page's address.
namespace HelpCommands {

inline const QString QuickStartTopic = QStringLiteral("schnellstart.html");
inline const QString ReadMeFile = QStringLiteral("readme.txt");
inline const QString ReadMeErrorTitle = QStringLiteral("frmWallpapers_mnuReadMe_Click");
inline const QString VersionTitle = QStringLiteral("Programminformation");
inline const QString TipsAtStartKey = QStringLiteral("Show Tips at Startup");

// The help page for a topic: <program folder>help/raderuzado/<topic> when that page
// exists, else the start page index.html; empty when there are no help pages. A topic is
// a page name of that folder, never a path elsewhere.
QString helpPage(const QString &programFolder, const QString &topic);

// What could not be opened and why, for a notice instead of silence.
inline const QString OpenFailedTitle = QStringLiteral("Öffnen nicht möglich");
QString openFailedNotice(const QString &what, const QString &why);
// Why the help command shows nothing: the folder where its pages belong.
QString noHelpPagesReason(const QString &programFolder);

// "aktuelle Version: " and major.minor.revision of the given version text.
QString versionNotice(const QString &applicationVersion);

enum class Page { TermsOfUse, Contact, Donation, Product, Download };
// The setting that holds the page's address (empty by default: nothing is built in).
QString settingKey(Page page);
// What the command says when no address is set.
QString noAddressNotice(Page page);
// The notice's title: the page's name.
QString pageTitle(Page page);

}  // namespace HelpCommands
