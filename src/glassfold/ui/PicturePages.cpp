// The thumbnail page: pictures per page and grid, the reset, the fill and the fitting.
#include "glassfold/ui/PicturePages.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "common/ui/modFormUtils.h"
#include "glassfold/core/GlassfoldPages.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/PictureFit.h"
#include "glassfold/core/PicturesAhead.h"
#include "glassfold/core/ThumbnailCache.h"
#include "glassfold/core/ThumbnailLoader.h"
#include "glassfold/core/UprightPicture.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/GlassfoldPlacement.h"
#include "glassfold/ui/GlassfoldStatusBars.h"
#include "glassfold/ui/GlassfoldWindowParts.h"
#include "glassfold/ui/StatusPanels.h"
#include "platform/SettingsStore.h"

using namespace modFormUtils;
namespace P = GlassfoldPages;

namespace {
constexpr int SinglePictureTop = 375;      // twips below the window's top edge
constexpr int SinglePictureListGap = 20;   // twips between the picture and the file list
}  // namespace

PicturePages::PicturePages(GlassfoldWindowParts &parts)
    : thumbnailCacheRoot(ThumbnailCache::defaultRoot())
    , m_parts(parts)
    , m_window(parts.window)
{
    for (size_t i = 0; i < Image1.size(); ++i) {
        auto *image = new QLabel(parts.area);
        image->setObjectName(QStringLiteral("Image1_%1").arg(i));
        image->setScaledContents(i != 217);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->installEventFilter(this);
        image->hide();
        Image1[i] = image;
    }
    parts.filBilder->installEventFilter(this);
    parts.filBilder->viewport()->installEventFilter(this);
    m_pool = new QThreadPool(this);
    // One thread writes the cache entries the fill makes, beside the decoders: a page
    // shows once its pictures are decoded, not once they are stored too.
    m_cacheWriter = new QThreadPool(this);
    m_cacheWriter->setMaxThreadCount(1);
    m_liveGeneration = std::make_shared<std::atomic<int>>(m_fillGeneration);
    m_refill = new QTimer(this);
    m_refill->setSingleShot(true);
    m_refill->setInterval(0);
    connect(m_refill, &QTimer::timeout, this, [this] {
        if (m_parts.ordnerGeoeffnet && m_bilderProSeite != 1)
            mnuBilder_Click(m_bilderProSeite);
    });

    GlassfoldMenus &menus = *parts.menus;
    parts.connect(menus.mnuAktualisieren, [this] { mnuAktualisieren_Click(); });
    parts.connect(menus.mnuPfeilBack, [this] { mnuPfeilBack_Click(); });
    parts.connect(menus.mnuPfeilVor, [this] { mnuPfeilVor_Click(); });
    for (size_t i = 0; i < menus.mnuBilder.size(); ++i) {
        QAction *a = menus.mnuBilder[i];
        a->setEnabled(true);
        const int count = GlassfoldMenus::PicturesPerPage[i];
        connect(a, &QAction::triggered, this, [this, count] { mnuBilder_Click(count); });
    }
}

PicturePages::~PicturePages()
{
    // No decoder may still be running once the page is gone.
    stopFill();
    m_pool->waitForDone();
    m_cacheWriter->waitForDone();  // every decoded thumbnail is stored, as the page left it
}

void PicturePages::setBilderProSeite(int count)
{
    m_bilderProSeite = count;
    for (size_t i = 0; i < GlassfoldMenus::PicturesPerPage.size(); ++i)
        m_parts.menus->mnuBilder[i]->setChecked(GlassfoldMenus::PicturesPerPage[i] == count);
}

