#pragma once
#include <QDialog>
#include <array>

class CommandButton;
class PasswordVault;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class SettingsStore;

// Lensdeck's options: shows the "Options" settings and writes them on OK. The picture
// folder and the number of static names are written at once when chosen.
class frmOptionen : public QDialog
{
    Q_OBJECT
public:
    frmOptionen(SettingsStore &settings, PasswordVault &vault, QWidget *parent = nullptr);
    ~frmOptionen() override;

    // Escape and the window's close button leave as Exit does.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildFtpFrame();
    void buildTabOrder();
    void Form_Load();

    void cmdOK_Click();
    void cmdExit_Click();
    void cmdBildpfad_Click();
    void chkDateinameGleich_MouseUp();
    void chkAufnahmezeit_Click();
    void chkFTP_Click();
    void chkNetsend_Click();
    void chkAufnahmeAkustisch_Click();
    void chkAlarmsound_Click();
    void hsbDetektor_Change();
    void hsbJPEG_Change();
    void VScroll1_Change();

    SettingsStore &m_settings;
    PasswordVault &m_vault;

    std::array<QLabel *, 11> lblBez{};
    QScrollBar *hsbDetektor = nullptr;
    QScrollBar *hsbJPEG = nullptr;
    CommandButton *cmdBildpfad = nullptr;
    QLineEdit *txtBildpfad = nullptr;
    QLineEdit *txtCamNr = nullptr;
    QLineEdit *txtAufnahmezeit = nullptr;
    QLineEdit *txtIntervall = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QComboBox *cboIntervall = nullptr;
    QGroupBox *fraFTP = nullptr;
    std::array<QLineEdit *, 4> txtFTP{};
    // How the connection is protected and the server's pinned key, beside the access.
    QLabel *lblTransport = nullptr;
    QComboBox *cboTransport = nullptr;
    QLabel *lblPin = nullptr;
    QLineEdit *txtPin = nullptr;
    QGroupBox *fraNetsend = nullptr;
    std::array<QLineEdit *, 3> txtNetsendIP{};
    QCheckBox *chkAufnahmezeit = nullptr;
    QCheckBox *chkFTP = nullptr;
    QCheckBox *chkNetsend = nullptr;
    QCheckBox *chkAufnahmeAkustisch = nullptr;
    QCheckBox *chkAlarmsound = nullptr;
    QCheckBox *chkDateinameGleich = nullptr;
    CommandButton *cmdOk = nullptr;
    CommandButton *cmdExit = nullptr;
};
