#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "raderuzado/core/RaderuzadoSettings.h"

// Raderuzado's program-wide state: the services it works with and the variables that the
// main window and its dialogs share. One object per program run, passed to whoever needs
// it; tests fill it with fakes.
struct RaderuzadoState
{
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<RaderuzadoSettings> settings;  // over `store`
    std::unique_ptr<SingleInstance> instance;
    std::unique_ptr<Shell> shell;
    QString programFolder;  // ProgrammPfad, ends with "/"
    QStringList arguments;  // the command line after the program path
    // No one can answer a message box (a headless run): notices that would only make the
    // program wait go to the error output instead.
    bool unattended = false;

    // Program-wide variables; folder texts end with "/".
    QString EinstellungSpeicherPfad;  // data folder
    QString PfadBildOrdner;           // current picture folder
    QString OrdnerlistePfad;          // folder of the folder list file
    QString Suchtext;                 // search text (the command line at start)
    bool ParameterSuche = false;
    bool ImportParameterLauf = false;
    bool ImportAbbruch = false;
    QString LetzterParameter;
    int VollbildNr = 0;
    // The last message-box answer (LetzteAntwort) is modMsgKesp::LetzteAntwort().

    // The real services: settings "Raderuzado", the single-instance server, the desktop
    // shell and the program folder.
    static RaderuzadoState create(const QStringList &arguments);
    // The same over the given services and program folder (tests hand in their own).
    static RaderuzadoState over(std::unique_ptr<SettingsStore> store, std::unique_ptr<SingleInstance> instance,
                                std::unique_ptr<Shell> shell, const QString &programFolder,
                                const QStringList &arguments = {});
};
