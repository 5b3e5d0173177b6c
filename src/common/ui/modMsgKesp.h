#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <optional>

#include "common/core/MsgStyle.h"
#include "common/ui/DialogColors.h"

class QWidget;

// The suite's message box and input box, and the error report every program uses.
namespace modMsgKesp {

// What a MsgStyle shows: its tens digit chooses the buttons, its units digit icon and
// sound.
struct MsgStyleInfo
{
    QList<int> buttons;  // button indices, in the order they stand
    int icon = 0;        // 1 information, 2 question, 3 exclamation, 4 stop; 0 none
    QString sound;       // file in the program folder; empty for none
};
MsgStyleInfo describeStyle(int style);

// Button index 0..6: its caption ("&OK", "E&xit ", ...) and its answer word ("Ok", ...).
QString buttonCaption(int index);
QString answerWord(int index);

// The box's sizes in twips for a message of so many lines. Window sizes are the outer
// sizes the dialog was designed with; windowHeight is the design height 1905 while the
// field keeps its least height.
struct MsgBoxSize
{
    int fieldHeight = 900;
    int fieldWidth = 4965;
    int windowHeight = 1905;
    int windowWidth = 6180;
    int frameWidth = 6090;
    bool wide = false;
};
MsgBoxSize msgBoxSize(int lines);

// The program's last message-box answer. MsgKesp empties it and leaves its answer in it.
QString &LetzteAntwort();

// Shows the message box centred on owner's window with a gap of 10 (unplaced without an
// owner) and returns the pressed button's answer word, or "" when the box was closed or
// its countdown ran out. Seconds 2 or more counts down in a modeless box, "Title (n)";
// below 2 the box is modal. An invalid colour means the dialog default.
QString MsgKesp(QWidget *owner, const QString &prompt, MsgStyle style, MsgDefault defaultButton, const QString &title,
                int seconds, const QColor &back = QColor(), const QColor &fore = QColor());

// Asks for one line of text; returns it trimmed, or "" after Exit, Escape or closing.
QString InputKesp(QWidget *owner, const QString &prompt, const QString &title,
                  const QString &defaultText, const QColor &back = QColor(),
                  const QColor &fore = QColor());
// The same, telling Exit from an emptied box: nothing after Exit, Escape or closing; after
// OK the trimmed text, which may be empty.
std::optional<QString> InputKespAnswer(QWidget *owner, const QString &prompt, const QString &title,
                                       const QString &defaultText, const QColor &back = QColor(),
                                       const QColor &fore = QColor());

// Reports a caught error: "<number> <description>", style 4, title "<object>_<procedure>",
// back colour ErrorBack or ErrorBackOrange as the caller's convention is. The answer goes
// to LetzteAntwort; the caller then leaves its procedure.
void ErrorBox(QWidget *owner, int number, const QString &description, const QString &title,
              const QColor &back = DialogColors::ErrorBack);

}  // namespace modMsgKesp
