#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The parts of the freedesktop.org desktop-entry format the shell needs: writing a
// launcher and reading the program a launcher starts.
namespace DesktopEntry {

// One Exec= argument, quoted where the format asks for it ("%" doubled).
QString quoteArgument(const QString &argument);
// The Exec= value split into arguments again (quotes and escapes undone; field codes
// such as %f are kept as they stand).
QStringList splitExec(const QString &exec);
// Escapes for a string value (\\, \n, \t, \r, a leading blank as \s) and back.
QString escapeValue(const QString &value);
QString unescapeValue(const QString &value);
// The value of key in the [Desktop Entry] group of a file's text; empty when absent.
QString value(const QByteArray &fileText, const QString &key);

}  // namespace DesktopEntry
