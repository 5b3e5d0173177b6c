#pragma once
#include <QString>
#include <QWidget>

#include "ftp/FtpAccess.h"

class PasswordVault;
class QLabel;
class QListWidget;
class QThread;
class QTimer;
class SettingsStore;
class SingleInstance;
class UploadWorker;
struct UploadEvent;

// Skyferry's one window: the queue's files, a status line, and the timer that starts an
// upload pass. The pass itself runs on a worker thread.
class frmSkyferry1 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultIntervalMs = 15000;

    struct Setup {
        SingleInstance *instance = nullptr;  // required
        SettingsStore *lensdeck = nullptr;   // Lensdeck's settings (FTP access); required
        PasswordVault *vault = nullptr;      // required
        QString queueFolder;                 // "PhotoTemp/" of the program folder
        QString logPath;                     // "FTP-Upload.log" of the program folder
        int intervalMs = DefaultIntervalMs;
    };

    explicit frmSkyferry1(const Setup &setup, QWidget *parent = nullptr);
    ~frmSkyferry1() override;

    // Start-up. False when another Skyferry runs: it was asked to come to the front and
    // this one must end without its shutdown steps.
    bool Form_Load();
    // True when another instance answered (and was sent "activate").
    static bool Mehrfachstart(SingleInstance &instance);
    // The upload pass, run by Timer1.
    void Timer1_Timer();
    // Shutdown: stops the pass (a file in flight stays queued), then ends.
    void Form_Unload();

    bool passRunning() const { return m_passRunning; }
    const FtpAccess &access() const { return m_access; }

Q_SIGNALS:
    // Form_Unload is done; the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void refreshList();
    void showPassEvent(const UploadEvent &event);
    void onPassFinished(int outcome);
    void onCommand(const QString &command);
    void stopWorker();

    Setup m_setup;
    FtpAccess m_access;

    QTimer *Timer1 = nullptr;
    QListWidget *filBilder = nullptr;
    QLabel *lblBez = nullptr;

    QThread *m_thread = nullptr;
    UploadWorker *m_worker = nullptr;
    bool m_passRunning = false;
    bool m_unloading = false;
};
