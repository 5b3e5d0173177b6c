#pragma once
#include <QDialog>

class CaptionTextBox;
class CommandButton;
class QCheckBox;
class QFrame;
class QLabel;
class SettingsStore;

// "Bildausgabegröße": the largest size in which a picture becomes the wallpaper. Edits the
// four settings maxBildbreite, maxBildhohe, maxBildbreitProportional and
// maxBildhochProportional and stores them on OK only. A proportional flag is set only
// while its own box holds a limit, and never both flags at once.
class frmFotoSkalierung : public QDialog
{
    Q_OBJECT
public:
    // programFolder ends in "/"; the boxes' phrase lists lie there.
    frmFotoSkalierung(SettingsStore &settings, const QString &programFolder, QWidget *parent = nullptr);
    ~frmFotoSkalierung() override;

    void RegistryLesen();
    void txtBreit_Change();
    void txtHoch_Change();
    void chkProportionalBreit_Click();
    void chkProportionalHoch_Click();
    void cmdOK_Click();
    void cmdInfo_Click();
    void cmdExit_Click();

    QFrame *fraLogo = nullptr;
    QLabel *lblLogo = nullptr;
    QLabel *imgLogo = nullptr;
    CaptionTextBox *txtBreit = nullptr;
    CaptionTextBox *txtHoch = nullptr;
    QCheckBox *chkProportionalBreit = nullptr;
    QCheckBox *chkProportionalHoch = nullptr;
    CommandButton *cmdOK = nullptr;
    CommandButton *cmdInfo = nullptr;
    CommandButton *cmdExit = nullptr;

private:
    void build(const QString &programFolder);

    SettingsStore &m_settings;
};
