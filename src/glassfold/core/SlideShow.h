#pragma once
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The slide show's logic: the values of its "Intervallbox", the fit, the size text and the
// run as a state machine that a timer drives, so that no wait ever blocks the window.
namespace SlideShow {

// Settings keys (section "Options") with their values when missing.
inline const QString KeyIntervall = QStringLiteral("DiaIntervallzeit");        // "3"
inline const QString KeyBildwechsel = QStringLiteral("DiaBildwechselzeit");     // "300"
inline const QString KeyDauerlauf = QStringLiteral("DiaDauerlauf");             // "aus"/"ein"
inline const QString KeyStatusleiste = QStringLiteral("DiaStatusleiste");
inline const QString KeyErstesBild = QStringLiteral("DiaErstesBild");

// The box's contents; the check boxes as their states (0 off, 1 on, 2 grey).
struct BoxValues
{
    QString intervall = QStringLiteral("3");
    QString millisek = QStringLiteral("300");
    int dauerlauf = 0;
    int statusleiste = 0;
    int startBild = 0;
};

using Read = std::function<QString(const QString &key, const QString &missing)>;
using Write = std::function<void(const QString &key, const QString &value)>;
// A flag that reads exactly "aus" is off, anything else on.
BoxValues readSettings(const Read &read);
// Texts unchanged (also empty); a flag "aus" when off, "ein" otherwise (grey too).
void writeSettings(const BoxValues &v, const Write &write);

// The five command-line fields over the box: interval and pause as they are (the pause
// also when empty), each flag only when given, as its first character's digit (not a
// digit: 0); a number a check box cannot take (above 2) leaves the box as it was.
void applyCommandLine(BoxValues &v, const QString &intervall, const QString &bildwechsel,
                      const QString &dauerlauf, const QString &statusleiste, const QString &erstesBild);

// The number at the start of a box text, rounded half to even; 0 when there is none,
// nothing when it does not fit 32 bits.
std::optional<int> numberAtStart(const QString &text);

// The place of a picture: shrunk to the screen keeping its proportions, never enlarged,
// centred (4000x3000 on 1920x1080 gives 1440x1080 at 240, 0).
QRectF fit(QSizeF picture, QSizeF screen);

// The status bar's size text, halves up, one blank each side: "999 Byte ", "1 KB ", "1 MB ".
QString KBMB(double size);

// The first index of a run: 0 with "mit erstem Bild beginnen" ticked (state 1), else the
// exact entry of `startName`, 0 when the list lacks it.
int startIndex(const QStringList &files, const QString &startName, int startBild);

// Seconds since midnight, counted on past midnight: a reading below the one before is
// taken as the next day.
class MidnightClock
{
public:
    explicit MidnightClock(std::function<double()> secondsSinceMidnight);
    double now();

private:
    std::function<double()> read_;
    double last_ = -1;
    double days_ = 0;
};

// What the run asks of its window. The window may decode ahead off its own thread; the
// run only says which file is shown and which comes next.
struct Hooks
{
    std::function<QStringList()> files;                // the current list, read anew each picture
    std::function<bool(const QString &name)> exists;   // a file deleted meanwhile is skipped
    std::function<void()> clear;                       // black screen
    std::function<void(const QString &name, const QString &next)> prepare;  // take name, decode next
    std::function<void(const QString &name)> draw;     // show the prepared picture and its status
    std::function<void(const QString &startName)> showBox;  // the run is over, box shown
};

class Run
{
public:
    enum class Phase { Box, Next, Pausing, Waiting, Held, Closed };

    Run(Hooks hooks, std::function<double()> secondsSinceMidnight);

    // Start: the values then in the box. A bad interval keeps the one of the last run.
    void start(const BoxValues &v, const QString &startName);
    // One timer tick: does whatever is due now and never waits.
    void tick();

    void enter();   // back to the box once the current picture's interval is over
    void space();   // hold or release at the same checkpoint
    void escape();  // at any moment: the run ends and touches nothing any more

    Phase phase() const { return phase_; }
    bool paused() const { return pauseAn_; }
    int index() const { return index_; }
    QString startName() const { return startName_; }

private:
    void nextPicture();
    void checkpoints();
    void endOfPass();

    Hooks h_;
    MidnightClock clock_;
    Phase phase_ = Phase::Box;
    BoxValues v_;
    int intervall_ = 0;
    int pause_ = 0;
    int index_ = 0;
    int passEnd_ = 0;
    double due_ = 0;
    QString shown_;
    QString startName_;
    bool boxAnforderung_ = false;
    bool pauseAn_ = false;
};

}  // namespace SlideShow
