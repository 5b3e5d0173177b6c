/*
 * Puts a real window over fakes so that tests can drive it without ExifTool, a desktop or stored
 * settings. The constructor fills the shared state with an empty settings store, a scripted runner
 * and a fake shell, and open() builds the window on that state and loads it. The state owns the
 * fakes; the raw pointers beside it let a test script their answers and read what they recorded.
 * Whatever the window must find while loading has to be set before open().
 */
#pragma once
#include <QDir>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <memory>

#include "common/core/ExifToolText.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "tagscope/core/TagscopeState.h"
#include "tagscope/ui/frmExifTool.h"
#include "TestSupport.h"
#include "fakes/FakeShell.h"
#include "fakes/MemorySettingsStore.h"

// Stands in for ExifTool: records each run and writes the report file where the
// arguments say, with the text set for the run's language.
class ScriptedExifTool : public ProcessRunner
{
public:
    struct Call {
        QString program;
        QStringList arguments;
    };

    ProcessResult run(const QString &program, const QStringList &arguments, const ProcessOptions &) override
    {
        calls.append({program, arguments});
        const qsizetype w = arguments.indexOf(QStringLiteral("-w!"));
        const qsizetype l = arguments.indexOf(QStringLiteral("-lang"));
        // A run is recorded in any case, but it writes only when it names both an output pattern
        // and a language. The picture is taken to be the last argument.
        if (w >= 0 && w + 1 < arguments.size() && l >= 0) {
            const QString picture = arguments.last();
            const QString file = ExifToolText::outputFile(arguments[w + 1], picture);
            const QString language = arguments[l + 1];
            // A language without an entry leaves the disk untouched, yet its file still goes into
            // "written".
            if (reports.contains(language))
                TestSupport::writeBytes(file, reports.value(language));
            written.append(file);
        }
        // Independent of the writing above, so a test can pair a complete report with a failing
        // exit code.
        return result;
    }
    bool startDetached(const QString &program, const QStringList &arguments, const QString &, qint64 *pid) override
    {
        calls.append({program, arguments});
        detached.append(program);
        if (pid)
            *pid = 1;
        return true;
    }
    ProcessResult waitForPid(qint64, int) override { return ProcessResult{ProcessStatus::Finished, 0, {}, {}, {}}; }

    QList<Call> calls;
    QStringList detached;
    QStringList written;
    QMap<QString, QByteArray> reports;  // by language code
    ProcessResult result{ProcessStatus::Finished, 0, {}, {}, {}};
};

// A window over fakes, a picture folder and a private temporary folder.
struct TagscopeHarness {
    QTemporaryDir pictures;
    QTemporaryDir temp;
    TagscopeState state;
    ScriptedExifTool *exiftool = nullptr;
    FakeShell *shell = nullptr;
    // Declared last and so destroyed first, while the state it was built on and both folders still
    // exist.
    std::unique_ptr<frmExifTool> window;

    TagscopeHarness()
    {
        MemorySettingsStore::clearAll();
        state.settings = std::make_unique<MemorySettingsStore>(QStringLiteral("Tagscope"));
        auto runner = std::make_unique<ScriptedExifTool>();
        // Taken before the move below, which leaves the local pointer empty.
        exiftool = runner.get();
        exiftool->reports[QStringLiteral("en")] = TestSupport::readBytes(TestSupport::fixture(QStringLiteral("tagscope/IMG_0815_en.txt")));
        exiftool->reports[QStringLiteral("de")] = TestSupport::readBytes(TestSupport::fixture(QStringLiteral("tagscope/IMG_0815_de.txt")));
        state.runner = std::move(runner);
        auto fakeShell = std::make_unique<FakeShell>();
        shell = fakeShell.get();
        state.shell = std::move(fakeShell);
        state.reports = std::make_unique<ReportFiles>(temp.path());
        // Ends in a slash because file names are appended to it directly.
        state.programFolder = pictures.filePath(QStringLiteral("prog")) + u'/';
        QDir().mkpath(state.programFolder);
        state.exiftool = QStringLiteral("/opt/exiftool/exiftool");
    }

    void open()
    {
        // A second call replaces the window but keeps settings, files and recorded calls, which is
        // how tests play the next start.
        window = std::make_unique<frmExifTool>(state);
        window->Form_Load();
    }

    // A small real JPEG (the thumbnail loads it).
    QString makePicture(const QString &name)
    {
        const QString path = pictures.filePath(name);
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path, "JPG");
        return path;
    }

    QStringList folderFiles() const
    {
        return QDir(pictures.path()).entryList(QDir::Files, QDir::Name);
    }
};
