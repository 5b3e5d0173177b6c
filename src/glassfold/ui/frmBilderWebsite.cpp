/*
 * Builds an HTML page of a folder's pictures on disk, reads it back and shows it in a text browser
 * that loads pictures lazily. Painting drives the loading: the document asks the view for each
 * picture it draws, the view answers from memory or with a grey pixel and notes the path, and a
 * worker pool decodes noted paths and posts the results back to the window's thread. A generation
 * number, raised whenever the page changes, lets late results of an earlier page be dropped.
 * Folder paths must end with a separator, since the page's name is appended directly.
 */
#include "glassfold/ui/frmBilderWebsite.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <QVBoxLayout>

#include "common/ui/modFormUtils.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/HtmlPicturePage.h"
#include "glassfold/ui/WindowTwips.h"
#include "platform/Cp1252.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"

namespace HP = HtmlPicturePage;

namespace {

// The order must follow Keys: top, left, height, width.
const WindowTwips::Keys kGeometry{HP::ScreenTop, HP::ScreenLeft, HP::ScreenHeight, HP::ScreenWidth};

// The file behind a local address when it is a regular file directly in folder; empty
// otherwise.
QString fileInFolder(const QUrl &url, const QString &folder)
{
    if (!url.isLocalFile() || folder.isEmpty())
        return QString();
    const QFileInfo file(url.toLocalFile());
    // Both directories are made canonical, so a folder reached through a link still matches. With
    // folder /data/bilder/, a regular file a.jpg in it passes, while sub/a.jpg and ../a.jpg fail.
    // A folder that does not exist gives an empty path and is refused, so two empty results cannot
    // count as equal.
    const QString dir = QFileInfo(folder).canonicalFilePath();
    if (dir.isEmpty() || QFileInfo(file.absolutePath()).canonicalFilePath() != dir
        || !TextFile::regularFileProblem(file.absoluteFilePath()).isEmpty())
        return QString();
    return file.absoluteFilePath();
}

// Shows the page; loads nothing but the pictures of the page's own folder. A picture is
// decoded only when it comes into view, at the size the page shows it, off the window's
// thread; until then its place stays grey. The decoded ones are kept within a budget.
class PageView : public QTextBrowser
{
public:
    explicit PageView(QWidget *parent);
    ~PageView() override;

    // The page is set with setPage, which learns where each picture is shown.
    void setPage(const QString &folderOfPage, const QString &html);
    void clearPage(const QString &text);
    QVariant loadResource(int type, const QUrl &name) override;
    bool picturesPending() const { return !m_decoding.isEmpty() || !m_wanted.isEmpty(); }
    HtmlPicturePage::PictureMemory &memory() { return m_memory; }
    const QString &folder() const { return m_folder; }
    int decodedSoFar() const { return m_decodedSoFar; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Place
    {
        QSize shown;  // device pixels
        QString key;  // path, shown size and modification time
    };
    void decodeWanted();
    void decoded(int generation, const QString &path, const QString &key, const QImage &picture);

    QString m_folder;
    QHash<QString, Place> m_places;  // by path
    QStringList m_wanted;            // drawn in the last paint and not yet decoded
    QSet<QString> m_decoding;        // paths being decoded
    HtmlPicturePage::PictureMemory m_memory{64 * 1024 * 1024};
    // A pool of its own, so that the destructor waits for this view's jobs alone.
    QThreadPool m_pool;
    QPixmap m_placeholder;
    int m_generation = 0;
    // Counts failed decodings too, but not results dropped as stale.
    int m_decodedSoFar = 0;
};

// The page's document asks the view for every picture and keeps none itself: what the
// document keeps, it keeps for as long as it lives.
class PageDocument : public QTextDocument
{
public:
    explicit PageDocument(PageView *view) : QTextDocument(view), m_view(view) {}

protected:
    QVariant loadResource(int type, const QUrl &name) override { return m_view->loadResource(type, name); }

private:
    PageView *m_view;
};

PageView::PageView(QWidget *parent)
    : QTextBrowser(parent)
{
    setDocument(new PageDocument(this));
    // One grey pixel is enough, as the document stretches it to the size the HTML gives.
    m_placeholder = QPixmap(1, 1);
    m_placeholder.fill(QColor(0xE0, 0xE0, 0xE0));
    m_pool.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
}

PageView::~PageView()
{
    // Jobs not yet started are dropped and running ones waited for. They use the view's address to
    // post their result, so the view must outlive them.
    m_pool.clear();
    m_pool.waitForDone();
}

void PageView::setPage(const QString &folderOfPage, const QString &html)
{
    // Running jobs cannot be stopped; the new number makes decoded() ignore what they deliver.
    ++m_generation;
    m_wanted.clear();
    m_decoding.clear();
    // Within one folder the decoded pictures stay usable, since their keys hold size and time: a
    // rebuild at an unchanged width can reuse them.
    if (folderOfPage != m_folder)
        m_memory.clear();
    m_folder = folderOfPage;
    // Set first, so that relative picture names resolve against the page's folder.
    document()->setBaseUrl(QUrl::fromLocalFile(folderOfPage + HtmlPicturePage::FileName));
    setHtml(html);
    m_places.clear();
    const double ratio = devicePixelRatioF();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            const QString path = fileInFolder(document()->baseUrl().resolved(QUrl(image.name())), m_folder);
            if (path.isEmpty())
                continue;
            // At a ratio of 1.5, a picture laid out at 200 by 150 is decoded at 300 by 225 and
            // stays sharp.
            const QSize shown(qRound(image.width() * ratio), qRound(image.height() * ratio));
            const qint64 time = QFileInfo(path).lastModified().toMSecsSinceEpoch();
            const QString key =
                QStringLiteral("%1|%2x%3|%4").arg(path).arg(shown.width()).arg(shown.height()).arg(time);
            // A file that appears twice on the page keeps the size of its last place.
            m_places.insert(path, {shown, key});
        }
    }
}

