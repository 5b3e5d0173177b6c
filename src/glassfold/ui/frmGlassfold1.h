#pragma once
#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <functional>
#include <optional>

class GlassfoldMenus;
class QFrame;
class QListWidget;
class SettingsStore;
class SingleInstance;
class StatusPanels;
struct GlassfoldState;

// Glassfold's main window: the pictures of one folder beside its file list, the EXIF line
// at the top and the file bar at the bottom. Its controls are private and carry their
// names; its public surface is its commands and the state other windows read.
class frmGlassfold1 : public QMainWindow
{
    Q_OBJECT

public:
    // `instance` may be null: then no other Glassfold is asked or listened to.
    frmGlassfold1(GlassfoldState &state, SettingsStore &settings, SingleInstance *instance = nullptr,
                  QWidget *parent = nullptr);
    ~frmGlassfold1() override;

    // The start-up: the second-start handling, the settings, the command line.
    void Form_Load(const QStringList &arguments);
    void Mehrfachstart();
    void RegistryLesen();
    void CommandAbfrage(const QStringList &arguments);

    // The status bars.
    void staBarClear();
    void KBMB(double size);
    void IsoBlendeVerschluss();

    // Commands.
    void mnuBeenden_Click();
    void mnuExif_Click();
    void mnuFormStartFix_Click();
    void mnuFensterZentrieren_Click();
    void mnuHintergrundFarbe_Click();
    void mnuSchrift_Click();
    void mnuBildRahmen_Click();
    void mnuBildRahmen3d_Click();
    void mnuAlleBilderGleichGross_Click();

    // The end: saves the window state; runs once.
    void Form_Unload();
    bool unloadedAlready() const { return m_unloaded; }

    // State the viewer's other parts read.
    int RahmenStil() const { return m_rahmenStil; }
    int Rahmen3D() const { return m_rahmen3D; }
    int BilderProSeite() const { return m_bilderProSeite; }
    bool OrdnerGeoeffnet() const { return m_ordnerGeoeffnet; }
    // The window's outer rectangle as it is saved (pixels).
    QRect outerGeometry() const;

    // Test seams of the colour and font dialogs; nothing means cancelled.
    struct FontChoice
    {
        QFont font;
        QColor color;
    };
    std::function<std::optional<QColor>()> colorDialog;
    std::function<std::optional<FontChoice>(const FontChoice &start)> fontDialog;
    // How long a second start waits for the first one to end, in ms.
    int quitWaitMs = 10000;

Q_SIGNALS:
    // The unload handler has saved the window state; the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void connectCommands();
    void Form_Resize();
    void picScrollH_MouseDown();
    void picScrollH_MouseMove(double xTwips);
    void picScrollH_MouseUp();
    void openFolder();
    void showPictureFile();
    void applyGeometry(std::optional<double> left, std::optional<double> top, std::optional<double> width,
                       std::optional<double> height);
    void placeOuter();
    void setBackground(const QColor &colour);
    void setListColour(const QColor &colour);
    void setSetting(const char *key, const QString &value);
    int innerWidthTwips() const;
    int innerHeightTwips() const;

    GlassfoldState &m_state;
    SettingsStore &m_settings;
    SingleInstance *m_instance;

    GlassfoldMenus *menus = nullptr;
    StatusPanels *staExif = nullptr;
    StatusPanels *staBar = nullptr;
    QListWidget *filBilder = nullptr;
    QFrame *picScrollH = nullptr;
    QFrame *picScrollHB = nullptr;
    QWidget *m_area = nullptr;  // the inner area below the menu bar

    int m_bilderProSeite = 12;
    int m_rahmenStil = 1;
    int m_rahmen3D = 1;
    bool m_ordnerGeoeffnet = false;
    bool m_ohneDialog = false;
    bool m_splitterAktiv = false;
    QString m_bildSpeicherPfad;
    int m_listWidth = 3525;     // filBilder's width, twips
    int m_splitterLeft = 0;     // picScrollH's left, twips
    int m_dragBarLeft = 6075;   // picScrollHB's left, twips
    QColor m_listFore;
    QRect m_wantedOuter;        // the outer place still to be applied, pixels
    int m_frameWaits = 0;
    bool m_unloaded = false;
};
