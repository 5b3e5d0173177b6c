/*
 * Changes the wallpaper in passes: a pass rereads settings and picture list, chooses a picture,
 * hands it to the wallpaper step and then waits for the interval, the start of a day period or a
 * new date. One single-shot timer drives the waiting, and m_pending names the step it will run.
 * The next and interval commands start no pass themselves; they change m_state, and the following
 * wait round acts on it. Prompts, the wallpaper step and signals may lead to end(), so m_ended is
 * tested after them.
 */
#include "dawnshift/core/ChangeLoop.h"

#include <QFileInfo>
#include <cmath>

#include "common/core/NumberText.h"
#include "dawnshift/core/Clock.h"
#include "dawnshift/core/DawnshiftSettings.h"
#include "dawnshift/core/PictureListReader.h"
#include "dawnshift/core/Prompts.h"
#include "platform/SettingsStore.h"

namespace DS = DawnshiftSettings;

ChangeLoop::ChangeLoop(const Services &services, QObject *parent)
    : QObject(parent), m_s(services), m_step(*services.settings, *services.setter, *services.prompts, services.cacheFolder)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ChangeLoop::tick);
}

double ChangeLoop::timer() const
{
    return m_s.clock->timer();
}

void ChangeLoop::schedule(Pending what, int ms)
{
    // With the timers disabled the step is only noted, and a direct call of tick() runs it.
    m_pending = what;
    if (m_timersEnabled)
        m_timer.start(ms);
}

void ChangeLoop::tick()
{
    // Cleared before the step runs, because the step may schedule the next one, which clearing
    // afterwards would wipe out.
    const Pending what = std::exchange(m_pending, Pending::None);
    m_timer.stop();
    if (m_ended)
        return;
    switch (what) {
    case Pending::None:
        break;
    case Pending::ReadRetry:
        readList();
        break;
    case Pending::WaitRound:
        waitRound();
        break;
    case Pending::Hold:
        enterWait();
        break;
    }
}

void ChangeLoop::end()
{
    if (m_ended)
        return;
    // Set before the signal, so that a receiver calling end() again returns at once and ended()
    // goes out once.
    m_ended = true;
    m_pending = Pending::None;
    m_timer.stop();
    Q_EMIT ended();
}

void ChangeLoop::start()
{
    // Passes reread the picture number but not the interval, which stays as read here until a
    // command changes it.
    m_state.Intervall = DS::readIntervall(*m_s.settings);
    // A command that saves the number before the first pass has read it must not lose it.
    m_state.BildChangeNr = DS::readBildChangeNr(*m_s.settings);
    runPass();
}

// --- one pass

void ChangeLoop::runPass()
{
    m_pending = Pending::None;
    m_timer.stop();
    ++m_passes;
    m_lastSet.reset();
    m_s.settings->sync();  // what Raderuzado changed meanwhile
    DawnshiftState &s = m_state;
    s.PfadBildOrdner = DS::readPfadBildOrdner(*m_s.settings, m_s.programFolder);
    // Must come before the list is cleared, as the name is taken from the old rows. Number 0
    // counts as 1; with an empty list LastWallpaper stays as it was.
    const int current = s.BildChangeNr == 0 ? 1 : s.BildChangeNr;
    if (current >= 1 && current <= s.lvwBilder.size())
        s.LastWallpaper = s.PfadBildOrdner + s.lvwBilder.wallpaper(current - 1);
    s.lvwBilder.clear();
    m_readAttempts = 0;
    readList();
}

