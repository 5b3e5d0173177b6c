/*
 * Builds a folder's picture page as HTML and supplies decoded pictures for a view of it.
 * WebsiteErstellen() has pageBytes() compose the whole text, which takes the matching names,
 * measures each picture and works out its height, and passes the finished bytes to one atomic
 * write. shownPicture() decodes a picture no larger than it needs to be, and PictureMemory holds
 * pictures under a byte budget. That cache pairs a list in order of use with a hash of iterators
 * into the list, so both must change together.
 */
#include "glassfold/core/HtmlPicturePage.h"

#include <QImageReader>
#include <QUrl>
#include <algorithm>

#include "glassfold/core/FolderListing.h"
#include "glassfold/core/UprightPicture.h"
#include "platform/AtomicSave.h"
#include "platform/TextFile.h"

namespace HtmlPicturePage {

namespace {

// Attribute text: the URL is percent-encoded already, so only "&" and quotes are left.
QString attributeText(const QString &text)
{
    // The ampersand has to go first: replaced later, it would also hit the ones that the other
    // three replacements insert.
    QString out = text;
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'"', QStringLiteral("&quot;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    out.replace(u'>', QStringLiteral("&gt;"));
    return out;
}

}  // namespace

int widthOfItem(int item)
{
    // Items 1 to 9 are plain hundreds, so item 7 is 700; the wider ones follow no rule. An item
    // outside 1 to 12 gives 0.
    if (item >= 1 && item <= 9)
        return item * 100;
    switch (item) {
    case 10: return 1024;
    case 11: return 1280;
    case 12: return 1600;
    default: return 0;
    }
}

bool PictureDimensions(const QString &path, int &width, int &height)
{
    if (!TextFile::regularFileProblem(path).isEmpty())
        return false;
    const QSize size = UprightPicture::size(path);  // the header only, turned as the picture is seen
    // Both outputs stay untouched on failure. The zero check also protects pageBytes(), which
    // divides by the width.
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0)
        return false;
    width = size.width();
    height = size.height();
    return true;
}

QStringList pictureNames(const QString &folder)
{
    QStringList names;
    for (const QString &name : FolderListing::list(folder, QStringLiteral("*.*"))) {
        const QString lower = name.toLower();
        // A bare ".jpg" has exactly four characters and no name in front, so it is left out.
        if (lower.size() <= 4)
            continue;
        if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".png")))
            names.append(name);
    }
    return names;
}

QString pictureAddress(const QString &folder, const QString &name)
{
    // Folder and name are joined as they are, so the folder must end with "/". The encoded URL is
    // pure ASCII, so Latin-1 loses nothing.
    const QString url = QString::fromLatin1(QUrl::fromLocalFile(folder + name).toEncoded(QUrl::FullyEncoded));
    return attributeText(url);
}

QByteArray pageBytes(const QString &folder, int width)
{
    QStringList lines{QStringLiteral("<HTML><BODY>")};
    for (const QString &name : pictureNames(folder)) {
        int w = 0;
        int h = 0;
        int height = width;  // a picture we cannot measure gets a square place
        // Multiplied in 64 bits before the division, so large sizes cannot overflow int, and the
        // fraction is cut off: 4000 by 3000 at width 1024 gets height 768, and 3000 by 2000 at
        // width 1000 gets 666.
        if (PictureDimensions(folder + name, w, h))
            height = static_cast<int>(static_cast<qint64>(width) * h / w);
        const QString address = pictureAddress(folder, name);
        lines.append(QStringLiteral("<a href=\"%1\" target=\"_blank\"><img src=\"%1\" Class=\"pure-img\" Height=\"%2\" "
                                    "Width=\"%3\">")
                         .arg(address, QString::number(height), QString::number(width)));
    }
    lines.append(QStringLiteral("</BODY></HTML>"));
    return TextFile::encodeLines(lines);
}

QString pageAddress(const QString &folder)
{
    return QUrl::fromLocalFile(folder + FileName).toString(QUrl::FullyEncoded);
}

Result WebsiteErstellen(const QString &folder, int width)
{
    Result result;
    const AtomicSave::Result saved = AtomicSave::write(folder + FileName, pageBytes(folder, width));
    result.ok = saved.ok;
    result.error = saved.error;
    return result;
}

QImage shownPicture(const QString &path, QSize shown)
{
    QImageReader reader(path);
    // Goes by the file's content instead of its extension, so a PNG named ".jpg" still decodes.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid() && shown.isValid() && !shown.isEmpty()) {
        // The decoder scales in the stored orientation and turns afterwards.
        const bool quarter = reader.transformation() & QImageIOHandler::TransformationRotate90;
        // A photo stored as 4000 by 3000 with a quarter turn is seen as 3000 by 4000. For a place
        // of 300 by 400 the decoder is asked for 400 by 300, and the turn afterwards gives the
        // wanted shape.
        const QSize upright = quarter ? stored.transposed() : stored;
        if (shown.width() < upright.width() && shown.height() < upright.height())
            reader.setScaledSize(quarter ? shown.transposed() : shown);
    }
    return reader.read();
}

QPixmap PictureMemory::find(const QString &key)
{
    const auto it = m_byKey.constFind(key);
    if (it == m_byKey.constEnd())
        return QPixmap();
    // splice() moves the node to the front without copying it and keeps its iterator valid, so the
    // hash needs no update.
    m_order.splice(m_order.begin(), m_order, *it);
    return m_order.front().picture;
}

void PictureMemory::insert(const QString &key, const QPixmap &picture)
{
    // An older picture under the same key leaves the byte count, the list and the hash first;
    // otherwise its bytes would stay counted and its node would stay in the list with no key
    // leading to it.
    if (const auto it = m_byKey.constFind(key); it != m_byKey.constEnd()) {
        m_bytes -= (*it)->bytes;
        m_order.erase(*it);
        m_byKey.remove(key);
    }
    // The size follows from the pixels: 1000 by 500 at depth 32 counts as 2000000 bytes.
    const qint64 bytes = qint64(picture.width()) * picture.height() * std::max(1, picture.depth()) / 8;
    m_order.push_front({key, picture, bytes});
    m_byKey.insert(key, m_order.begin());
    m_bytes += bytes;
    trim();
}

void PictureMemory::clear()
{
    m_order.clear();
    m_byKey.clear();
    m_bytes = 0;
}

void PictureMemory::setBudget(qint64 bytes)
{
    m_budget = bytes;
    trim();
}

void PictureMemory::trim()
{
    // Stops at one entry, so a picture larger than the whole budget stays until another is put in.
    while (m_bytes > m_budget && m_order.size() > 1) {
        m_bytes -= m_order.back().bytes;
        // The hash entry goes while the last node, which holds the key, still exists.
        m_byKey.remove(m_order.back().key);
        m_order.pop_back();
    }
}

}  // namespace HtmlPicturePage
