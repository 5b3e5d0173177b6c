#pragma once
#include <QDialog>
#include <array>

#include "raderuzado/core/ImportExtensions.h"

class CommandButton;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class RaderuzadoSettings;

// "Autoimport neuer Wallpaper": the file types the import takes from the picture folder.
// Eight boxes whose captions are the patterns, remembered in "Extensions0" to
// "Extensions7" on OK. Exit, Escape and the close box store nothing and hand back no
// type, so the import then imports nothing.
class frmExtension : public QDialog
{
    Q_OBJECT
public:
    frmExtension(RaderuzadoSettings &settings, const QString &pictureFolder, QWidget *parent = nullptr);
    ~frmExtension() override;

    void RegistryLesen();
    void chkExtension_Click();
    void cmdOK_Click();
    void cmdExit_Click();

    // The boxes as the import reads them: checked ones only (a greyed box does not count).
    ImportExtensions::Checks checks() const;

    QFrame *fraLogo = nullptr;
    QLabel *lblLogo = nullptr;
    QLabel *imgLogo = nullptr;
    QGroupBox *fraExtension = nullptr;
    QLabel *Image1 = nullptr;
    std::array<QCheckBox *, ImportExtensions::Count> chkExtension{};
    CommandButton *cmdOK = nullptr;
    CommandButton *cmdExit = nullptr;

    // Escape and the close box end the dialog as Exit does.
    void reject() override;

private:
    void build();

    RaderuzadoSettings &m_settings;
    QString m_pictureFolder;
};
