#pragma once
#include <QSet>
#include <QString>
#include <memory>

class QTemporaryDir;

// Where Tagscope's ExifTool reports go and which of them Tagscope may replace or delete.
//
// A report, in whatever language, is the picture's own ExifTool text file beside it: the
// cache that later starts and the wallpaper manager read. Tagscope replaces that file only
// with a complete report, and only when it is one of its own, an ExifTool report or empty;
// a text file of another kind there (or one whose name is the picture itself) is never
// touched: the report then goes to a private folder that lives as long as the window.
// Tagscope deletes only a file that one of its own runs created in this session.
class ReportFiles
{
public:
    // tempParent: where the private report folder is made (default: the system's).
    explicit ReportFiles(const QString &tempParent = QString());
    ~ReportFiles();
    ReportFiles(const ReportFiles &) = delete;
    ReportFiles &operator=(const ReportFiles &) = delete;

    // The picture's own text file when it may serve as a report: empty when its name is
    // the picture's.
    static QString cachedReport(const QString &picturePath);

    // One ExifTool run: ExifTool writes `part` (its -w argument is `target`), and the part
    // becomes `report` when the run has succeeded. Empty report: nothing may run.
    struct Run {
        QString target;
        QString part;
        QString report;
    };
    Run prepare(const QString &picturePath);
    // After the run: true when the report is there, new and complete; a failed run leaves
    // no file behind and the old report as it was.
    bool finish(const Run &run, bool succeeded);

    bool isOwn(const QString &path) const;
    // Deletes path when it is one of ours; true when it was deleted.
    bool removeIfOwn(const QString &path);
    // Removes the private folder with everything in it (the window closes).
    void removePrivateFolder();
    QString privateFolder() const;

private:
    static bool samePath(const QString &a, const QString &b);
    // Whether a run may put its report at path, beside the picture.
    bool mayReplace(const QString &path) const;
    bool ensurePrivateFolder();
    bool inPrivateFolder(const QString &path) const;

    QString m_tempParent;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_removedFolder;  // a run still under way may make it again: removed again
    QSet<QString> m_created;  // absolute paths
};
