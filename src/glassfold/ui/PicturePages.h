#pragma once
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class PicturesAhead;
class QLabel;
class QMainWindow;
class QThreadPool;
class QTimer;
struct GlassfoldWindowParts;
namespace ThumbnailLoader {
struct Thumbnail;
}

// The thumbnail page and the single picture: pictures per page and the grid, the fill
// (decoded on a thread pool, shown in page order), the file list's and the cells' mouse
// and keys, and paging.
class PicturePages : public QObject
{
    Q_OBJECT

public:
    explicit PicturePages(GlassfoldWindowParts &parts);
    ~PicturePages() override;

    // The page: pictures per page and grid, the reset, the fill, the fitting, the refresh.
    void mnuBilder_Click(int Index);
    void mnuAktualisieren_Click();
    void Grundstellung();
    void BilderAnzeigen();
    void PictureFaktor(int index);

    // The file list, the thumbnails and paging.
    void filBilder_KeyUp(int KeyCode);
    void filBilder_MouseDown(Qt::MouseButton Button, QPoint at);
    void filBilder_MouseUp();
    void Image1_DblClick(int Index);
    void Image1_MouseDown(int Index, Qt::MouseButton Button);
    void Image1_MouseUp(int Index, Qt::MouseButton Button, QPoint at);
    void mnuPfeilBack_Click();
    void mnuPfeilVor_Click();

    int BilderProSeite() const { return m_bilderProSeite; }
    bool SeiteLaedt() const { return m_seiteLaedt; }
    // True while the single picture is being decoded.
    bool EinzelbildLaedt() const { return m_einzelbildLaedt; }
    int SeitenStart() const { return m_seitenStart; }
    int BilderAufSeite() const { return m_bilderAufSeite; }
    int Spalten() const { return m_spalten; }
    int ZellenGroesse() const { return m_zellenGroesse; }
    int AktuellerBildIndex() const { return m_aktuellerBildIndex; }

    // What the other commands change of the page.
    // Image1(i): 0 to 215 thumbnails, 216 zoom view, 217 the single picture.
    QLabel *cell(int i) const { return Image1[size_t(i)]; }
    // Sets the count and its check mark in the menu; nothing is laid out.
    void setBilderProSeite(int count);
    void setSeitenStart(int start) { m_seitenStart = start; }
    // A new folder: the fill stops, the cells empty with the frame `frameStyle`, the page
    // starts at the first picture.
    void emptyPage(int frameStyle);
    void selectListEntry(int index);
    // After the list changed under the page: filled anew when its cells no longer show the
    // entries from the page start on.
    void followList();
    // The current picture's file; empty when none.
    QString currentPicturePath() const;
    // The window's size changed: the page is laid out again once the burst of changes is
    // over, the single picture fits at once.
    void windowResized();
    void stopFill();

    // The shared thumbnail cache the pages read and fill; empty: none.
    QString thumbnailCacheRoot;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void turnPage(bool forward);
    void fillSinglePicture();
    void singlePictureArrived(int generation);
    void singlePictureReady(int generation, const QImage &picture, QSize natural, const QString &note);
    void fitSinglePicture();
    void startThumbnails(const std::vector<std::pair<int, int>> &cells);
    void thumbnailReady(int generation, int j, const ThumbnailLoader::Thumbnail &t);
    void showReadyCells();
    void endFill();

    GlassfoldWindowParts &m_parts;
    QMainWindow &m_window;
    std::array<QLabel *, 218> Image1{};
    QTimer *m_refill = nullptr;  // a size change refills the page once its burst ends
    QThreadPool *m_pool = nullptr;
    QThreadPool *m_cacheWriter = nullptr;  // outlives every fill; waited for at the end

    int m_bilderProSeite = 12;
    int m_spalten = 4;
    int m_zellenGroesse = 0;
    int m_bilderAufSeite = 0;
    int m_seitenStart = 0;
    int m_aktuellerBildIndex = 0;
    bool m_seiteLaedt = false;
    bool m_einzelbildLaedt = false;
    bool m_ladenAbbrechen = false;
    PicturesAhead *m_singleAhead = nullptr;  // the single picture and its neighbours
    QString m_singlePath;                    // the single picture's file
    int m_singleIndex = 0;                   // its place in the list
    QSize m_singleShown;  // the single picture's planned size, pixels; it shrinks to the room it gets
    // The running fill: its number, the cells asked for and those decoded but not shown.
    int m_fillGeneration = 0;
    std::shared_ptr<std::atomic<int>> m_liveGeneration;
    int m_fillCount = 0;
    int m_nextToShow = 0;
    std::vector<std::optional<QImage>> m_ready;
    std::vector<QSize> m_naturalTwips;
};
