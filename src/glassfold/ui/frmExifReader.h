#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class SettingsStore;
struct GlassfoldState;

// Glassfold's short EXIF table ("Exif Reader"): 37 chosen values of the current picture.
// Shown modally by the main window; refills whenever it becomes active.
class frmExifReader : public QDialog
{
    Q_OBJECT

public:
    frmExifReader(const GlassfoldState &state, SettingsStore &settings, QWidget *parent = nullptr);

    // The fill procedure: reads the current picture once and shows its rows.
    void ExifReader();
    void RegistryLesen();
    void cmdExifExtentions_Click();

    QFrame *fraLogo = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *lblLogo = nullptr;
    QPushButton *cmdExifExtentions = nullptr;
    QLabel *lblBildname = nullptr;
    QTreeWidget *lvwExif = nullptr;

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void done(int result) override;

private:
    void Form_Resize();
    void Form_Unload();

    const GlassfoldState &m_state;
    SettingsStore &m_settings;
};
