/*
 * Finds one numbered entry in a page and replaces its text up to the next tag. updateBytes wraps
 * update between decoding and encoding, so the search runs on characters and the result goes back
 * to bytes.
 */
#include "lensdeck/core/WebcamPage.h"

#include "platform/Cp1252.h"

namespace WebcamPage {

std::optional<QString> update(const QString &page, int number, const QString &dateTimeText)
{
    const QString entry = QStringLiteral("Bild") + QString::number(number);
    qsizetype at = 0;
    for (;;) {
        at = page.indexOf(entry, at);
        if (at < 0)
            return std::nullopt;
        const qsizetype after = at + entry.size();
        // "Bild1" is not the start of "Bild12".
        if (after >= page.size() || (page.at(after) < u'0' || page.at(after) > u'9'))
            break;
        // The search goes on behind the longer number, and the first exact match is the one
        // rewritten.
        at = after;
    }
    // The old text is cut up to this "<", which itself stays: "Bild3 alt</b>" becomes "Bild3 vom
    // 16.12.2026 17:13:30</b>".
    const qsizetype end = page.indexOf(u'<', at + entry.size());
    if (end < 0)
        return std::nullopt;
    return page.left(at) + entry + QStringLiteral(" vom ") + dateTimeText + page.mid(end);
}

std::optional<QByteArray> updateBytes(const QByteArray &page, int number, const QString &dateTimeText)
{
    const auto text = update(Cp1252::decode(page), number, dateTimeText);
    if (!text)
        return std::nullopt;
    return Cp1252::encode(*text);
}

}  // namespace WebcamPage
