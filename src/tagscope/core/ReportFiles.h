#pragma once
#include <QSet>
#include <QString>
#include <memory>

class QTemporaryDir;

// Where Tagscope's ExifTool reports go and which of them Tagscope may delete.
//
// A German report is the picture's own ExifTool text file, the cache that the wallpaper
// manager and its parameter editor read. A report in any other language goes to a folder
// of this run instead, so it never replaces that cache; so does a report whose name would
// be the picture itself. Tagscope deletes only a file that one of its own runs created in
// this session: never a text file that was there before, never the picture.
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
    // The folder a run must write into: empty for beside the picture (German, and a
    // name that is not the picture's), else this session's private folder (empty too
    // when that folder cannot be made: then report() is empty and nothing runs).
    QString outputFolder(const QString &picturePath, const QString &language);
    // The file a run with this language writes.
    QString report(const QString &picturePath, const QString &language);

    // Around every run: a target that did not exist before and exists after was created
    // by us.
    void beforeRun(const QString &target);
    void afterRun(const QString &target);

    bool isOwn(const QString &path) const;
    // Deletes path when it is one of ours; true when it was deleted.
    bool removeIfOwn(const QString &path);
    // Whether the private folder and its reports outlive this object ("TXT save").
    void setKeepPrivateFolder(bool keep);
    QString privateFolder() const;

private:
    static bool samePath(const QString &a, const QString &b);
    bool ensurePrivateFolder();
    bool inPrivateFolder(const QString &path) const;

    QString m_tempParent;
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_keep = false;
    QString m_pending;      // target of the run under way
    bool m_pendingExisted = false;
    QSet<QString> m_created;  // absolute paths
};
