#include <gtest/gtest.h>

#include <memory>

#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "platform/WallpaperSetter.h"
#include "ScopedEnv.h"

// A shipped program always gets the real services: no variable in its environment turns
// one into a stand-in.
TEST(ShippedServices, NoEnvironmentVariableSwapsInAStandIn)
{
    ScopedEnv settingsVar("SUITE_SETTINGS", "memory");
    ScopedEnv runnerVar("SUITE_PROCESS_RUNNER", "fake");
    ScopedEnv instanceVar("SUITE_SINGLE_INSTANCE", "fake");
    ScopedEnv shellVar("SUITE_SHELL", "fake");
    ScopedEnv wallpaperVar("SUITE_WALLPAPER_BACKEND", "fake");

    const auto store = SettingsStore::open(QStringLiteral("ShippedServices"));
    // dynamic_cast of a null pointer gives null, so this check also fails when the factory returns
    // nothing at all.
    EXPECT_NE(dynamic_cast<IniSettingsStore *>(store.get()), nullptr);
    const auto runner = ProcessRunner::create();
    EXPECT_NE(dynamic_cast<LinuxProcessRunner *>(runner.get()), nullptr);
    const auto instance = SingleInstance::create(QStringLiteral("ShippedServices"));
    EXPECT_NE(dynamic_cast<LocalSocketSingleInstance *>(instance.get()), nullptr);
    const auto shell = Shell::create();
    EXPECT_NE(dynamic_cast<XdgShell *>(shell.get()), nullptr);
    const auto setter = WallpaperSetter::create(nullptr);
    // The backend may differ with the desktop, so each listed name is accepted instead of one
    // type.
    EXPECT_TRUE(WallpaperSetter::backendNames().contains(setter->backendName())) << qPrintable(setter->backendName());
    EXPECT_NE(setter->backendName(), QStringLiteral("fake"));
}
