/*
 * Builds a white, sunken panel with two picture boxes, an online symbol and a grid of value labels
 * with icons, then fills it on request. The constructor creates all child widgets at fixed places
 * given in twips, with the frame as their parent, so setValueFont and showTexts only change what
 * already exists and may be called repeatedly in either order.
 */
#include "raderuzado/ui/CameraFrame.h"

#include <QLabel>
#include <QPixmapCache>

#include "common/ui/modFormUtils.h"
#include "controls/ElidedLabel.h"
#include "raderuzado/ui/CameraSymbols.h"

namespace {

// Tries path, then fallback, and stops at the first that loads; if neither does, the box keeps its
// picture. An empty path also keeps it, without trying the fallback.
void showPicture(QLabel *box, const QString &path, const QString &fallback)
{
    if (path.isEmpty())
        return;
    for (const QString &file : {path, fallback}) {
        QPixmap pm;
        // The cache key is the file name, so a file replaced under the same name keeps showing its
        // old picture while the entry lives. Failed loads are not cached and are tried again next
        // time.
        if (!QPixmapCache::find(file, &pm)) {
            if (!pm.load(file))
                continue;
            QPixmapCache::insert(file, pm);
        }
        box->setPixmap(pm);
        return;
    }
}

// One row of the table below. Rows may stand in any order because label and icon are array
// indexes, but each label index from 0 to 13 must occur once, or setValueFont would meet an
// unfilled slot.
struct ValuePlace
{
    int label;          // lblExif index
    // With -1 the constructor skips the icon, and tip, iconLeft and iconTop go unused.
    int icon;           // imgIcon index, -1 for none
    const char *tip;    // the icon's tooltip: what the value is
    int iconLeft, iconTop;
    int left, top, width;
};

// The designed places; the icons are numbered in the order they stand.
constexpr ValuePlace kPlaces[] = {
    {5, -1, "", 0, 0, 2025, 300, 4830},
    {4, -1, "", 0, 0, 2025, 675, 5055},
    {8, 0, " Belichtungsprogramm ", 2055, 1320, 2550, 1335, 1215},
    {11, 1, " Belichtungsmodus ", 3825, 1305, 4275, 1335, 1215},
    {13, 2, " Messmodus ", 5550, 1350, 5970, 1335, 1215},
    {2, 3, " Brennweite ", 2025, 1860, 2550, 1875, 1215},
    {0, 4, " Blende ", 3825, 1830, 4275, 1860, 1215},
    {7, 5, " Focusfeld ", 5550, 1830, 5970, 1860, 1215},
    {1, 6, " Verschlußzeit ", 2025, 2385, 2550, 2400, 1215},
    {3, 7, " ISO ", 3825, 2385, 4275, 2400, 1215},
    {10, 8, " Belichtungskorrektur ", 5550, 2385, 5970, 2400, 1215},
    {9, 9, " Hyperfokale Distanz ", 2025, 2925, 2550, 2925, 1215},
    {12, 10, " Weißabgleich ", 3825, 2990, 4275, 2925, 1215},
    {6, 11, " Focusmodus ", 5580, 2990, 5970, 2925, 1215},
};

constexpr int kLabelHeight = 315;
// A quarter of an inch, which is 24 pixels at 96 DPI.
constexpr int kIconSize = 360;

}  // namespace

CameraFrame::CameraFrame(QWidget *parent) : QFrame(parent)
{
    using modFormUtils::twipsRect;
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // Without this the white Window colour would not be painted as the frame's background.
    setAutoFillBackground(true);
    // The children sit in no layout, so the size hint knows nothing of them; this minimum is what
    // gives the frame its height. Horizontally the hint is ignored, so the column can become
    // narrower than the grid.
    setMinimumHeight(modFormUtils::twipsToPixelsY(DesignHeight, this));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    picKamera = new QLabel(this);
    picKamera->setToolTip(QStringLiteral(" 111 x 77 "));
    picKamera->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // 1665 x 1155 twips are the tooltip's 111 x 77 pixels at 96 DPI.
    picKamera->setGeometry(twipsRect(150, 225, 1665, 1155, this));
    picObjektiv = new QLabel(this);
    picObjektiv->setToolTip(QStringLiteral(" 77 x 111 "));
    picObjektiv->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picObjektiv->setGeometry(twipsRect(400, 1575, 1155, 1665, this));
    imgOnline = new QLabel(this);
    imgOnline->setObjectName(QStringLiteral("imgOnline"));
    imgOnline->setGeometry(twipsRect(6830, 210, kIconSize, kIconSize, this));
    // Must follow setGeometry, since the symbol is drawn to the label's width.
    imgOnline->setPixmap(CameraSymbols::online(imgOnline->width(), devicePixelRatio()));
    imgOnline->hide();

    for (const ValuePlace &v : kPlaces) {
        // A value longer than its place ("Blendenpriorität" at the program font) ends in
        // "…" on one line instead of being cut or wrapped out of sight.
        auto *label = new ElidedLabel(this);
        label->setGeometry(twipsRect(v.left, v.top, v.width, kLabelHeight, this));
        // Stored under its own index, not the row's: the first row fills slot 5.
        lblExif[size_t(v.label)] = label;
        label->setObjectName(QStringLiteral("lblExif%1").arg(v.label));
        if (v.icon >= 0) {
            auto *icon = new QLabel(this);
            icon->setToolTip(QString::fromUtf8(v.tip));
            icon->setGeometry(twipsRect(v.iconLeft, v.iconTop, kIconSize, kIconSize, this));
            icon->setPixmap(CameraSymbols::symbol(v.icon, icon->width(), devicePixelRatio()));
            imgIcon[size_t(v.icon)] = icon;
        }
    }
}

void CameraFrame::setValueFont(const QFont &font)
{
    for (QLabel *label : lblExif)
        label->setFont(font);
}

void CameraFrame::showTexts(const CameraPanel::Texts &texts, const QString &programFolder)
{
    static_assert(CameraPanel::LabelCount == LabelCount);
    // An absent text leaves the label as it is, while a present but empty one clears it.
    for (int i = 0; i < LabelCount; ++i)
        if (texts.lblExif[size_t(i)])
            lblExif[size_t(i)]->setText(*texts.lblExif[size_t(i)]);
    // The two parts are joined without a separator, so the "/" must come from one of them.
    showPicture(picObjektiv, texts.lensPicture, programFolder + CameraPanel::LensDefault);
    showPicture(picKamera, texts.cameraPicture, programFolder + CameraPanel::CameraDefault);
}
