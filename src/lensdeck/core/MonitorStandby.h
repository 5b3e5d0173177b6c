#pragma once
#include <QStringList>
#include <functional>

// Sends the monitors to standby through the desktop's own command.
namespace MonitorStandby {

// The program and its arguments: "xset dpms force off" on an X display with xset, else
// "xdg-screensaver activate" where that exists; empty when there is no such command.
// findProgram gives a program's full path or "" (ProcessRunner::findProgram).
QStringList command(const QString &platformName, const std::function<QString(const QString &)> &findProgram);

}  // namespace MonitorStandby