void PageView::clearPage(const QString &text)
{
    ++m_generation;
    // Without a folder, fileInFolder refuses each address, so neither links nor pictures lead
    // anywhere.
    m_folder.clear();
    m_places.clear();
    m_wanted.clear();
    m_decoding.clear();
    m_memory.clear();
    setPlainText(text);
}

QVariant PageView::loadResource(int type, const QUrl &name)
{
    // Style sheets and other resources get nothing, and the base class is not asked, so it cannot
    // load them from elsewhere.
    if (type != QTextDocument::ImageResource)
        return QVariant();
    const QString path = fileInFolder(document()->baseUrl().resolved(name), m_folder);
    if (path.isEmpty())
        return QVariant();
    // setPage and this method both take the path from fileInFolder, so the same file gives the
    // same key.
    const auto place = m_places.constFind(path);
    if (place == m_places.constEnd())
        return m_placeholder;  // not on the page: nothing to decode
    if (const QPixmap kept = m_memory.find(place->key); !kept.isNull())
        return kept;
    // One paint can ask for the same picture more than once.
    if (!m_wanted.contains(path))
        m_wanted.append(path);
    return m_placeholder;
}

void PageView::paintEvent(QPaintEvent *event)
{
    // The paint asks for exactly the pictures in view; those scrolled away are not wanted.
    m_wanted.clear();
    // The base paint calls loadResource for the pictures it draws and thereby fills m_wanted.
    QTextBrowser::paintEvent(event);
    decodeWanted();
}

void PageView::decodeWanted()
{
    const int parallel = m_pool.maxThreadCount();
    // At most as many jobs are marked as running as the pool has threads, so the rest of the list
    // can still be replaced when the user scrolls. With 4 threads and 10 wanted pictures, 4 start
    // and 6 wait for decoded() or the next paint.
    while (!m_wanted.isEmpty() && m_decoding.size() < parallel) {
        const QString path = m_wanted.takeFirst();
        if (m_decoding.contains(path))
            continue;
        // Copied here in the window's thread; the worker must not touch m_places.
        const Place place = m_places.value(path);
        m_decoding.insert(path);
        const int generation = m_generation;
        QPointer<PageView> self(this);
        m_pool.start([self, generation, path, place] {
            const QImage picture = HtmlPicturePage::shownPicture(path, place.shown);
            // Queued to the view's thread, because its members and QPixmap are to be used only
            // there.
            QMetaObject::invokeMethod(
                self.data(),
                [self, generation, path, key = place.key, picture] {
                    if (self)
                        self->decoded(generation, path, key, picture);
                },
                Qt::QueuedConnection);
        });
    }
}

