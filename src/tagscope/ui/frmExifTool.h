#pragma once
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "tagscope/core/TagRow.h"
#include "tagscope/core/TagscopeCameraPanel.h"
#include "tagscope/core/TagscopeSettings.h"
#include "tagscope/core/TagscopeState.h"

class CaptionTextBox;
class ClickLabel;
class CommandButton;
class ListView;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QRadioButton;
class TagscopeHelpMenu;

// The window's controls, under the names they have always had.
struct ExifToolControls
{
    CaptionTextBox *txtBildpfad = nullptr;
    CommandButton *cmdDatei = nullptr;
    QFrame *fraKamera = nullptr;
    std::array<ClickLabel *, TagscopeCameraPanel::LabelCount> lblExif{};
    QLabel *picKamera = nullptr;
    QLabel *picObjektiv = nullptr;
    std::array<QLabel *, 10> imgIcon{};
    ClickLabel *imgFoto = nullptr;
    QCheckBox *chkExiftool = nullptr;
    QCheckBox *chkTXT = nullptr;
    QCheckBox *chkSort = nullptr;
    QComboBox *cboSprache = nullptr;
    CommandButton *cmdExif = nullptr;
    CommandButton *cmdAnzeigen = nullptr;
    CommandButton *cmdCopy = nullptr;
    CommandButton *cmdExit = nullptr;
    std::array<QRadioButton *, 6> optExif{};
    ListView *lvwExifTool = nullptr;
};

// Tagscope's one window: the picture path, the camera panel with the thumbnail, the
// ExifTool commands and the tag list. Its procedures keep their names; the logic behind
// them is in tagscope_core.
class frmExifTool : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmExifTool(TagscopeState &state, QWidget *parent = nullptr);
    ~frmExifTool() override;

    // Start-up (frmExifTool.cpp)
    void Form_Load();
    // The picture path of the command line; double quotes are removed.
    void CommandAbfrage(const QString &commandLine);
    void RegistryLesen();
    void lvw_SpaltenbreiteLaden();
    void lvw_SpaltenbreiteSpeichern();
    void Form_Resize();
    void Form_Unload();
    void cmdDatei_Click();
    void chkExiftool_Click();
    void chkTXT_Click();
    void chkSort_Click();

    // ExifTool runs (frmExifTool_run.cpp)
    void cmdExif_Click();
    void cboSprache_Click();

    // Tag list (frmExifTool_list.cpp)
    void cmdAnzeigen_Click();
    void optExif_Click(int index);
    void lvwExifTool_ColumnClick();
    void cmdCopy_Click();

    // Camera panel and picture (frmExifTool_camera.cpp)
    void Kamera();
    void lblExif_Click(int index);
    void imgFoto_Click();

    // The current picture's report file.
    QString ExifTextDatei;

    // The controls, and the help menu with its commands.
    ExifToolControls ui;
    TagscopeHelpMenu &help() { return *m_help; }

    // The open-file dialog; tests put their own chooser here. Empty text: cancelled.
    std::function<QString(const QString &startPath)> chooseFile;

    // The rows as the list shows them now, and their selected flags.
    QList<TagRow> rowsInViewOrder() const;
    QList<bool> selectedInViewOrder() const;
    bool isRunning() const { return m_running; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void buildCameraPanel();
    void buildMenus();
    void clearCameraLabels();
    void setBusy(bool busy);
    void showThumbnail(const QString &picturePath);
    QString pictureAbsolute() const;
    QString setting(const TagscopeSettings::Key &key) const;
    void setSetting(const TagscopeSettings::Key &key, const QString &value);

    TagscopeState &m_state;
    QWidget *m_central = nullptr;
    QButtonGroup *m_optGroup = nullptr;
    QString m_reportPicture;  // the path box text ExifTextDatei belongs to
    bool m_running = false;
    bool m_closed = false;
    std::unique_ptr<TagscopeHelpMenu> m_help;
};
