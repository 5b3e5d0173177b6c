#include "raderuzado/ui/RaderuzadoState.h"

#include "collection/SettingsTable.h"
#include "platform/ProgramFolder.h"

namespace {

RaderuzadoState assemble(std::unique_ptr<SettingsStore> store, std::unique_ptr<SingleInstance> instance,
                         std::unique_ptr<Shell> shell, const QString &programFolder, const QStringList &arguments)
{
    RaderuzadoState s;
    s.store = std::move(store);
    s.programFolder = programFolder.endsWith(u'/') ? programFolder : programFolder + u'/';
    s.settings = std::make_unique<RaderuzadoSettings>(*s.store, s.programFolder);
    s.instance = std::move(instance);
    s.shell = std::move(shell);
    s.arguments = arguments;
    return s;
}

}  // namespace

RaderuzadoState RaderuzadoState::create(const QStringList &arguments)
{
    return assemble(SettingsStore::open(SettingsTable::Title), SingleInstance::create(SettingsTable::Title),
                    Shell::create(), ProgramFolder::path(), arguments);
}

RaderuzadoState RaderuzadoState::forTest(std::unique_ptr<SettingsStore> store, const QString &programFolder,
                                         const QStringList &arguments)
{
    return assemble(std::move(store), std::make_unique<FakeSingleInstance>(), std::make_unique<FakeShell>(),
                    programFolder, arguments);
}
