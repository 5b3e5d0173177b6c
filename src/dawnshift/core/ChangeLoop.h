#pragma once
#include <QDate>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <optional>

#include "dawnshift/core/DawnshiftState.h"
#include "dawnshift/core/PassMoment.h"
#include "dawnshift/core/PictureChoice.h"
#include "dawnshift/core/WallpaperStep.h"

class Clock;
class Prompts;
class RandomSource;
class SettingsStore;
class WallpaperSetter;

// The change loop: a pass reads the picture list, chooses the next fitting picture and
// sets it; then, while an interval is set, the wait runs once a second until the interval
// is over, a day period starts, or the day or month changes. Driven by timers so that the
// tray commands run in between; with timers off a test runs each step with tick().
class ChangeLoop : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        SettingsStore *settings = nullptr;  // Raderuzado's
        WallpaperSetter *setter = nullptr;
        Prompts *prompts = nullptr;
        Clock *clock = nullptr;
        RandomSource *random = nullptr;
        QString programFolder;  // ending in "/": the picture folder when none is set
        QString cacheFolder;    // ending in "/": where converted copies go
    };

    // What runs at the next tick.
    enum class Pending {
        None,
        ReadRetry,  // the picture folder was not reachable: read again after 5 s
        WaitRound,  // one second of the wait
        Hold        // a day period began and already changed: wait out its minute
    };
    static constexpr int WaitRoundMs = 1000;
    static constexpr int ReadRetryMs = 5000;

    explicit ChangeLoop(const Services &services, QObject *parent = nullptr);

    void setTimersEnabled(bool on) { m_timersEnabled = on; }
    // Reads the interval and runs the first pass.
    void start();
    // Runs the pending step now.
    void tick();

    Pending pending() const { return m_pending; }
    bool hasEnded() const { return m_ended; }
    int passes() const { return m_passes; }
    DawnshiftState &state() { return m_state; }
    const DawnshiftState &state() const { return m_state; }
    const PictureChoice &choice() const { return m_choice; }
    const std::array<bool, 4> &dayPeriodFlags() const { return m_flags; }
    const PassMoment::Moment &moment() const { return m_moment; }
    // The last setting step of a pass; nothing when the pass gave up.
    const std::optional<WallpaperStep::Outcome> &lastSet() const { return m_lastSet; }

    // --- the tray commands
    // Saves "Intervall" and "BildChangeNr".
    void saveIntervalAndNumber();
    // "&nächstes Wallpaper": the wait ends within a second and a pass runs.
    void mnuNext();
    // "pausieren": pauses; when paused already, resumes and changes at once. Returns the new state.
    bool togglePause();
    // "neuer &Intervall...": false for an empty answer (nothing changes). "1" is taken as 2;
    // an interval of 0 ends the program.
    bool applyNewInterval(const QString &answer);
    // "Bild-Nr. von Raderuzado übernehmen".
    void takeNumberFromSettings();
    // The current entry's file name and full path; empty when there is no such entry.
    QString currentFileName() const;
    QString currentPicture() const;
    // "Wallpaper reload": sets the current entry again; nothing when there is none.
    std::optional<WallpaperStep::Outcome> reload();
    // "letztes Wallpaper": sets LastWallpaper again; nothing when that file does not exist.
    std::optional<WallpaperStep::Outcome> lastWallpaper();
    // "&Beenden": saves and ends.
    void quit();

Q_SIGNALS:
    // The loop is over; the program ends.
    void ended();
    void pauseChanged(bool paused);
    void passFinished();

private:
    void schedule(Pending what, int ms);
    void end();
    void runPass();
    void readList();
    void afterRead();
    void enterWait();
    void waitRound();
    void loopEnded();
    bool waitIsOver() const;
    double timer() const;

    Services m_s;
    WallpaperStep m_step;
    DawnshiftState m_state;
    PictureChoice m_choice;
    PassMoment::Moment m_moment;
    std::array<bool, 4> m_flags{};  // "Morgen", "Tag", "Abend", "Nacht" changed already
    QDate m_passDate;
    bool m_missingReported = false;
    int m_readAttempts = 0;
    int m_passes = 0;
    std::optional<WallpaperStep::Outcome> m_lastSet;
    Pending m_pending = Pending::None;
    QTimer m_timer;
    bool m_timersEnabled = true;
    bool m_ended = false;
};
