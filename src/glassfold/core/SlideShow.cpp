/*
 * Runs a slide show as a state machine that advances only when tick() is called, next to helpers
 * that convert its settings and texts. A picture is prepared in Next, drawn when Pausing ends and
 * left up during Waiting; then checkpoints() moves on to Next, to Held for a pause or to Box on
 * request. enter() and space() only set flags for those checks, while escape() changes the phase
 * at once. start() has to come first, since it sets the position, the times and the phase. Files
 * and drawing are reached through the hooks.
 */
#include "glassfold/core/SlideShow.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "glassfold/core/PictureFit.h"

namespace SlideShow {

namespace {
// Every state but 0 is written as "ein", so a 2 comes back from readSettings() as 1.
QString flag(int state)
{
    return state == 0 ? QStringLiteral("aus") : QStringLiteral("ein");
}

void applyFlag(int &state, const QString &field)
{
    if (field.isEmpty())
        return;
    const QChar c = field.at(0);
    // Only the first character counts, and only an ASCII digit, since isDigit() accepts those of
    // other scripts too. "1x" gives 1 and "ein" gives 0, while 3 to 9 leave the state as it was.
    const int n = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0' : 0;
    if (n <= 2)
        state = n;
}
}  // namespace

BoxValues readSettings(const Read &read)
{
    BoxValues v;
    v.intervall = read(KeyIntervall, QStringLiteral("3"));
    v.millisek = read(KeyBildwechsel, QStringLiteral("300"));
    // Only the exact text "aus" means off; "Aus" counts as on.
    v.dauerlauf = read(KeyDauerlauf, QStringLiteral("aus")) == QLatin1String("aus") ? 0 : 1;
    v.statusleiste = read(KeyStatusleiste, QStringLiteral("aus")) == QLatin1String("aus") ? 0 : 1;
    v.startBild = read(KeyErstesBild, QStringLiteral("aus")) == QLatin1String("aus") ? 0 : 1;
    return v;
}

void writeSettings(const BoxValues &v, const Write &write)
{
    write(KeyIntervall, v.intervall);
    write(KeyBildwechsel, v.millisek);
    write(KeyDauerlauf, flag(v.dauerlauf));
    write(KeyStatusleiste, flag(v.statusleiste));
    write(KeyErstesBild, flag(v.startBild));
}

void applyCommandLine(BoxValues &v, const QString &intervall, const QString &bildwechsel,
                      const QString &dauerlauf, const QString &statusleiste, const QString &erstesBild)
{
    // Both texts are taken over even when empty, while an empty field leaves a flag below
    // unchanged.
    v.intervall = intervall;
    v.millisek = bildwechsel;
    applyFlag(v.dauerlauf, dauerlauf);
    applyFlag(v.statusleiste, statusleiste);
    applyFlag(v.startBild, erstesBild);
}

std::optional<int> numberAtStart(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = number.match(text);
    // Text without a leading number counts as 0, but a number too large for int is nothing, so
    // start() can treat the two differently.
    if (!m.hasMatch())
        return 0;
    const double d = std::nearbyint(m.captured(1).toDouble());  // the default mode: half to even
    if (d > std::numeric_limits<int>::max() || d < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(d);
}

QRectF fit(QSizeF picture, QSizeF screen)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QRectF();
    // A picture of 1000 by 500 on a screen of 1920 by 1080 keeps its size and has its corner at
    // 460, 290.
    return PictureFit::centred(PictureFit::shrunk(picture, screen), screen);
}

QString KBMB(double size)
{
    const auto whole = [](double x) { return QString::number(static_cast<qint64>(std::floor(x + 0.5))); };
    // The limits are decimal but the divisor is 1024: 1000 is 0.98 and shows as 1 KB, 1000000 is
    // 0.95 and shows as 1 MB. Halves round up, so 1536 shows as 2 KB.
    if (size < 1000)
        return whole(size) + QStringLiteral(" Byte ");
    if (size >= 1000000)
        return whole(size / 1024 / 1024) + QStringLiteral(" MB ");
    return whole(size / 1024) + QStringLiteral(" KB ");
}

int startIndex(const QStringList &files, const QString &startName, int startBild)
{
    if (startBild == 1)
        return 0;
    // A name that is not in the list gives -1, which becomes the first picture.
    return std::max(0, static_cast<int>(files.indexOf(startName)));
}

MidnightClock::MidnightClock(std::function<double()> secondsSinceMidnight) : read_(std::move(secondsSinceMidnight)) {}

double MidnightClock::now()
{
    const double r = read_();
    // A reading below the last one means midnight has passed: 1 after 86399 counts as two seconds
    // later, so a due time set before midnight still holds. This needs a call at least once a day.
    if (last_ >= 0 && r < last_)
        days_ += 86400;
    last_ = r;
    return r + days_;
}

Run::Run(Hooks hooks, std::function<double()> secondsSinceMidnight)
    : h_(std::move(hooks)), clock_(std::move(secondsSinceMidnight))
{
}

void Run::start(const BoxValues &v, const QString &startName)
{
    v_ = v;
    startName_ = startName;
    // Requests left over from an earlier run must not hold the first picture or open the box
    // again.
    boxAnforderung_ = false;
    pauseAn_ = false;
    // An interval too large for int leaves intervall_ as it was, whereas an unusable or negative
    // change time becomes 0.
    if (const auto n = numberAtStart(v.intervall.isEmpty() ? QStringLiteral("0") : v.intervall))
        intervall_ = *n;
    pause_ = std::max(0, numberAtStart(v.millisek).value_or(0));
    const QStringList files = h_.files();
    index_ = SlideShow::startIndex(files, startName_, v_.startBild);
    // The end is fixed by the count at the start, so a list that grows does not lengthen the pass
    // under way.
    passEnd_ = static_cast<int>(files.size());
    phase_ = Phase::Next;
}

void Run::tick()
{
    switch (phase_) {
    case Phase::Next:
        nextPicture();
        break;
    case Phase::Pausing:
        if (clock_.now() >= due_) {
            h_.draw(shown_);
            // Counted from after the drawing, so a slow draw does not shorten the display, and
            // rounded to a whole second: drawn at 100.4 with an interval of 3 it is due at 103,
            // drawn at 100.6 at 104.
            due_ = std::nearbyint(clock_.now()) + intervall_;
            phase_ = Phase::Waiting;
        }
        break;
    case Phase::Waiting:
        if (clock_.now() > due_)
            checkpoints();
        break;
    case Phase::Held:
        // Goes straight to the next picture without checkpoints(), so an enter() during the hold
        // takes effect after that picture's time.
        if (!pauseAn_) {
            ++index_;
            phase_ = Phase::Next;
        }
        break;
    // Ticks change nothing here; a new start() is needed to go on.
    case Phase::Box:
    case Phase::Closed:
        break;
    }
}

void Run::nextPicture()
{
    // The list is read anew: files removed since the pass began are skipped, and a
    // shorter list ends the pass instead of showing a stale name.
    const QStringList files = h_.files();
    while (index_ < passEnd_ && index_ < files.size() && !h_.exists(files.at(index_)))
        ++index_;
    if (index_ >= passEnd_ || index_ >= files.size()) {
        endOfPass();
        return;
    }
    shown_ = files.at(index_);
    const QString next = index_ + 1 < files.size() ? files.at(index_ + 1) : QString();
    h_.clear();
    h_.prepare(shown_, next);
    // Counted from after prepare() returns; 300 milliseconds add 0.3 to the clock's seconds.
    due_ = clock_.now() + pause_ / 1000.0;
    phase_ = Phase::Pausing;
}

void Run::checkpoints()
{
    // The box request goes before a pause, and the picture on view becomes the start name handed
    // to the box.
    if (boxAnforderung_) {
        boxAnforderung_ = false;
        startName_ = shown_;
        phase_ = Phase::Box;
        h_.clear();
        h_.showBox(startName_);
        return;
    }
    if (pauseAn_) {
        phase_ = Phase::Held;
        return;
    }
    ++index_;
    phase_ = Phase::Next;
}

void Run::endOfPass()
{
    const int count = static_cast<int>(h_.files().size());
    // The count check sends a continuous run with an empty list to the box instead of starting
    // passes without end.
    if (v_.dauerlauf == 1 && count > 0) {
        index_ = 0;
        passEnd_ = count;
        phase_ = Phase::Next;  // on the next tick, so a list of missing files never spins here
        return;
    }
    // startName_ is still the name given to start() here, not the last picture shown.
    phase_ = Phase::Box;
    h_.clear();
    h_.showBox(startName_);
}

void Run::enter()
{
    if (phase_ == Phase::Box || phase_ == Phase::Closed)
        return;
    boxAnforderung_ = true;
    // In Held only a cleared pause lets tick() move on, so without this the request would never be
    // reached.
    pauseAn_ = false;
}

void Run::space()
{
    if (phase_ == Phase::Box || phase_ == Phase::Closed)
        return;
    pauseAn_ = !pauseAn_;
}

void Run::escape()
{
    // Works in every phase, the box included.
    pauseAn_ = false;
    phase_ = Phase::Closed;
}

}  // namespace SlideShow
