#pragma once
#include <QDialog>

class QTreeWidget;
class SettingsStore;
struct GlassfoldState;

// Glassfold's full EXIF table ("gesamte Exif"): folder, file name and 112 tags in five
// groups, each value as the reader gives it. Opened modally from the short table.
class frmExifExReader : public QDialog
{
    Q_OBJECT

public:
    frmExifExReader(const GlassfoldState &state, SettingsStore &settings, QWidget *parent = nullptr);

    void ExifReaderExtension();
    void RegistryLesen();

    QTreeWidget *lvwExifEx = nullptr;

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
