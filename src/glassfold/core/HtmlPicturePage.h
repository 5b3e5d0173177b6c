#pragma once
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <list>

#include "glassfold/core/GlassfoldSettings.h"

// The picture page "HTML_Pics.html": every JPEG and PNG picture of a folder at one width,
// its height in proportion, each linking to the picture itself.
namespace HtmlPicturePage {

inline constexpr QLatin1String FileName{"HTML_Pics.html"};

// The page window's settings (section "Options").
inline constexpr GlassfoldSettings::Key BildVorgabe{QLatin1String("BildVorgabe"), QLatin1String("100")};
inline constexpr GlassfoldSettings::Key BildPfad{QLatin1String("BildPfad"), QLatin1String("")};
inline constexpr GlassfoldSettings::Key ScreenLeft{QLatin1String("ScreenLeft"), QLatin1String("225")};
inline constexpr GlassfoldSettings::Key ScreenTop{QLatin1String("ScreenTop"), QLatin1String("570")};
inline constexpr GlassfoldSettings::Key ScreenWidth{QLatin1String("ScreenWidth"), QLatin1String("8850")};
inline constexpr GlassfoldSettings::Key ScreenHeight{QLatin1String("ScreenHeight"), QLatin1String("5160")};

// The twelve widths of the menu bar, item 1 to 12.
int widthOfItem(int item);

// Width and height in pixels from the picture's header (nothing is decoded), as the
// picture is seen: sides swapped when its EXIF orientation turns it a quarter. False when
// the file is no picture we can read.
bool PictureDimensions(const QString &path, int &width, int &height);

// The listed pictures of the folder: names of more than four characters that end in
// ".jpg" or ".png" in any case, in the file list's order.
QStringList pictureNames(const QString &folder);

// The picture's address as it stands in the page: a percent-encoded file URL, escaped
// for an attribute value.
QString pictureAddress(const QString &folder, const QString &name);

// The page's bytes: Windows-1252, each line ended by CR LF. folder ends with "/".
QByteArray pageBytes(const QString &folder, int width);

// The address of the page in the folder ("file:///...").
QString pageAddress(const QString &folder);

struct Result
{
    bool ok = false;
    QString error;  // German, when not ok
};
// Writes the page into the folder, replacing an older one atomically.
Result WebsiteErstellen(const QString &folder, int width);

// The picture decoded for its place on the page: upright, at `shown` pixels when that is
// smaller than the picture (a JPEG then decodes at 1/2 to 1/8 of its size), else at its own
// size. Null when the file is no picture.
QImage shownPicture(const QString &path, QSize shown);

// The decoded pictures of the page view, within a memory budget: a picture put in beyond
// it pushes out those drawn longest ago, never the one just put in.
class PictureMemory
{
public:
    explicit PictureMemory(qint64 budgetBytes) : m_budget(budgetBytes) {}
    // The picture under `key`, now the most recently drawn; null when it is not kept.
    QPixmap find(const QString &key);
    void insert(const QString &key, const QPixmap &picture);
    void clear();
    void setBudget(qint64 bytes);
    qint64 bytes() const { return m_bytes; }
    int count() const { return int(m_order.size()); }

private:
    void trim();
    struct Kept
    {
        QString key;
        QPixmap picture;
        qint64 bytes;
    };
    qint64 m_budget;
    qint64 m_bytes = 0;
    std::list<Kept> m_order;  // most recently drawn first
    QHash<QString, std::list<Kept>::iterator> m_byKey;
};

}  // namespace HtmlPicturePage
