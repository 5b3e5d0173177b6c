// Raderuzado started as a user of its own on a private X server with openbox.
#pragma once
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

#include "ProgramHome.h"
#include "WindowManagerDisplay.h"

// Raderuzado on an X server framed by openbox, as users run it.
class WindowUnderWindowManager : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_display = std::make_unique<WindowManagerDisplay>(); }
    static void TearDownTestSuite() { s_display.reset(); }
    void SetUp() override
    {
        if (s_display->display().isEmpty())
            GTEST_SKIP() << s_display->problem().toStdString();
    }

    // One start and one end by SIGTERM (which saves as Exit does); the window as it stood.
    std::optional<WindowManagerDisplay::Window> startAndEnd()
    {
        auto p = home.start({}, s_display->display());
        if (!home.waitUntilRunning(*p)) {
            ADD_FAILURE() << p->readAllStandardError().toStdString();
            return std::nullopt;
        }
        const std::optional<WindowManagerDisplay::Window> shown = s_display->settledWindow(QStringLiteral("Raderuzado"));
        ::kill(pid_t(p->processId()), SIGTERM);
        EXPECT_TRUE(endsWithin(*p, 10000));
        EXPECT_EQ(p->exitCode(), 0);
        return shown;
    }

    QRect storedOuter() const
    {
        return QRect(home.storedNumber("FormLeft").value_or(-1) / 15, home.storedNumber("FormTop").value_or(-1) / 15,
                     home.storedNumber("FormWidth").value_or(-1) / 15, home.storedNumber("FormHeight").value_or(-1) / 15);
    }

    static inline std::unique_ptr<WindowManagerDisplay> s_display;
    ProgramHome home;
};
