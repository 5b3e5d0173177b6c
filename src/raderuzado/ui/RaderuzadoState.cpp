/*
 * Assembles the program's shared state: create() opens the real services and hands them to over(),
 * which takes ownership of them.
 */
#include "raderuzado/ui/RaderuzadoState.h"

#include "collection/SettingsTable.h"
#include "platform/ProgramFolder.h"

RaderuzadoState RaderuzadoState::over(std::unique_ptr<SettingsStore> store, std::unique_ptr<SingleInstance> instance,
                                      std::unique_ptr<Shell> shell, const QString &programFolder,
                                      const QStringList &arguments)
{
    RaderuzadoState s;
    s.store = std::move(store);
    // "/opt/r" becomes "/opt/r/", so file names can be appended directly.
    s.programFolder = programFolder.endsWith(u'/') ? programFolder : programFolder + u'/';
    // Needs the store and the folder already in place; the parameter store is empty after the
    // move.
    s.settings = std::make_unique<RaderuzadoSettings>(*s.store, s.programFolder);
    s.instance = std::move(instance);
    s.shell = std::move(shell);
    s.arguments = arguments;
    return s;
}

RaderuzadoState RaderuzadoState::create(const QStringList &arguments)
{
    return over(SettingsStore::open(SettingsTable::Title), SingleInstance::create(SettingsTable::Title),
                Shell::create(), ProgramFolder::path(), arguments);
}