void PageView::decoded(int generation, const QString &path, const QString &key, const QImage &picture)
{
    // Leaves before m_decoding is touched: the new page may be decoding the same path, and
    // removing it would allow a second job for it.
    if (generation != m_generation)
        return;
    m_decoding.remove(path);
    m_wanted.removeAll(path);  // asked for again while it was being decoded
    ++m_decodedSoFar;
    // A file that cannot be decoded keeps its grey place and is not asked for again.
    m_memory.insert(key, picture.isNull() ? m_placeholder : QPixmap::fromImage(picture));
    viewport()->update();
    // update() only schedules a paint, so the freed worker gets its next picture at once.
    decodeWanted();
}

}  // namespace

frmBilderWebsite::frmBilderWebsite(const GlassfoldState &state, SettingsStore &settings, QWidget *parent,
                                   Shell *shell)
    : QDialog(parent), m_state(state), m_settings(settings), m_shell(shell)
{
    if (!m_shell) {
        m_ownShell = Shell::create();
        m_shell = m_ownShell.get();
    }
    setObjectName(QStringLiteral("frmBilderWebsite"));
    setWindowTitle(QStringLiteral("Ordnerbilder anzeigen und als HTML-Datei im Ordner speichern"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);

    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("mnuLeiste"));
    QMenu *datei = m_menuBar->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("mnuBilder"));
    mnuAktualisieren = datei->addAction(QStringLiteral("&Aktualisieren"));
    mnuAktualisieren->setObjectName(QStringLiteral("mnuAktualisieren"));
    mnuAktualisieren->setShortcut(QKeySequence(Qt::Key_F5));
    mnuBrowserAufruf = datei->addAction(QStringLiteral("im Browser anzeigen"));
    mnuBrowserAufruf->setObjectName(QStringLiteral("mnuBrowserAufruf"));
    datei->addSeparator()->setObjectName(QStringLiteral("mnuLinieDatei1"));
    mnuExit = datei->addAction(QStringLiteral("Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    for (int item = 1; item <= 12; ++item) {
        QAction *a = m_menuBar->addAction(QString::number(HP::widthOfItem(item)));
        a->setObjectName(QStringLiteral("mnuBildVorgabe%1").arg(item));
        connect(a, &QAction::triggered, this, [this, item] { mnuBildVorgabe_Click(item); });
        mnuBildVorgabe.append(a);
    }
    addActions({mnuAktualisieren});  // F5 works while the menu is closed
    connect(mnuAktualisieren, &QAction::triggered, this, &frmBilderWebsite::mnuAktualisieren_Click);
    connect(mnuBrowserAufruf, &QAction::triggered, this, &frmBilderWebsite::mnuBrowserAufruf_Click);
    connect(mnuExit, &QAction::triggered, this, &frmBilderWebsite::mnuExit_Click);

    auto *view = new PageView(this);
    WebBrowser1 = view;
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenLinks(false);
    WebBrowser1->setOpenExternalLinks(false);
    // A picture's link opens the picture in its own program, as a new browser page would.
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [this, view](const QUrl &url) {
        const QString path = fileInFolder(url, view->folder());
        if (!path.isEmpty())
            m_shell->openDocument(path);
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(WebBrowser1);

    // A starting size; Form_Load then replaces each dimension whose setting reads as a number.
    resize(modFormUtils::twipsSize(8850, 5160, this));
    Form_Load();
}

// Defined here because unique_ptr needs the full Shell type to delete it, and the header only
// declares it.
frmBilderWebsite::~frmBilderWebsite() = default;

void frmBilderWebsite::Form_Load()
{
    WindowTwips::restore(this, m_settings, kGeometry);
    const QString state = m_settings.value(GlassfoldSettings::WindowState.name, GlassfoldSettings::WindowState.defaultValue);
    // Applied after the geometry, so the restored size remains the one the window returns to when
    // it is no longer maximised.
    if (state.trimmed() == QLatin1String("2"))
        setWindowState(windowState() | Qt::WindowMaximized);
}

bool frmBilderWebsite::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(e);
}