void PicturePages::mnuBilder_Click(int Index)
{
    GlassfoldMenus &menus = *m_parts.menus;
    m_refill->stop();  // this layout is the one a pending size change asked for
    for (QAction *a : menus.mnuBilder)
        a->setChecked(false);
    Image1[217]->hide();
    Image1[217]->setScaledContents(false);
    menus.mnuFensterZentrieren->setEnabled(false);
    for (size_t i = 0; i < GlassfoldMenus::PicturesPerPage.size(); ++i) {
        if (GlassfoldMenus::PicturesPerPage[i] == Index)
            menus.mnuBilder[i]->setChecked(true);
    }
    const bool wasSingle = m_bilderProSeite == 1;
    m_bilderProSeite = Index;
    Grundstellung();
    if (Index == 1) {
        m_spalten = 1;
        m_bilderAufSeite = 1;
        menus.mnuFensterZentrieren->setEnabled(true);
        // The thumbnail last clicked becomes the single picture; a refresh of the single
        // picture keeps it.
        if (!wasSingle && m_aktuellerBildIndex < P::Cells)
            m_seitenStart += m_aktuellerBildIndex;
    } else {
        const QRect outer = m_parts.placement->outerGeometry();
        const auto grid = P::gridFor(Index, pixelsToTwipsX(outer.width(), &m_window),
                                     pixelsToTwipsY(outer.height(), &m_window), m_parts.listWidth);
        if (grid) {
            m_spalten = grid->spalten;
            m_zellenGroesse = grid->zellenGroesse;
            m_bilderAufSeite = grid->bilderAufSeite;
        }
    }
    m_parts.status->staBarClear();
    m_parts.settings.setValue(GlassfoldSettings::Bilderanzahl.name, QString::number(Index));
    BilderAnzeigen();
}

void PicturePages::mnuAktualisieren_Click()
{
    mnuBilder_Click(m_bilderProSeite);
}

void PicturePages::Grundstellung()
{
    const int side = P::ResetSide;
    for (int i = 0; i < P::Cells; ++i) {
        QLabel *image = Image1[size_t(i)];
        image->hide();
        image->setScaledContents(true);
        const QPoint at = P::resetPlace(i);
        image->setGeometry(twipsRect(at.x(), at.y(), side, side, &m_window));
        image->setToolTip(QString());
        image->clear();
    }
}

void PicturePages::BilderAnzeigen()
{
    stopFill();
    m_window.setCursor(Qt::WaitCursor);
    if (m_bilderProSeite == 1) {
        fillSinglePicture();
        return;
    }
    m_seiteLaedt = true;
    if (m_bilderProSeite >= P::Cells)
        m_bilderProSeite = P::Cells;
    for (int i = 0; i < P::Cells; ++i) {
        QLabel *image = Image1[size_t(i)];
        image->hide();
        image->setScaledContents(true);
        image->setToolTip(QString());
        image->clear();
    }
    m_parts.status->staBarClear();
    std::vector<std::pair<int, int>> cells;  // page position, list index
    const QStringList &file1 = m_parts.file1;
    const int start = std::max(0, m_seitenStart);
    for (int i = start, j = 0; i < file1.size() && j < P::Cells && j < m_bilderAufSeite; ++i, ++j) {
        const QPoint at = P::pagePlace(j, m_spalten, m_zellenGroesse);
        QLabel *image = Image1[size_t(j)];
        image->setGeometry(twipsRect(at.x(), at.y(), m_zellenGroesse, m_zellenGroesse, &m_window));
        image->setToolTip(file1[i]);
        cells.emplace_back(j, i);
    }
    startThumbnails(cells);
}

