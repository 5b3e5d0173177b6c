/*
 * Turns arguments and strings into the text a launcher holds, and reads them back. Two layers of
 * escaping are kept apart: quoteArgument and splitExec handle the quoting within a command line,
 * escapeValue and unescapeValue the backslash codes of a whole value. value() undoes only the
 * second layer, so a command line it returns still has to go through splitExec to become
 * arguments.
 */
#include "platform/DesktopEntry.h"

namespace DesktopEntry {

namespace {

bool needsQuotes(const QString &arg)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (arg.isEmpty())
        return true;
    for (const QChar c : arg) {
        if (reserved.contains(c))
            return true;
    }
    return false;
}

}  // namespace

QString quoteArgument(const QString &argument)
{
    QString arg = argument;
    // Doubled before the quoting test, but a percent sign alone asks for no quotes: 50% becomes
    // 50%% and stays bare.
    arg.replace(u'%', QStringLiteral("%%"));
    if (!needsQuotes(arg))
        return arg;
    QString out = QStringLiteral("\"");
    for (const QChar c : arg) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            out += u'\\';
        out += c;
    }
    out += u'"';
    return out;
}

QStringList splitExec(const QString &exec)
{
    QStringList args;
    QString current;
    // Tells an empty argument from none: a pair of quotes sets it while current stays empty, so an
    // empty string is appended, whereas a run of blanks appends nothing.
    bool inArg = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            // Tested before the closing quote, so that an escaped quote does not end the quoted
            // part.
            if (c == u'\\' && i + 1 < exec.size()) {
                current += exec.at(++i);
            } else if (c == u'"') {
                quoted = false;
            } else if (c == u'%' && i + 1 < exec.size() && exec.at(i + 1) == u'%') {
                current += u'%';
                ++i;
            } else {
                current += c;
            }
        } else if (c == u' ' || c == u'\t') {
            if (inArg)
                args.append(current);
            current.clear();
            inArg = false;
        } else if (c == u'"') {
            quoted = true;
            inArg = true;
        } else if (c == u'%' && i + 1 < exec.size() && exec.at(i + 1) == u'%') {
            current += u'%';
            ++i;
            inArg = true;
        } else {
            current += c;
            inArg = true;
        }
    }
    if (inArg)
        args.append(current);
    return args;
}

QString escapeValue(const QString &value)
{
    // A leading blank is coded because value() trims the text before unescaping it; a plain one
    // would be lost there.
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u' ' && i == 0)
            out += QStringLiteral("\\s");
        else
            out += c;
    }
    return out;
}

QString unescapeValue(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar n = value.at(++i);
        if (n == u's')
            out += u' ';
        else if (n == u'n')
            out += u'\n';
        else if (n == u't')
            out += u'\t';
        else if (n == u'r')
            out += u'\r';
        else
            out += n;  // "\\" and anything else
    }
    return out;
}

QString value(const QByteArray &fileText, const QString &key)
{
    bool inGroup = false;
    const QStringList lines = QString::fromUtf8(fileText).split(u'\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            // Each group header sets the flag anew, so the same key in a later group of another
            // name is not picked up.
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inGroup || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // The first match wins, and only the first equals sign divides the line: a=b=c gives b=c
        // for the key a.
        if (eq > 0 && line.left(eq).trimmed() == key)
            return unescapeValue(line.mid(eq + 1).trimmed());
    }
    return {};
}

}  // namespace DesktopEntry