void ChangeLoop::readList()
{
    DawnshiftState &s = m_state;
    PictureListReader::ChoiceResult r;
    for (;;) {
        r = PictureListReader::readForChoice(s.PfadBildOrdner);
        if (r.outcome != PictureListReader::Result::Outcome::Unreachable)
            break;
        // The first failure in a pass waits for the timer and reads again. From the second on the
        // user is asked, and each "Wiederholen" reads again at once.
        if (m_readAttempts++ == 0) {
            schedule(Pending::ReadRetry, ReadRetryMs);  // a network drive may need a moment
            return;
        }
        Prompts::Message m;
        m.prompt = PictureListReader::unreachableQuestion();
        m.style = MsgButtons::RetryExit | MsgIcon::Exclamation;
        m.defaultButton = MsgDefault::Retry;
        m.title = PictureListReader::UnreachableTitle;
        m.back = MessageColors::ErrorBackOrange;
        const QString answer = m_s.prompts->message(m);
        if (m_ended)
            return;
        if (answer != u"Wiederholen") {
            afterRead();  // with no rows; BildAnzahl as it was
            return;
        }
    }

    // Only the rows are moved out; the other members of r are still needed below.
    s.lvwBilder = std::move(r.rows);
    switch (r.outcome) {
    case PictureListReader::Result::Outcome::Ok:
        s.BildAnzahl = static_cast<int>(s.lvwBilder.size());
        if (!r.missing.isEmpty() && !m_missingReported) {
            // Later passes find the flag set and do not repeat the message.
            m_missingReported = true;
            Prompts::Message m;
            m.prompt = PictureListReader::missingMessage(r.missing, s.PfadBildOrdner);
            m.style = MsgIcon::Information;
            m.title = PictureListReader::MissingTitle;
            m.back = MessageColors::ErrorBackOrange;
            m_s.prompts->message(m);
            if (m_ended)
                return;
        }
        break;
    case PictureListReader::Result::Outcome::FileMissing:
    case PictureListReader::Result::Outcome::Unreachable:
        break;
    case PictureListReader::Result::Outcome::Failed:
        s.BildAnzahl = r.headerCount;  // the count of line 1, as far as it was read
        break;
    }
    afterRead();
}

void ChangeLoop::afterRead()
{
    DawnshiftState &s = m_state;
    const int rows = static_cast<int>(s.lvwBilder.size());
    s.BildChangeNr = DS::readBildChangeNr(*m_s.settings);
    // With 12 rows a stored 15 becomes 1 and BildAnzahl becomes 12.
    if (s.BildChangeNr > rows) {
        s.BildChangeNr = 1;
        s.BildAnzahl = rows;
    }
    const bool random = DS::readBildZufaellig(*m_s.settings);
    // One clock reading serves both date and moment, so a pass around midnight cannot mix two
    // days.
    const QDateTime now = m_s.clock->now();
    m_passDate = now.date();
    m_moment = PassMoment::momentAt(now, DS::readLaengengrad(*m_s.settings), DS::readBreitengrad(*m_s.settings),
                                    m_moment.dayPeriod);

    const bool chosen = m_choice.choose(s.lvwBilder, s.BildAnzahl, s.BildChangeNr, random, m_moment, *m_s.random,
                                        [this](int nr) { DS::writeNumber(*m_s.settings, DS::BildChangeNr, nr, false); });
    m_s.settings->sync();
    if (chosen) {
        const QString picture = s.PfadBildOrdner + s.lvwBilder.wallpaper(s.BildChangeNr - 1);
        m_lastSet = m_step.run(picture, SizeRule::Variant::ChangeLoop, s.pubbPause, s.BildChangeNr);
        if (m_ended)
            return;
    }
    Q_EMIT passFinished();
    if (!m_ended)
        enterWait();
}

// --- the wait

void ChangeLoop::enterWait()
{
    DawnshiftState &s = m_state;
    // A restart forgets which day periods have had their change, so each can trigger again.
    if (s.Neustart) {
        s.Neustart = false;
        m_flags = {};
    }
    // Tested only after the pass, so an interval of 0 still lets one picture be chosen before the
    // loop ends.
    if (s.Intervall <= 0) {
        end();
        return;
    }
    s.NaechsterWechsel = static_cast<qint64>(std::nearbyint(timer() + s.Intervall));
    if (waitIsOver())
        loopEnded();
    else
        schedule(Pending::WaitRound, WaitRoundMs);
}

bool ChangeLoop::waitIsOver() const
{
    // The deadline is rounded: mnuNext() at 500.3 sets 500, which is already past, while at 500.7
    // it sets 501 and the wait lasts until timer() exceeds that.
    if (timer() > m_state.NaechsterWechsel)
        return true;
    const QString now = PassMoment::clockText(m_s.clock->now());
    for (const QString &start : m_moment.starts) {
        if (now == start)
            return true;
    }
    return false;
}

void ChangeLoop::waitRound()
{
    const QDate today = m_s.clock->now().date();
    // The start times belong to the date of the pass, so a new date needs a new pass however much
    // of the interval is left.
    if (today.day() != m_passDate.day() || today.month() != m_passDate.month()) {
        m_state.Neustart = true;
        runPass();
        return;
    }
    if (waitIsOver())
        loopEnded();
    else
        schedule(Pending::WaitRound, WaitRoundMs);
}