void PicturePages::startThumbnails(const std::vector<std::pair<int, int>> &cells)
{
    m_fillCount = int(cells.size());
    m_nextToShow = 0;
    m_ready.assign(cells.size(), std::nullopt);
    m_naturalTwips.assign(cells.size(), QSize());
    const int generation = m_fillGeneration;
    const double tx = double(pixelsToTwipsX(1000, &m_window)) / 1000;
    const double ty = double(pixelsToTwipsY(1000, &m_window)) / 1000;
    const int cell = m_zellenGroesse;
    const bool same = m_parts.menus->mnuAlleBilderGleichGross->isChecked();
    const auto shown = [tx, ty, cell, same](QSize natural) {
        const QSize f = P::fit(int(natural.width() * tx), int(natural.height() * ty), cell, same);
        return QSize(std::max(1, int(f.width() / tx)), std::max(1, int(f.height() / ty)));
    };
    const int cellSide = std::max(twipsToPixelsX(cell, &m_window), twipsToPixelsY(cell, &m_window));
    const QString cacheRoot = thumbnailCacheRoot;
    QPointer<PicturePages> self(this);
    std::shared_ptr<std::atomic<int>> live = m_liveGeneration;
    const QString folder = m_parts.state.AktuellerPfad;
    const std::vector<int> order =
        ThumbnailLoader::decodeOrder(int(cells.size()), m_pool->maxThreadCount(), [&](int cell) {
            return QFileInfo(folder + m_parts.file1[cells[size_t(cell)].second]).size();
        });
    for (const int cell : order) {
        const auto &[j, i] = cells[size_t(cell)];
        const QString path = folder + m_parts.file1[i];
        const ThumbnailLoader::Request request{path, shown, cacheRoot, cellSide, true};
        m_pool->start([self, live, generation, j, request, writer = m_cacheWriter] {
            if (live->load() != generation)
                return;  // the page was left or stopped before this picture's turn
            ThumbnailLoader::Thumbnail t = ThumbnailLoader::load(request);
            const std::function<void()> cacheWrite = std::exchange(t.cacheWrite, nullptr);
            if (live->load() == generation) {
                QMetaObject::invokeMethod(
                    self.data(), [self, generation, j, t] {
                        if (self)
                            self->thumbnailReady(generation, j, t);
                    },
                    Qt::QueuedConnection);
            }
            // Stored even when the page was left meanwhile: the picture is decoded.
            if (cacheWrite)
                writer->start(cacheWrite);
        });
    }
    if (cells.empty())
        endFill();
}

void PicturePages::thumbnailReady(int generation, int j, const ThumbnailLoader::Thumbnail &t)
{
    if (generation != m_fillGeneration || j < 0 || j >= m_fillCount)
        return;
    m_ready[size_t(j)] = t.image;
    m_naturalTwips[size_t(j)] = QSize(pixelsToTwipsX(t.natural.width(), &m_window),
                                      pixelsToTwipsY(t.natural.height(), &m_window));
    showReadyCells();
}

void PicturePages::showReadyCells()
{
    // The cells appear in page order, each as soon as it and those before it are decoded.
    while (m_nextToShow < m_fillCount && m_ready[size_t(m_nextToShow)]) {
        const int j = m_nextToShow++;
        PictureFaktor(j);
        QLabel *image = Image1[size_t(j)];
        if (const QImage &picture = *m_ready[size_t(j)]; !picture.isNull()) {
            // The cell stretches its picture: it takes the thumbnail's own shape, which
            // differs a little from the picture's when another program made the thumbnail.
            const QSize shape = PictureFit::inside(QSizeF(picture.size()), QSizeF(image->size())).toSize();
            if (std::abs(shape.width() - image->width()) > 1 || std::abs(shape.height() - image->height()) > 1)
                image->resize(shape.expandedTo(QSize(1, 1)));
            image->setPixmap(QPixmap::fromImage(picture));
        }
        m_ready[size_t(j)] = QImage();  // shown; keep the slot marked as done
        image->show();
        if (m_ladenAbbrechen) {
            m_ladenAbbrechen = false;
            stopFill();
            return;
        }
    }
    if (m_seiteLaedt && m_nextToShow >= m_fillCount)
        endFill();
}

void PicturePages::endFill()
{
    m_seiteLaedt = false;
    m_window.unsetCursor();
}

void PicturePages::stopFill()
{
    ++m_fillGeneration;
    if (m_liveGeneration)
        m_liveGeneration->store(m_fillGeneration);
    if (m_pool)
        m_pool->clear();
    m_seiteLaedt = false;
    m_einzelbildLaedt = false;
    if (m_singleAhead && m_bilderProSeite != 1)
        m_singleAhead->want({}, {}, {});  // the single picture's neighbours are no longer near
    m_window.unsetCursor();
}