void frmBilderWebsite::Form_Activate()
{
    if (m_state.AktuellerPfad.isEmpty())
        return;
    setCursor(Qt::WaitCursor);
    bool ok = false;
    // Read again at each activation; text that is no whole number keeps the width already in use.
    const int width = m_settings.value(HP::BildVorgabe.name, HP::BildVorgabe.defaultValue).trimmed().toInt(&ok);
    if (ok)
        VorgabeBreite = width;
    WebsiteErstellen(m_state.AktuellerPfad);
    unsetCursor();
    setWindowTitle(m_state.AktuellerPfad + HP::FileName);
}

void frmBilderWebsite::WebsiteErstellen(const QString &folder)
{
    const HP::Result r = HP::WebsiteErstellen(folder, VorgabeBreite);
    // The constructor puts a PageView into WebBrowser1, so this cast holds here and in the
    // accessors below.
    auto *view = static_cast<PageView *>(WebBrowser1);
    if (!r.ok) {
        // No box: it would activate the window again and so start the next build.
        view->clearPage(QStringLiteral("Die Seite kann nicht geschrieben werden: ") + r.error);
        return;
    }
    const QString address = HP::pageAddress(folder);
    // Stored only after the page was written, so a failed build leaves the address of the last
    // good page for mnuBrowserAufruf_Click.
    m_settings.setValue(HP::BildPfad.name, address);
    QByteArray bytes;
    QString error;
    if (!TextFile::readBytes(folder + HP::FileName, bytes, error)) {
        view->clearPage(error);
        return;
    }
    view->setPage(folder, Cp1252::decode(bytes));
}

bool frmBilderWebsite::picturesPending() const
{
    return static_cast<const PageView *>(WebBrowser1)->picturesPending();
}

qint64 frmBilderWebsite::pictureBytes() const
{
    return static_cast<PageView *>(WebBrowser1)->memory().bytes();
}

int frmBilderWebsite::picturesDecoded() const
{
    return static_cast<const PageView *>(WebBrowser1)->decodedSoFar();
}

void frmBilderWebsite::setPictureBudget(qint64 bytes)
{
    static_cast<PageView *>(WebBrowser1)->memory().setBudget(bytes);
}

void frmBilderWebsite::mnuAktualisieren_Click()
{
    setCursor(Qt::WaitCursor);
    if (!m_state.AktuellerPfad.isEmpty())
        WebsiteErstellen(m_state.AktuellerPfad);
    unsetCursor();
}

void frmBilderWebsite::mnuBildVorgabe_Click(int item)
{
    const int width = HP::widthOfItem(item);
    if (width <= 0)
        return;
    VorgabeBreite = width;
    // Stored before the build and even without a folder, as Form_Activate takes the width from the
    // settings and would otherwise return to the old one.
    m_settings.setValue(HP::BildVorgabe.name, QString::number(width));
    setCursor(Qt::WaitCursor);
    if (!m_state.AktuellerPfad.isEmpty())
        WebsiteErstellen(m_state.AktuellerPfad);
    unsetCursor();
}

void frmBilderWebsite::mnuBrowserAufruf_Click()
{
    // The address is that of the last page written, which may lie in another folder than the
    // current one.
    const QUrl address(m_settings.value(HP::BildPfad.name, HP::BildPfad.defaultValue));
    // Only our own page: the stored text is a setting and may have been changed by hand.
    if (!address.isLocalFile() || QFileInfo(address.toLocalFile()).fileName() != HP::FileName)
        return;
    m_shell->openDocument(address.toLocalFile());
}

void frmBilderWebsite::mnuExit_Click()
{
    // On a visible dialog close() leads through reject() to done(), so the geometry is saved on
    // this path too.
    close();
}

void frmBilderWebsite::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmBilderWebsite::Form_Unload()
{
    // Saves once per dialog object, even if done() runs again.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // A minimised window stores nothing, so the earlier values stand.
    if (windowState() & Qt::WindowMinimized)
        return;
    if (windowState() & Qt::WindowMaximized) {
        // Only the state is stored; the screen-filling size would overwrite the normal one.
        m_settings.setValue(GlassfoldSettings::WindowState.name, QStringLiteral("2"));
        return;
    }
    m_settings.setValue(GlassfoldSettings::WindowState.name, QStringLiteral("0"));
    WindowTwips::save(this, m_settings, kGeometry);
}
