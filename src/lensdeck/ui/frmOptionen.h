#pragma once
#include <QDialog>

class PasswordVault;
class SettingsStore;

// Lensdeck's options: shows the "Options" settings and writes them on OK. The picture
// folder and the number of static names are written at once when chosen.
class frmOptionen : public QDialog
{
    Q_OBJECT
public:
    frmOptionen(SettingsStore &settings, PasswordVault &vault, QWidget *parent = nullptr);
    ~frmOptionen() override;

private:
    SettingsStore &m_settings;
    PasswordVault &m_vault;
};
