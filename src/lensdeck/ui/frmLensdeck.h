#pragma once
#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

#include "lensdeck/core/LensdeckConfig.h"
#include "lensdeck/core/MotionDetector.h"
#include "lensdeck/core/NetMessage.h"
#include "lensdeck/core/PhotoNames.h"
#include "lensdeck/core/TimedPhoto.h"

class CommandButton;
class FrameSource;
class OuterPlacement;
class PasswordVault;
class PhotoWriter;
class PreviewBox;
class ProcessRunner;
class QAction;
class QLabel;
class QTimer;
class SettingsStore;
class Shell;
class SingleInstance;

// Lensdeck's main window: the live picture of the camera, the photo, motion detector and
// timed photo, and the menu that starts the options, Skyferry and Glassfold.
class frmLensdeck : public QMainWindow
{
    Q_OBJECT
public:
    struct Setup {
        SettingsStore *settings = nullptr;   // required
        PasswordVault *vault = nullptr;      // required
        SingleInstance *instance = nullptr;  // required: Lensdeck's own
        ProcessRunner *runner = nullptr;     // required
        Shell *shell = nullptr;              // required
        // Skyferry's command channel; null: the real one of this user.
        SingleInstance *skyferryChannel = nullptr;
        QString programFolder;               // with "/"
        QString queueFolder;                 // "PhotoTemp/", with "/"
        QString logPath;                     // Skyferry's "FTP-Upload.log"
        // Programs; empty: looked for beside Lensdeck, in the program folder, on PATH.
        QString skyferryProgram;
        QStringList skyferryArguments;
        QString glassfoldProgram;
        // The frame source; null: chosen at start from LENSDECK_SOURCE and the camera number.
        std::function<std::unique_ptr<FrameSource>(int cameraIndex)> makeSource;
        std::function<QDateTime()> now;      // null: the clock
        std::function<qint64()> elapsedMs;   // null: a monotonic clock
        QString host;                        // empty: this computer's name
        QRect screenArea;                    // empty: the available area of the window's screen
    };

    explicit frmLensdeck(Setup setup, QWidget *parent = nullptr);
    ~frmLensdeck() override;

    // Start-up. False when another Lensdeck runs: it was brought to the front, this one
    // said so and must end without its shutdown steps.
    bool Form_Load();
    bool Mehrfachstart();

    // Menu and buttons.
    void mnuOptionen_Click();
    void mnuStartBildNr_Click();
    void mnuMonitorStandby_Click();
    void mnuFTPLogAnzeigen_Click();
    void mnuBilderBetrachten_Click();
    void mnuFoto_Click();
    void mnuBeenden_Click();
    // The detector on or off, as cmdVideo now stands.
    void cmdVideo_MouseDown();
    void Timer1_Timer();
    void Timer2_Timer();
    // Skyferry: started when FTP is on, closed through its own channel ("quit"). After a
    // "quit" the new one starts once the old one has let go of its place (at most 5 s
    // later) while the window runs on; false only when no Skyferry program was found.
    bool FTPstarten();
    void FTPbeenden();
    void NetSend();

    static inline const QString NoCameraText = QStringLiteral("Keine Kamera gefunden.");

    const LensdeckConfig &config() const { return m_config; }
    QString fotoName() const { return m_fotoName; }
    FrameSource *frameSource() const { return m_source.get(); }
    int keptFrames() const;
    // The outer rectangle the window stands at (or will, once the window manager framed it).
    QRect outerGeometry() const;

Q_SIGNALS:
    // The shutdown is done; the program ends.
    void unloaded();
    // A photo was written (its full path).
    void photoTaken(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createMenu();
    void readSettings(bool atStart);
    void applyTimers();
    void SetTopmost(bool on);
    void Form_Unload();
    bool skyferryPlaceFree() const;
    void SkyferryWait_Timer();
    void onCommand(const QString &command);
    void reportPhotoErrors(const QStringList &errors);
    void logLines(const QStringList &lines);
    // Shows a box now, or once the photo under way has been saved.
    void showBox(const std::function<void()> &box);
    void placeAtStart();
    void layoutClient(double scale);
    void fitInto(const QRect &area, const QMargins &frame);
    void showStatus();
    // The place kept at start, once the frame is known.
    void placeOuter(const QRect &wanted, const QMargins &frame);
    void saveWindowPlace();
    QString findProgram(const QString &given, const QString &name) const;
    QDateTime now() const;
    qint64 elapsed() const;
    QString host() const;

    Setup m_setup;
    LensdeckConfig m_config;
    std::unique_ptr<FrameSource> m_source;
    std::unique_ptr<PhotoWriter> m_writer;
    std::unique_ptr<SingleInstance> m_ownSkyferryChannel;
    MotionDetector m_detector;
    TimedPhoto m_timed;
    StaticNameRing m_ring;
    NetMessageGate m_netGate;
    QString m_fotoName;
    // Guards a photo's save only; its boxes come after it.
    bool m_fotoLaeuft = false;
    QList<std::function<void()>> m_boxesAfterPhoto;
    bool m_photoBoxOpen = false;
    bool m_unloading = false;
    bool m_loaded = false;
    bool m_skyferryAskedToQuit = false;
    // A Skyferry start waiting for the old one to end.
    QString m_skyferryWaiting;
    qint64 m_skyferryWaitSince = 0;
    // The options dialog is open or about to be: a second command waits for its end.
    bool m_optionsOpen = false;
    std::unique_ptr<OuterPlacement> m_placement;
    double m_scale = 1.0;  // of the picture and its buttons

    PreviewBox *Video = nullptr;
    QLabel *lblStatus = nullptr;  // what the preview shows
    QString m_statusText;
    CommandButton *cmdFoto0 = nullptr;
    CommandButton *cmdVideo = nullptr;
    CommandButton *cmdFoto1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *SkyferryWait = nullptr;
    QAction *mnuOptionen = nullptr;
    QAction *mnuStartBildNr = nullptr;
    QAction *mnuMonitorStandby = nullptr;
    QAction *mnuFTPLogAnzeigen = nullptr;
    QAction *mnuBilderBetrachten = nullptr;
    QAction *mnuFoto = nullptr;
    QAction *mnuBeenden = nullptr;
};
