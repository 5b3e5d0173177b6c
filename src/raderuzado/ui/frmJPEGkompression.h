#pragma once
#include <QDialog>

#include "raderuzado/core/SaveAs.h"

class CaptionTextBox;
class CommandButton;
class QCheckBox;
class QFrame;
class QLabel;
class QSlider;
class SettingsStore;

// "JPEG Kompression": width, height and quality of a picture saved as JPEG. Opens with the
// stored values (JPEGwidth, JPEGheigth, JPEGkompression); with "Seitenverhältnis
// beibehalten" the box not being typed in follows the picture's ratio. OK stores the
// values and hands them back; closed another way it hands back what it opened with.
class frmJPEGkompression : public QDialog
{
    Q_OBJECT
public:
    // picturePath: the picture whose ratio the boxes keep; programFolder ends in "/".
    frmJPEGkompression(SettingsStore &settings, const QString &programFolder, const QString &picturePath,
                       QWidget *parent = nullptr);
    ~frmJPEGkompression() override;

    // The handed-back values: as loaded, and after OK the edited ones.
    const SaveAs::JpegValues &values() const { return m_values; }
    // The picture's width divided by its height; 0 when it could not be measured.
    double ratio() const { return m_ratio; }

    void Form_Load();
    void txtWidth_GotFocus();
    void txtHeigth_GotFocus();
    void txtWidth_Change();
    void txtHeigth_Change();
    void chkSeitengleich_Click();
    void sldJPEG_Scroll();
    void cmdOK_Click();

    QFrame *fraLogo = nullptr;
    QLabel *lblLogo = nullptr;
    QLabel *imgLogo = nullptr;
    CaptionTextBox *txtWidth = nullptr;
    CaptionTextBox *txtHeigth = nullptr;
    QCheckBox *chkSeitengleich = nullptr;
    QSlider *sldJPEG = nullptr;
    CaptionTextBox *txtJPEGkompression = nullptr;
    CommandButton *cmdOK = nullptr;

private:
    void build();
    // The other box from this one's number by the ratio; nothing without a ratio.
    void heightFromWidth();
    void widthFromHeight();

    SettingsStore &m_settings;
    QString m_programFolder;
    QString m_picturePath;
    SaveAs::JpegValues m_values;
    double m_ratio = 0;
    bool m_widthEdited = false;  // the width box was the last of the two to get the focus
};
