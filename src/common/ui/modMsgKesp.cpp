/*
 * Shows the message box and the input box, waits for the user and turns the closed box into a text
 * answer. MsgKesp fills in default colours and empties LetzteAntwort; then an armed DialogSeam
 * answers without a window, or a frmMsgKesp runs modally or, with a countdown, in a local event
 * loop. describeStyle, msgBoxSize and the button tables hold the rules for looks and wording.
 * InputKesp and InputKespAnswer leave LetzteAntwort alone, whereas ErrorBox goes through MsgKesp
 * and so replaces it.
 */
#include "common/ui/modMsgKesp.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "common/ui/DialogSeam.h"
#include "common/ui/frmInputKesp.h"
#include "common/ui/frmMsgKesp.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/SoundPlayer.h"

namespace modMsgKesp {

namespace {

// The answer is kept apart from the caption so that the mnemonic ampersand and the trailing spaces
// never reach the caller.
struct ButtonText
{
    const char *caption;
    const char *answer;
};
// The position in this table is the button index that the sets in describeStyle refer to;
// reordering it would change the buttons each style offers.
constexpr ButtonText Buttons[7] = {{"&OK", "Ok"},
                                   {"&Ja", "Ja"},
                                   {"&Nein", "Nein"},
                                   {"E&xit ", "Exit"},
                                   {"&Ignorieren", "Ignorieren"},
                                   {"&Wiederholen", "Wiederholen"},
                                   {"B&eenden ", "Beenden"}};

QWidget *windowOf(QWidget *owner)
{
    return owner ? owner->window() : nullptr;
}

}  // namespace

MsgStyleInfo describeStyle(int style)
{
    // Clamped to 0..6 so that it can index buttonSets. Style 34 gives tens 3 and units 4: buttons
    // Ja, Nein and Exit with icon 4. Style 75 gives tens 6 and units 15, hence OK and Beenden with
    // neither icon nor sound.
    const int tens = style >= 60 ? 6 : style < 10 ? 0 : style / 10;
    const int units = style - 10 * tens;
    static const QList<int> buttonSets[7] = {{0}, {0, 3}, {1, 2}, {1, 2, 3}, {5, 3}, {4, 5, 3}, {0, 6}};
    static const char *const sounds[5] = {"Infozeichen.wav", "Infozeichen.wav", "Fragezeichen.wav",
                                          "Ausrufezeichen.wav", "Stoppzeichen.wav"};
    MsgStyleInfo info;
    info.buttons = buttonSets[tens];
    // Units 0 gets a sound but no icon, which is why the two ranges differ.
    if (units >= 1 && units <= 4)
        info.icon = units;
    if (units >= 0 && units <= 4)
        info.sound = QString::fromLatin1(sounds[units]);
    return info;
}

QString buttonCaption(int index)
{
    return index >= 0 && index < 7 ? QString::fromLatin1(Buttons[index].caption) : QString();
}

QString answerWord(int index)
{
    return index >= 0 && index < 7 ? QString::fromLatin1(Buttons[index].answer) : QString();
}

MsgBoxSize msgBoxSize(int lines)
{
    MsgBoxSize size;
    // Each line takes 260 twips: 3 lines (780) stay at the least height of 900, 4 lines need 1040,
    // and from 30 lines on (7800) the field stops at 7700.
    size.fieldHeight = std::clamp(260 * std::max(lines, 0), 900, 7700);
    // At exactly 900 the default window height of 1905 must stay; the sum would give 2300.
    if (size.fieldHeight > 900)
        size.windowHeight = size.fieldHeight + 1400;
    // The wide layout starts at 11 lines (2860); 10 lines (2600) still fit the narrow one.
    if (size.fieldHeight > 2700) {
        size.wide = true;
        size.windowWidth = 7725;
        size.fieldWidth = 6465;
        size.frameWidth = 7620;
    }
    return size;
}

QString &LetzteAntwort()
{
    static QString answer;
    return answer;
}

QString MsgKesp(QWidget *owner, const QString &prompt, MsgStyle msgStyle, MsgDefault msgDefault, const QString &title,
                int seconds, const QColor &back, const QColor &fore)
{
    const int style = msgStyle.number;
    const int defaultButton = int(msgDefault);
    const QColor backColour = back.isValid() ? back : DialogColors::Back;
    const QColor foreColour = fore.isValid() ? fore : DialogColors::Text;
    // Emptied before anything is shown, so that code running while the box is open does not read
    // the previous answer.
    LetzteAntwort().clear();

    if (DialogSeam::armed()) {
        DialogSeam::Request request;
        request.kind = DialogSeam::Request::Message;
        request.prompt = prompt;
        request.title = title;
        request.style = style;
        request.defaultButton = defaultButton;
        request.seconds = seconds;
        request.back = backColour;
        request.fore = foreColour;
        LetzteAntwort() = DialogSeam::take(request);
        return LetzteAntwort();
    }

    // One box per program: a call while a countdown box waits takes it over, and the
    // waiting call returns "".
    static QPointer<frmMsgKesp> waiting;
    // The pointer clears itself once its box is deleted, so a finished box is not abandoned again.
    // Modal boxes are never stored here and are not taken over.
    if (waiting)
        waiting->abandon();

    // The owner's window is the parent and may be destroyed while the box is open, deleting the
    // box with it. The guarded pointer then turns null and the answer stays "".
    QPointer<frmMsgKesp> box = new frmMsgKesp(windowOf(owner));
    // Must come before PositionForm, which needs the size set here.
    box->setUp(prompt, style, defaultButton, title, seconds, backColour, foreColour);
    if (owner)
        modFormUtils::PositionForm(box, owner, QStringLiteral("center"), 10);
    SoundPlayer::play(describeStyle(style).sound);

    if (seconds < 2) {
        box->exec();
    } else {
        // Modeless: the program's other windows stay usable while the box counts down.
        waiting = box;
        // show() returns at once, so this loop holds the caller here while events still reach the
        // other windows.
        QEventLoop loop;
        QObject::connect(box, &frmMsgKesp::hidden, &loop, &QEventLoop::quit);
        // A box deleted along with its owner may never report hidden; without this second signal
        // the caller would stay in the loop.
        QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
        box->show();
        // If the box vanished during show(), its signal came before the loop ran and is lost;
        // entering the loop now would wait forever.
        if (box && box->isVisible())
            loop.exec();
    }

    QString answer;
    if (box) {
        answer = box->pubMsgKesp;
        delete box;
    }
    LetzteAntwort() = answer;
    return answer;
}

QString InputKesp(QWidget *owner, const QString &prompt, const QString &title, const QString &defaultText,
                  const QColor &back, const QColor &fore)
{
    // Joins the two cases InputKespAnswer keeps apart: cancelled and confirmed empty both become
    // "".
    return InputKespAnswer(owner, prompt, title, defaultText, back, fore).value_or(QString());
}

std::optional<QString> InputKespAnswer(QWidget *owner, const QString &prompt, const QString &title,
                                       const QString &defaultText, const QColor &back, const QColor &fore)
{
    const QColor backColour = back.isValid() ? back : DialogColors::Back;
    const QColor foreColour = fore.isValid() ? fore : DialogColors::Text;

    if (DialogSeam::armed()) {
        DialogSeam::Request request;
        request.kind = DialogSeam::Request::Input;
        request.prompt = prompt;
        request.title = title;
        request.defaultText = defaultText;
        request.back = backColour;
        request.fore = foreColour;
        const QString typed = DialogSeam::take(request);
        // The seam has just one string to give, so an empty one means cancelled. A string of
        // blanks passes and is trimmed to "", which stands for OK on an emptied box.
        if (typed.isEmpty())
            return std::nullopt;
        return typed.trimmed();
    }

    QPointer<frmInputKesp> box = new frmInputKesp(windowOf(owner));
    box->setUp(prompt, title, defaultText, backColour, foreColour);
    if (owner)
        modFormUtils::PositionForm(box, owner, QStringLiteral("center"), 10);
    const int result = box->exec();
    std::optional<QString> answer;
    // The answer stays unset when the box was destroyed during exec() or closed in another way
    // than by accepting it.
    if (box) {
        if (result == QDialog::Accepted)
            answer = box->answer();
        delete box;
    }
    return answer;
}

void ErrorBox(QWidget *owner, int number, const QString &description, const QString &title, const QColor &back)
{
    // One second is below the countdown limit of 2, so the report is modal and the caller waits
    // until it is closed.
    MsgKesp(owner, QString::number(number) + u' ' + description, MsgIcon::Stop, MsgDefault::Ok, title, 1, back,
            DialogColors::Text);
}

}  // namespace modMsgKesp
