#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// "webcam.html", the page the user keeps beside Lensdeck: each static photo number N has
// an entry "Bild<N>..." that runs up to the next "<"; a photo with number N rewrites it as
// "Bild<N> vom <date and time>".
namespace WebcamPage {

// The page with the entry of number rewritten; nothing when the page holds no entry for
// it ("Bild" and the number with no further digit after it) or no "<" after the entry.
std::optional<QString> update(const QString &page, int number, const QString &dateTimeText);
// The same on the file's bytes (Windows-1252); bytes outside the entry stay as they were.
std::optional<QByteArray> updateBytes(const QByteArray &page, int number, const QString &dateTimeText);

}  // namespace WebcamPage
