#include "lensdeck/ui/frmOptionen.h"

frmOptionen::frmOptionen(SettingsStore &settings, PasswordVault &vault, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_vault(vault)
{
    setObjectName(QStringLiteral("frmOptionen"));
    setWindowTitle(QStringLiteral("Optionen"));
}

frmOptionen::~frmOptionen() = default;
