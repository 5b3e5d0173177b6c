#include "glassfold/ui/frmBilderWebsite.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "common/modFormUtils.h"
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

const WindowTwips::Keys kGeometry{HP::ScreenTop, HP::ScreenLeft, HP::ScreenHeight, HP::ScreenWidth};

// The file behind a local address when it is a regular file directly in folder; empty
// otherwise.
QString fileInFolder(const QUrl &url, const QString &folder)
{
    if (!url.isLocalFile() || folder.isEmpty())
        return QString();
    const QFileInfo file(url.toLocalFile());
    const QString dir = QFileInfo(folder).canonicalFilePath();
    if (dir.isEmpty() || QFileInfo(file.absolutePath()).canonicalFilePath() != dir
        || !TextFile::regularFileProblem(file.absoluteFilePath()).isEmpty())
        return QString();
    return file.absoluteFilePath();
}

// Shows the page; loads nothing but the pictures of the page's own folder.
class PageView : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;
    QString folder;

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::ImageResource)
            return QVariant();
        const QString path = fileInFolder(document()->baseUrl().resolved(name), folder);
        QByteArray bytes;
        QString error;
        if (path.isEmpty() || !TextFile::readBytes(path, bytes, error))
            return QVariant();
        return bytes;
    }
};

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
        const QString path = fileInFolder(url, view->folder);
        if (!path.isEmpty())
            m_shell->openDocument(path);
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(WebBrowser1);

    resize(modFormUtils::twipsSize(8850, 5160, this));
    Form_Load();
}

frmBilderWebsite::~frmBilderWebsite() = default;

void frmBilderWebsite::Form_Load()
{
    WindowTwips::restore(this, m_settings, kGeometry);
    const QString state = m_settings.value(GlassfoldSettings::WindowState.name, GlassfoldSettings::WindowState.defaultValue);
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
    auto *view = static_cast<PageView *>(WebBrowser1);
    if (!r.ok) {
        // No box: it would activate the window again and so start the next build.
        view->folder.clear();
        WebBrowser1->setPlainText(QStringLiteral("Die Seite kann nicht geschrieben werden: ") + r.error);
        return;
    }
    const QString address = HP::pageAddress(folder);
    m_settings.setValue(HP::BildPfad.name, address);
    QByteArray bytes;
    QString error;
    if (!TextFile::readBytes(folder + HP::FileName, bytes, error)) {
        WebBrowser1->setPlainText(error);
        return;
    }
    view->folder = folder;
    WebBrowser1->document()->setBaseUrl(QUrl(address));
    WebBrowser1->setHtml(Cp1252::decode(bytes));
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
    m_settings.setValue(HP::BildVorgabe.name, QString::number(width));
    setCursor(Qt::WaitCursor);
    QApplication::processEvents();
    if (!m_state.AktuellerPfad.isEmpty())
        WebsiteErstellen(m_state.AktuellerPfad);
    unsetCursor();
}

void frmBilderWebsite::mnuBrowserAufruf_Click()
{
    const QUrl address(m_settings.value(HP::BildPfad.name, HP::BildPfad.defaultValue));
    // Only our own page: the stored text is a setting and may have been changed by hand.
    if (!address.isLocalFile() || QFileInfo(address.toLocalFile()).fileName() != HP::FileName)
        return;
    m_shell->openDocument(address.toLocalFile());
}

void frmBilderWebsite::mnuExit_Click()
{
    close();
}

void frmBilderWebsite::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmBilderWebsite::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (windowState() & Qt::WindowMinimized)
        return;
    if (windowState() & Qt::WindowMaximized) {
        m_settings.setValue(GlassfoldSettings::WindowState.name, QStringLiteral("2"));
        return;
    }
    m_settings.setValue(GlassfoldSettings::WindowState.name, QStringLiteral("0"));
    WindowTwips::save(this, m_settings, kGeometry);
}