void PicturePages::PictureFaktor(int index)
{
    if (index < 0 || index >= int(Image1.size()) || size_t(index) >= m_naturalTwips.size())
        return;
    const QSize natural = m_naturalTwips[size_t(index)];
    const bool same = m_parts.menus->mnuAlleBilderGleichGross->isChecked();
    QLabel *image = Image1[size_t(index)];
    if (natural.isEmpty()) {
        image->setScaledContents(true);
        return;
    }
    const QSize f = P::fit(natural.width(), natural.height(), m_zellenGroesse, same);
    image->resize(twipsToPixelsX(f.width(), &m_window), twipsToPixelsY(f.height(), &m_window));
}

namespace {
// What the single picture's place depends on besides the picture: the screen, the window
// around the picture, the centring option, in twips. Plain values, so the decoding thread
// can size a picture with them.
struct SingleRoom
{
    QSize screen;  // twips
    QSize keep;    // twips
    bool centred = false;
    double dpiX = 96;
    double dpiY = 96;
    qreal ratio = 1;

    P::SingleView view(QSize natural) const
    {
        return P::singleView(QSize(pixelsToTwips(natural.width(), dpiX), pixelsToTwips(natural.height(), dpiY)), screen,
                             centred, keep);
    }
    // The picture's planned size, pixels.
    QSize shown(QSize natural) const
    {
        const P::SingleView v = view(natural);
        return QSize(twipsToPixels(v.picture.width(), dpiX), twipsToPixels(v.picture.height(), dpiY));
    }
    QString key() const
    {
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
            .arg(screen.width()).arg(screen.height()).arg(keep.width()).arg(keep.height())
            .arg(int(centred)).arg(dpiX).arg(dpiY).arg(ratio);
    }
};

SingleRoom singleRoom(QMainWindow &window, const GlassfoldWindowParts &parts)
{
    QWidget *w = &window;
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QSize sw = screen ? screen->availableGeometry().size() : QSize(1600, 1000);
    // The window around the picture: its frame, the menu bar, the bars and the file list.
    const QMargins frame = w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
    const QMenuBar *bar = window.menuBar();
    const QSize keep(frame.left() + frame.right() + twipsToPixelsX(parts.listWidth + SinglePictureListGap, w),
                     frame.top() + frame.bottom() + (bar->isVisible() ? bar->sizeHint().height() : 0)
                         + twipsToPixelsY(SinglePictureTop, w) + parts.status->staBar->height());
    SingleRoom r;
    r.screen = QSize(pixelsToTwipsX(sw.width(), w), pixelsToTwipsY(sw.height(), w));
    r.keep = QSize(pixelsToTwipsX(keep.width(), w), pixelsToTwipsY(keep.height(), w));
    r.centred = parts.menus->mnuFensterZentrieren->isChecked();
    r.dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    r.dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    r.ratio = w->devicePixelRatioF();
    return r;
}
}  // namespace

void PicturePages::fillSinglePicture()
{
    QLabel *p = Image1[217];
    p->hide();
    GlassfoldState &state = m_parts.state;
    const QStringList &file1 = m_parts.file1;
    if (file1.isEmpty()) {
        m_window.unsetCursor();
        return;
    }
    m_window.setWindowState(Qt::WindowNoState);
    m_seitenStart = std::clamp(m_seitenStart, 0, int(file1.size()) - 1);
    state.AktuellerDateiname = file1[m_seitenStart];
    p->setToolTip(state.AktuellerDateiname);
    m_parts.status->showPictureFile();
    // Decoded off the window's thread at the size it is shown, with its neighbours, the one
    // in the direction of travel first; a newer page or picture makes this one void.
    m_einzelbildLaedt = true;
    if (!m_singleAhead) {
        m_singleAhead = new PicturesAhead(this);
        connect(m_singleAhead, &PicturesAhead::decoded, this, [this](const QString &path) {
            if (m_einzelbildLaedt && path == m_singlePath)
                singlePictureArrived(m_fillGeneration);
        });
    }
    const int richtung = m_seitenStart < m_singleIndex ? -1 : +1;
    m_singleIndex = m_seitenStart;
    m_singlePath = state.AktuellerPfad + state.AktuellerDateiname;
    QStringList near{m_singlePath};
    for (const int d : {richtung, -richtung}) {
        const int i = m_seitenStart + d;
        if (i >= 0 && i < file1.size())
            near << state.AktuellerPfad + file1[i];
    }
    const SingleRoom room = singleRoom(m_window, m_parts);
    m_singleAhead->want(
        near, [room](QSize natural) { return (QSizeF(room.shown(natural)) * room.ratio).toSize(); }, room.key());
    singlePictureArrived(m_fillGeneration);
}

