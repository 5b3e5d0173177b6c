#pragma once
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>

#include "common/core/ExifToolText.h"
#include "platform/ProcessRunner.h"
#include "fakes/FakeProcessRunner.h"

// ExifTool as the window's tests need it: each run "writes" the picture's text file with
// `report` (UTF-8, as ExifTool writes), may do something while it runs (a click while the
// window waits), and ends with `result`. Tagscope starts are only recorded.
class ExifFakeRunner : public FakeProcessRunner
{
public:
    std::function<QByteArray(const QString &picture)> report = [](const QString &picture) -> QByteArray {
        return QByteArray("---- IFD0 ----\r\nGerätehersteller                : Fake\r\nSoftware                        : ")
               + QFileInfo(picture).fileName().toUtf8() + "\r\n";
    };
    std::function<void(const QString &picture)> whileRunning;
    ProcessResult result{ProcessStatus::Finished, 0, {}, {}, {}};
    int depth = 0;
    int deepest = 0;

    ProcessResult run(const QString &program, const QStringList &arguments, const ProcessOptions &) override
    {
        calls.append({program, arguments, false});
        deepest = std::max(deepest, ++depth);
        const QString picture = arguments.value(arguments.size() - 1);
        if (whileRunning)
            whileRunning(picture);
        if (report) {
            const QByteArray text = report(picture);
            const qsizetype w = arguments.indexOf(QStringLiteral("-w!"));
            QFile file(w >= 0 ? ExifToolText::outputFile(arguments.value(w + 1), picture)
                              : ExifToolText::textFileName(picture));
            if (!text.isNull() && file.open(QIODevice::WriteOnly))
                file.write(text);
        }
        --depth;
        return result;
    }
    int runs() const
    {
        return int(std::count_if(calls.cbegin(), calls.cend(), [](const Call &c) { return !c.detached; }));
    }
};
