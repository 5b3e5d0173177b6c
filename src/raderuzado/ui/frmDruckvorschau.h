#pragma once
#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

class CommandButton;
class QGroupBox;
class QLabel;
class QPainter;
class QPaintDevice;
class QPrinter;
class QRadioButton;
class QScrollBar;
class SettingsStore;

// "Druckvorschau": prints the picture list's selected picture centred on one page with six
// adjustments (brightness, contrast, saturation, colour temperature, vibrance, sharpening).
// The preview shows the adjusted picture and is rebuilt from the unadjusted snapshot
// whenever a value changes; the eye button shows the snapshot while it is held down. The
// six values live in their labels while the dialog is open and are stored only when the
// user prints. The picture file and the wallpaper are never changed.
class frmDruckvorschau : public QDialog
{
    Q_OBJECT
public:
    // pictureFolder ends in "/"; entryText is the picture list's selected entry, "" when
    // none is selected. The picture is loaded and adjusted before the dialog is shown.
    frmDruckvorschau(SettingsStore &settings, const QString &pictureFolder, const QString &entryText,
                     QWidget *parent = nullptr);
    ~frmDruckvorschau() override;

    // Test seam: stands in for the print dialog. It sets up the printer and returns false
    // for Cancel.
    std::function<bool(QPrinter &printer)> printDialog;

    // What the preview shows, and the unadjusted snapshot (null when no picture loaded).
    QImage previewImage() const { return m_preview; }
    QImage snapshotImage() const { return m_snapshot; }
    // What the print command prints: the adjusted picture the preview shows.
    QImage printImage() const { return m_preview; }

    // Draws the picture on the device's page: inside 1 cm margins, fitted, centred.
    static void paintPage(QPainter &painter, const QPaintDevice &page, const QImage &picture);

    void Form_Load();
    void RegistryLaden();
    void FotoLaden();
    void UpdateAllePreview();
    void optAlle_Click(int index);
    void hscAlle_Change();
    void hscAlle_Scroll();
    void imgAuge_MouseDown();
    void imgAuge_MouseUp();
    void cmdDrucken_Click();
    void cmdInfo_Click();
    void cmdExit_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void showPicture(const QImage &picture);
    void takeScrollValue();
    int chosenOption() const;
    bool choosePrinter(QPrinter &printer);

    SettingsStore &m_settings;
    QString m_pictureFolder;
    QString m_entryText;
    QImage m_snapshot;  // picTemp: the fitted picture with its bands, unadjusted
    QImage m_preview;   // what picVorschau shows
    bool m_optionMove = false;  // the scroll bar moves because an option was chosen

    QLabel *picVorschau = nullptr;
    QGroupBox *fraAlle = nullptr;
    std::array<QRadioButton *, 6> optAlle{};
    std::array<QLabel *, 6> lblAlle{};
    QScrollBar *hscAlle = nullptr;
    QLabel *imgAuge = nullptr;
    CommandButton *cmdInfo = nullptr;
    CommandButton *cmdDrucken = nullptr;
    CommandButton *cmdExit = nullptr;
};
