/*
 * Builds the texts for the clipboard and decides which list a copy command reads. route only picks
 * the list; the caller fetches the texts and passes them on. exifSummary and photoPost join the
 * camera panel's captions into one line and then shorten it with a table of replacements. Both
 * tables run from top to bottom over the joined line, so an entry sees the results of the entries
 * before it.
 */
#include "raderuzado/core/ClipboardTexts.h"

#include <utility>

namespace ClipboardTexts {

namespace {

QString caption(const QStringList &captions, int k)
{
    // value gives an empty string for a missing index, so a short list leaves gaps but does not
    // fail. The result is a copy, which lets the callers below edit it in place.
    return captions.value(k);
}

QString aperture(const QStringList &c)
{
    // "f/2,8" becomes "F/2.8".
    return caption(c, 0).replace(u',', u'.').replace(u'f', u'F');
}

QString exposureCorrection(const QStringList &c)
{
    return caption(c, 10).remove(QStringLiteral(" EV")) + QStringLiteral(" EV");
}

// Order matters. " F2.8 DN" stands before " F2.8", which would otherwise leave " DN" behind, and
// "SONY" becomes "Sony" before the lens names that begin with "Sony" are looked for.
const std::pair<const char16_t *, const char16_t *> SummaryTable[] = {
    {u"Focusmodus: ", u""},
    {u" F2.8 DN", u""},
    {u" F2.8", u""},
    {u" F4.5-6.3 OSS", u""},
    {u" F3.5-5.6 OSS", u""},
    {u"SONY", u"Sony"},
    {u"ILCE-", u"a"},
    {u"@ ", u"@"},
    {u"Standard", u"Man."},
    {u"Sony SELP 16-50", u"SEL16-50"},
    {u"Sony SEL 55-210", u"SEL55-210"},
    {u"Sony E 55-210 F4,5-6,3 OSS (SEL55210)", u"SEL55-210"},
    {u"Sony E18-135 (SEL18135)", u"SEL18-135"},
    {u"Samyang MF 12mm F2.0", u"Samyang 12"},
    {u"Sigma 19mm Art", u"Sigma 19"},
    {u"Sigma 30mm Art", u"Sigma 30"},
    {u"Sigma 60mm Art", u"Sigma 60"},
    {u"mm mm", u"mm"},
    {u"1/1/", u"1/"},
    // The longer word first, so that it becomes "Auto." as a whole.
    {u"Automatische", u"Auto."},
    {u"Automatisch", u"Auto."},
};

const std::pair<const char16_t *, const char16_t *> PostTable[] = {
    {u":", u""},
    {u"SONY", u"Sony"},
    {u"TAMRON", u"Tamron"},
    {u"ILCE-", u"A"},
    {u"Belichtung", u""},
    {u"mm mm", u"mm"},
    {u"1/1/", u"1/"},
    {u"Automatische", u"Auto."},
    {u"Automatisch", u"Auto."},
    {u"Manuell", u"Man."},
};

}  // namespace

Route route(Copy copy, int tab)
{
    switch (copy) {
    case Copy::Picture:
        return tab == 1 || tab == 2 || tab == 3 || tab == 5 ? Route{true, tab} : Route{};
    case Copy::FileName:
        // Differs from Picture on the other tabs: the file name command puts an empty text there,
        // while the picture command puts nothing.
        return tab == 1 || tab == 2 || tab == 3 || tab == 5 ? Route{true, tab} : Route{true, 0};
    case Copy::Info:
    case Copy::Coordinates:
        // On the month tab the picture list holds the month entry's picture.
        if (tab == 1 || tab == 2)
            return Route{true, tab};
        return tab == 5 ? Route{true, 1} : Route{};
    }
    return {};
}

QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

QString exifSummary(const QStringList &c)
{
    // The numbers are the positions of CameraPanel's Label: 5 is the camera, 4 the lens, 3 the ISO
    // value.
    QString s = caption(c, 5) + QStringLiteral(", ") + caption(c, 4) + QStringLiteral(", ISO ") + caption(c, 3)
                + QStringLiteral(", ");
    s += exposureCorrection(c) + QStringLiteral(", ");
    s += aperture(c) + QStringLiteral(", ");
    s += caption(c, 1).replace(QStringLiteral("sec"), QStringLiteral("s")) + QStringLiteral(", ");
    s += caption(c, 2) + QStringLiteral(", ") + caption(c, 8) + QStringLiteral(", ") + caption(c, 11)
         + QStringLiteral(", ");
    // Runs before captions 13 and 7 are appended, so "Manuell" and "Landschaft" are shortened only
    // in the part built so far.
    s.replace(QStringLiteral("Manuell"), QStringLiteral("Man."));
    s.replace(QStringLiteral("Landschaft"), QStringLiteral("Landsch."));
    s += caption(c, 13);
    s.remove(QStringLiteral("Messmodus: "));
    s += QStringLiteral(", ");
    s.replace(QStringLiteral("Multi-Segment"), QStringLiteral("Multi"));
    s += caption(c, 7);
    for (const auto &[find, by] : SummaryTable)
        s.replace(QString::fromUtf16(find), QString::fromUtf16(by));
    return trimBlanks(s);
}

QString photoPost(const QString &head, const QStringList &c, const QString &guid)
{
    QString line = caption(c, 5) + QStringLiteral(", ") + caption(c, 4) + QStringLiteral(", ISO ") + caption(c, 3)
                   + QStringLiteral(", ");
    line += exposureCorrection(c) + QStringLiteral(", ");
    line += aperture(c) + QStringLiteral(", ");
    // The fraction is put in front without a check; when the caption has its own, "1/1/250 s" is
    // brought back to "1/250 s" by the table.
    line += QStringLiteral("1/") + caption(c, 1).replace(QStringLiteral("sec"), QStringLiteral("s"))
            + QStringLiteral(", ");
    line += caption(c, 2);
    // Runs on the caption line alone. The table drops every colon, so the head and "GUID: " are
    // joined only afterwards and keep theirs.
    for (const auto &[find, by] : PostTable)
        line.replace(QString::fromUtf16(find), QString::fromUtf16(by));
    const QString headPart = head.isEmpty() ? QString() : head + QStringLiteral("\r\n\r\n");
    // The text ends in line breaks, which trimBlanks does not remove, so only blanks at the start
    // can go.
    return trimBlanks(headPart + line + QStringLiteral("\r\n") + guidText(guid) + QStringLiteral("\r\n\r\n"));
}

QString coordinates(const QString &latitude, const QString &longitude)
{
    return latitude + u' ' + longitude;
}

QString guidText(const QString &guid)
{
    return QStringLiteral("GUID: ") + guid;
}

}  // namespace ClipboardTexts