void PicturePages::singlePictureArrived(int generation)
{
    if (generation != m_fillGeneration || !m_einzelbildLaedt)
        return;
    const auto ready = m_singleAhead->ready(m_singlePath);
    if (!ready)
        return;  // shown when its decode arrives
    QString note;
    if (ready->image.isNull() && QFileInfo(m_singlePath).isFile() && UprightPicture::tooLarge(ready->errText))
        note = UprightPicture::tooLargeText(ready->natural);
    singlePictureReady(generation, ready->image, ready->natural, note);
}

void PicturePages::singlePictureReady(int generation, const QImage &picture, QSize natural, const QString &note)
{
    if (generation != m_fillGeneration)
        return;
    m_einzelbildLaedt = false;
    QLabel *p = Image1[217];
    p->setPixmap(QPixmap::fromImage(picture));
    p->setScaledContents(false);
    // A picture that cannot be shown leaves its place with a word why, the window laid out
    // for its size, not shrunk to a strip.
    p->setTextFormat(Qt::PlainText);
    p->setWordWrap(true);
    p->setAlignment(Qt::AlignCenter);
    if (picture.isNull() && !note.isEmpty()) {
        // Readable on whatever background colour the user chose.
        QPalette pal = p->palette();
        const bool dark = pal.color(QPalette::Window).lightness() < 128;
        pal.setColor(QPalette::WindowText, dark ? QColor(0xAE, 0xAE, 0xAE) : QColor(0x19, 0x19, 0x19));
        p->setPalette(pal);
        p->setText(note);
    }
    if (!natural.isValid() || natural.isEmpty())
        natural = picture.size();
    const SingleRoom room = singleRoom(m_window, m_parts);
    const P::SingleView v = room.view(natural);
    m_singleShown = room.shown(natural);
    p->setScaledContents(v.stretched || (!picture.isNull() && picture.size() != m_singleShown));
    fitSinglePicture();
    m_parts.placement->applyTwips(v.windowPlace.x(), v.windowPlace.y(), v.window.width(), v.window.height());
    p->show();
    m_window.unsetCursor();
}

void PicturePages::windowResized()
{
    if (m_parts.ordnerGeoeffnet && m_bilderProSeite != 1)
        m_refill->start();
    fitSinglePicture();
}

void PicturePages::fitSinglePicture()
{
    if (m_bilderProSeite != 1 || m_singleShown.isEmpty())
        return;
    QLabel *p = Image1[217];
    // Whatever size the window ends up with, the picture fits between the bars and left of
    // the list, in its own shape.
    const int top = twipsToPixelsY(SinglePictureTop, &m_window);
    const QSize room(std::max(1, m_parts.filBilder->x() - twipsToPixelsX(SinglePictureListGap, &m_window)),
                     std::max(1, m_parts.status->staBar->y() - top));
    const QSize shown = PictureFit::shrunk(QSizeF(m_singleShown), QSizeF(room)).toSize();
    p->setScaledContents(p->hasScaledContents() || shown != m_singleShown);
    p->setGeometry(0, top, std::max(1, shown.width()), std::max(1, shown.height()));
}
