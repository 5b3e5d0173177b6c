#pragma once
#include <QDialog>
#include <QList>
#include <memory>

class QAction;
class QMenuBar;
class QTextBrowser;
class SettingsStore;
class Shell;
struct GlassfoldState;

// Writes the picture page of the current folder and shows it. The page is built anew at
// every activation, at F5 and at each width chosen on the menu bar.
class frmBilderWebsite : public QDialog
{
    Q_OBJECT

public:
    // shell opens the page in the default browser; null: the desktop's.
    frmBilderWebsite(const GlassfoldState &state, SettingsStore &settings, QWidget *parent = nullptr,
                     Shell *shell = nullptr);
    ~frmBilderWebsite() override;

    void WebsiteErstellen(const QString &folder);
    void mnuAktualisieren_Click();
    void mnuBildVorgabe_Click(int item);
    void mnuBrowserAufruf_Click();
    void mnuExit_Click();

    // The page's pictures: whether some in view still wait for their decoding, the bytes
    // the decoded ones take, how many were decoded so far, and the budget they keep to.
    bool picturesPending() const;
    qint64 pictureBytes() const;
    int picturesDecoded() const;
    void setPictureBudget(qint64 bytes);

protected:
    bool event(QEvent *e) override;
    void done(int result) override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    QMenuBar *m_menuBar = nullptr;
    QAction *mnuAktualisieren = nullptr;
    QAction *mnuBrowserAufruf = nullptr;
    QAction *mnuExit = nullptr;
    QList<QAction *> mnuBildVorgabe;  // items 1 to 12
    QTextBrowser *WebBrowser1 = nullptr;

    const GlassfoldState &m_state;
    SettingsStore &m_settings;
    std::unique_ptr<Shell> m_ownShell;
    Shell *m_shell;
    int VorgabeBreite = 0;
    bool m_unloaded = false;
};
