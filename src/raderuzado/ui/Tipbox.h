#pragma once
#include <QDialog>

#include "raderuzado/core/TipsOfDay.h"

class CommandButton;
class QCheckBox;
class QFrame;
class QLabel;
class SettingsStore;

// "Tipps und Tricks": one tip a time from "TipOfDay.ini" in the program folder, and the
// choice "Show Tips at Startup". Shown without blocking the main window; it deletes itself
// when closed.
class Tipbox : public QDialog
{
    Q_OBJECT
public:
    // programFolder ends in "/".
    Tipbox(SettingsStore &settings, const QString &programFolder, QWidget *parent = nullptr);
    ~Tipbox() override;

    // False when the setting says no tips: the window has closed itself at once.
    bool Form_Load();
    void RegistryLesen();
    bool LoadTips(const QString &path);
    void ShowNextTip();
    void DisplaypriCurrentTip();
    void chkLoadTipsAtStartup_Click();
    void cmdNextTip_Click() { ShowNextTip(); }
    void cmdOK_Click();

private:
    void build();

    SettingsStore &m_settings;
    QString m_programFolder;
    TipsOfDay m_tips;

    // Controls, each with its name as objectName.
    QFrame *Picture1 = nullptr;
    QLabel *imgTip = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblTipText = nullptr;
    QCheckBox *chkLoadTipsAtStartup = nullptr;
    CommandButton *cmdOK = nullptr;
    CommandButton *cmdNextTip = nullptr;
};