void ChangeLoop::loopEnded()
{
    const QString now = PassMoment::clockText(m_s.clock->now());
    for (int i = 0; i < 4; ++i) {
        if (now != m_moment.starts[i])
            continue;
        // Freeing the other periods lets each of them trigger when its own start comes round
        // again.
        for (int j = 0; j < 4; ++j) {
            if (j != i)
                m_flags[j] = false;
        }
        // The first call at a start time sets the flag and runs a pass. That pass reaches
        // enterWait(), finds the same clock text and comes back here, where the flag now leads to
        // the hold. Without it, passes would follow one another until the clock text changed.
        if (!m_flags[i]) {
            m_flags[i] = true;
            runPass();  // the day period has begun
        } else {
            schedule(Pending::Hold, WaitRoundMs);  // changed already in this minute
        }
        return;
    }
    runPass();  // the interval is over
}

// --- the tray commands

void ChangeLoop::saveIntervalAndNumber()
{
    DS::writeNumber(*m_s.settings, DS::Intervall, m_state.Intervall, false);
    DS::writeNumber(*m_s.settings, DS::BildChangeNr, m_state.BildChangeNr);
}

// Saves the number because the next pass reads it back from the settings. The deadline moves to
// the present, so a pending wait round starts that pass.
void ChangeLoop::mnuNext()
{
    saveIntervalAndNumber();
    m_state.NaechsterWechsel = static_cast<qint64>(std::nearbyint(timer()));
    m_state.Neustart = true;
}

bool ChangeLoop::togglePause()
{
    // Pausing does not stop the passes; the flag is handed to the wallpaper step. Ending the pause
    // acts like mnuNext(), so a new pass follows soon.
    if (m_state.pubbPause) {
        m_state.pubbPause = false;
        Q_EMIT pauseChanged(false);
        mnuNext();
    } else {
        m_state.pubbPause = true;
        Q_EMIT pauseChanged(true);
    }
    return m_state.pubbPause;
}

bool ChangeLoop::applyNewInterval(const QString &answer)
{
    if (answer.isEmpty())
        return false;
    // An answer of 1 is raised to 2, also with spaces around it.
    const QString text = answer.trimmed() == u"1" ? QStringLiteral("2") : answer;
    m_state.Intervall = NumberText::whole(NumberText::leadingNumber(text));
    saveIntervalAndNumber();
    // A deadline of 0 lies behind timer(), so the next wait round starts a pass that then waits by
    // the new interval.
    m_state.NaechsterWechsel = 0;
    if (m_state.Intervall == 0)
        end();
    return true;
}

void ChangeLoop::takeNumberFromSettings()
{
    m_s.settings->sync();
    DawnshiftState &s = m_state;
    s.BildChangeNr = DS::readBildChangeNr(*m_s.settings, QStringLiteral("1"));
    // The list is not read again here, so the number is checked against the rows of the last pass.
    const int rows = static_cast<int>(s.lvwBilder.size());
    if (s.BildChangeNr > rows) {
        s.BildChangeNr = 1;
        s.BildAnzahl = rows;
    }
}

QString ChangeLoop::currentFileName() const
{
    const int nr = m_state.BildChangeNr;
    if (nr < 1 || nr > m_state.lvwBilder.size())
        return {};
    return m_state.lvwBilder.wallpaper(nr - 1);
}

QString ChangeLoop::currentPicture() const
{
    const QString name = currentFileName();
    return name.isEmpty() ? QString() : m_state.PfadBildOrdner + name;
}

// Runs the wallpaper step outside a pass, leaving the deadline of the current wait alone.
std::optional<WallpaperStep::Outcome> ChangeLoop::reload()
{
    const QString picture = currentPicture();
    if (picture.isEmpty())
        return std::nullopt;
    return m_step.run(picture, SizeRule::Variant::Reload, m_state.pubbPause, m_state.BildChangeNr);
}

std::optional<WallpaperStep::Outcome> ChangeLoop::lastWallpaper()
{
    // The path was noted in an earlier pass, and the file may have gone since.
    if (m_state.LastWallpaper.isEmpty() || !QFileInfo(m_state.LastWallpaper).isFile())
        return std::nullopt;
    return m_step.run(m_state.LastWallpaper, SizeRule::Variant::LastWallpaper, m_state.pubbPause, m_state.BildChangeNr);
}

void ChangeLoop::quit()
{
    // Saved first, because receivers of ended() may close the program.
    saveIntervalAndNumber();
    end();
}
