#pragma once
#include <QString>
#include <QStringList>

#include "platform/ProcessRunner.h"

// Tagscope's command line and the ExifTool run it starts.
namespace ExifRun {

// The picture path of Tagscope's command line (the arguments after the program): the
// arguments joined by blanks, as one unquoted path arrives split, with every double
// quote removed. Empty when there is none.
QString pictureFromCommandLine(const QStringList &arguments);

// A terminal program that can show ExifTool's run ("-e program args..."), only where a
// desktop session is there to show it; empty otherwise.
QString findTerminal();

struct Plan {
    QString program;        // what is started: ExifTool itself, or the terminal
    QStringList arguments;
    QString report;         // the report file the run makes
    bool visible = false;   // in a terminal, which stays open until a key is pressed
    int timeoutMs = 0;
};

// The run for a picture: hidden, or shown in the terminal when asked for and there is
// one. exiftool and terminal are full paths (terminal may be empty); target is ExifTool's
// -w argument (ReportFiles::Run). The language must have passed
// ExifToolText::isLanguageCode.
Plan plan(const QString &exiftool, const QString &terminal, const QString &picturePath,
          const QString &language, bool show, const QString &target, const QString &report);

// Whether a run ended as a run that wrote a whole report: ExifTool's own exit code counts
// for a hidden run; a terminal's code says nothing about ExifTool, so there only the end.
bool succeeded(const Plan &plan, const ProcessResult &result);

inline constexpr int HiddenTimeoutMs = 2 * 60 * 1000;
// The user reads the console and presses a key: give that time.
inline constexpr int VisibleTimeoutMs = 30 * 60 * 1000;

}  // namespace ExifRun
