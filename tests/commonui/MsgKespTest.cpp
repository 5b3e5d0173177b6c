/*
 * Tests the message box from its style numbers up to the answer a caller receives. describeStyle()
 * and msgBoxSize() are compared with tables, and the same cases are then checked on a frmMsgKesp
 * filled by setUp(). The blocking MsgKesp() call is driven by whenShown() actions, which must be
 * registered before it and run inside its event loop. LetzteAntwort() is shared between calls and
 * has to agree with the latest result. Where a DialogSeam is alive, it supplies the answers and
 * records what was asked.
 */
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "common/ui/frmMsgKesp.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "DialogTestSupport.h"

using namespace modMsgKesp;

namespace {

// One style number with all that follows from it. Buttons are given by their index in cmdButton,
// in the order describeStyle() lists them; icon 0 means no icon, and an empty sound means none.
struct StyleCase
{
    int style;
    int defaultButton;
    QList<int> buttons;
    int icon;
    const char *sound;
    int expectedDefault;  // -1: no default and no button has the focus
};

// isHidden() asks for the state of the button itself, not whether its window is on screen. The
// result is in ascending index order, whatever order the style lists.
QList<int> shownButtons(const frmMsgKesp &box)
{
    QList<int> shown;
    for (int i = 0; i < 7; ++i)
        if (!box.cmdButton[i]->isHidden())
            shown.append(i);
    return shown;
}

// Icons count from 1, so imgMsgIcon[0] gives 1 and 0 is left for no icon at all. Once the result
// is -1, a further icon keeps it there.
int shownIcon(const frmMsgKesp &box)
{
    int icon = 0;
    for (int i = 0; i < 4; ++i)
        if (!box.imgMsgIcon[i]->isHidden())
            icon = icon ? -1 : i + 1;  // -1 would mean two icons at once
    return icon;
}

// Joined without a trailing line break, so the text has exactly n lines; an extra break would add
// an empty line to the count.
QString lines(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("Zeile %1").arg(i);
    return l.join(u'\n');
}

}  // namespace

TEST(MsgKesp, StyleChoosesButtonsIconSoundAndDefault)
{
    // Style 22, for example, is YesNo | Question: buttons 1 and 2, icon 2 and the question sound.
    // Style 0 has a sound but no icon, while 7 and 75 have neither. The negative style falls back
    // to a lone OK button.
    const StyleCase cases[] = {
        {0, 0, {0}, 0, "Infozeichen.wav", 0},
        {7, 0, {0}, 0, "", 0},
        {1, 2, {0}, 1, "Infozeichen.wav", -1},  // "Nein" is not shown: no default, no focus
        {13, 3, {0, 3}, 3, "Ausrufezeichen.wav", 3},
        {22, 1, {1, 2}, 2, "Fragezeichen.wav", 1},
        {34, 2, {1, 2, 3}, 4, "Stoppzeichen.wav", 2},
        {41, 5, {5, 3}, 1, "Infozeichen.wav", 5},
        {53, 4, {4, 5, 3}, 3, "Ausrufezeichen.wav", 4},
        {62, 0, {0, 6}, 2, "Fragezeichen.wav", 0},
        {75, 0, {0, 6}, 0, "", 0},
        {-5, 0, {0}, 0, "", 0},
        {4, 7, {0}, 4, "Stoppzeichen.wav", -1},  // 7 means no default
        {4, 9, {0}, 4, "Stoppzeichen.wav", -1},  // outside the buttons
    };
    for (const StyleCase &c : cases) {
        SCOPED_TRACE(c.style);
        const MsgStyleInfo info = describeStyle(c.style);
        EXPECT_EQ(info.buttons, c.buttons);
        EXPECT_EQ(info.icon, c.icon);
        EXPECT_EQ(info.sound, QString::fromLatin1(c.sound));

        frmMsgKesp box;
        box.setUp(QStringLiteral("Text"), c.style, c.defaultButton, QStringLiteral("Titel"), 1, {}, {});
        box.show();
        // describeStyle() gives {5, 3} for style 41, but shownButtons() reports {3, 5}, so the
        // expected list is sorted before comparing.
        QList<int> sorted = c.buttons;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(shownButtons(box), sorted);
        EXPECT_EQ(shownIcon(box), c.icon);
        // With an expected default of -1, no index matches, and all seven buttons must then be
        // without the default mark.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(box.cmdButton[i]->isDefault(), i == c.expectedDefault) << "button " << i;
        // Without a default, the focus may be nowhere or on another kind of widget such as the
        // text field; the cast gives nullptr in both cases.
        if (c.expectedDefault >= 0)
            EXPECT_EQ(box.focusWidget(), box.cmdButton[c.expectedDefault]);
        else
            EXPECT_EQ(qobject_cast<QPushButton *>(box.focusWidget()), nullptr);
        box.hide();
    }
}

// Both arrays are indexed by button number. The caption carries the shortcut mark and sometimes a
// trailing blank, the answer neither: button 3 shows "E&xit " but answers "Exit". Code that
// compares answers depends on these exact words.
TEST(MsgKesp, CaptionsAndAnswerWords)
{
    const char *captions[] = {"&OK", "&Ja", "&Nein", "E&xit ", "&Ignorieren", "&Wiederholen", "B&eenden "};
    const char *answers[] = {"Ok", "Ja", "Nein", "Exit", "Ignorieren", "Wiederholen", "Beenden"};
    frmMsgKesp box;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(box.cmdButton[i]->text(), QString::fromLatin1(captions[i]));
        EXPECT_EQ(answerWord(i), QString::fromLatin1(answers[i]));
    }
}

TEST(MsgKesp, EnterPressesTheDefaultButton)
{
    // Registered first because MsgKesp() blocks. Return reaches the focused default button, number
    // 1, whose answer word is "Ja".
    DialogTest::whenShown<frmMsgKesp>([](frmMsgKesp *box) { DialogTest::typeKey(box, Qt::Key_Return); });
    EXPECT_EQ(MsgKesp(nullptr, QStringLiteral("Wirklich löschen?"), MsgButtons::YesNo | MsgIcon::Question,
                      MsgDefault::Yes, QStringLiteral("Frage"), 1),
              QStringLiteral("Ja"));
    EXPECT_EQ(LetzteAntwort(), QStringLiteral("Ja"));
}

TEST(MsgKesp, SizeFollowsTheLineCount)
{
    struct SizeCase
    {
        int lines, fieldHeight, windowHeight, windowWidth, fieldWidth;
        bool wide;
    };
    // Sizes are in twips. From the 4-line case on, the field has 260 per line and the window 1400
    // more: 11 * 260 = 2860, and 2860 + 1400 = 4260. One line gets 900 instead of 260, and 40
    // lines stop at 7700 instead of 10400. The 11-line case is already wide, the 4-line case is
    // not.
    const SizeCase cases[] = {
        {1, 900, 1905, 6180, 4965, false},
        {4, 1040, 2440, 6180, 4965, false},
        {11, 2860, 4260, 7725, 6465, true},
        {40, 7700, 9100, 7725, 6465, true},
    };
    for (const SizeCase &c : cases) {
        SCOPED_TRACE(c.lines);
        const MsgBoxSize size = msgBoxSize(c.lines);
        EXPECT_EQ(size.fieldHeight, c.fieldHeight);
        EXPECT_EQ(size.windowHeight, c.windowHeight);
        EXPECT_EQ(size.windowWidth, c.windowWidth);
        EXPECT_EQ(size.fieldWidth, c.fieldWidth);
        EXPECT_EQ(size.wide, c.wide);

        frmMsgKesp box;
        box.setUp(lines(c.lines), 1, 0, QStringLiteral("Hinweis"), 1, {}, {});
        // The box must count the lines as laid out, so no line of this short text may wrap at the
        // field's width.
        EXPECT_EQ(box.msgLineCount(), c.lines);
        EXPECT_EQ(box.txtMsgText->height(), modFormUtils::twipsToPixelsY(c.fieldHeight, &box));
        EXPECT_EQ(box.txtMsgText->width(), modFormUtils::twipsToPixelsX(c.fieldWidth, &box));
        // The button strip stays at the bottom, below the field.
        EXPECT_EQ(box.fraMsgButton->geometry().bottom(), box.height() - 1);
        EXPECT_GT(box.fraMsgButton->y(), box.txtMsgText->geometry().bottom());
    }
}

TEST(MsgKesp, LongLinesWrapAtTheFieldWidth)
{
    frmMsgKesp box;
    // 60 words of five characters, less the last blank, make 299 characters without a line break,
    // so any count above 1 comes from wrapping alone.
    box.setUp(QStringLiteral("Wort ").repeated(60).trimmed(), 1, 0, QStringLiteral("Hinweis"), 1, {}, {});
    EXPECT_GT(box.msgLineCount(), 2);
}

TEST(MsgKesp, CountdownShowsTheSecondsAndEndsWithoutAnswer)
{
    QStringList captions;
    // A second a step: every new caption comes from the box's own one-second timer.
    int secondsShown = 0;
    // The action polls every 20 ms, so it sees the starting caption well before the first
    // one-second step. Later captions arrive through the signal.
    DialogTest::whenShown<frmMsgKesp>([&captions, &secondsShown](frmMsgKesp *box) {
        captions << box->windowTitle();
        EXPECT_TRUE(box->Timer.isActive());
        EXPECT_EQ(box->Timer.interval(), 1000);
        QObject::connect(&box->Timer, &QTimer::timeout, [&secondsShown] { ++secondsShown; });
        QObject::connect(box, &QWidget::windowTitleChanged, [&captions](const QString &title) {
            // Skips a title equal to the last one, so the list holds the steps of the countdown
            // and not repeated signals.
            if (captions.last() != title)
                captions << title;
        });
    });
    // Nobody presses a button: the box ends by itself after two timeouts, and the default OK is
    // not taken as the answer.
    EXPECT_EQ(MsgKesp(nullptr, QStringLiteral("Gleich geht es weiter."), MsgIcon::Information, MsgDefault::Ok,
                      QStringLiteral("Hinweis"), 2),
              QString());
    EXPECT_EQ(secondsShown, 2);
    EXPECT_EQ(captions, QStringList({QStringLiteral("Hinweis (2)"), QStringLiteral("Hinweis (1)"),
                                     QStringLiteral("Hinweis (0)")}));
    // Running out must leave an empty last answer too, not the word from an earlier box.
    EXPECT_EQ(LetzteAntwort(), QString());
}

TEST(MsgKesp, ButtonPressedDuringTheCountdownAnswers)
{
    // Answered while the countdown still runs: it never reaches its end.
    QStringList captions;
    DialogTest::whenShown<frmMsgKesp>([&captions](frmMsgKesp *box) {
        captions << box->windowTitle();
        QObject::connect(box, &QWidget::windowTitleChanged, [&captions](const QString &title) { captions << title; });
        // Presses "Nein" although "Ja" is the default, so the result can only come from the click
        // and not from the default button.
        box->cmdButton[2]->click();
    });
    EXPECT_EQ(MsgKesp(nullptr, QStringLiteral("Weiter?"), MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Yes,
                      QStringLiteral("Frage"), 5),
              QStringLiteral("Nein"));
    // Shows that the action really ran; with an empty list the check for the final caption would
    // pass without proving anything.
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_FALSE(captions.contains(QStringLiteral("Frage (0)"))) << captions.join(u'|').toStdString();
}

TEST(MsgKesp, ClosingIsNeverAnAnswer)
{
    // Runs closing and Escape with both 1 and 5 seconds. "Ja" is the default throughout, so a box
    // that answered with its default on closing would be noticed.
    for (int seconds : {1, 5}) {
        SCOPED_TRACE(seconds);
        DialogTest::whenShown<frmMsgKesp>([](frmMsgKesp *box) { box->close(); });
        EXPECT_EQ(MsgKesp(nullptr, QStringLiteral("Löschen?"), MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Yes,
                          QStringLiteral("Frage"), seconds),
                  QString());
        DialogTest::whenShown<frmMsgKesp>([](frmMsgKesp *box) { DialogTest::typeKey(box, Qt::Key_Escape); });
        EXPECT_EQ(MsgKesp(nullptr, QStringLiteral("Löschen?"), MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Yes,
                          QStringLiteral("Frage"), seconds),
                  QString());
    }
}

// The first box is still waiting in its event loop when its action makes the second call, so the
// two calls are nested. The inner one must get its own answer, "Ok", and the outer one must come
// back empty although nobody closed it.
TEST(MsgKesp, SecondCallTakesOverAWaitingCountdownBox)
{
    QString inner;
    DialogTest::whenShown<frmMsgKesp>([&inner](frmMsgKesp *) {
        // Registered before the inner MsgKesp() blocks. It looks for any visible frmMsgKesp and
        // clicks button 0, the one the second question offers.
        DialogTest::whenShown<frmMsgKesp>([](frmMsgKesp *box) { box->cmdButton[0]->click(); });
        inner = MsgKesp(nullptr, QStringLiteral("Zweite Frage"), MsgIcon::Information, MsgDefault::Ok,
                        QStringLiteral("Hinweis"), 1);
    });
    EXPECT_EQ(MsgKesp(nullptr, QStringLiteral("Erste Frage"), MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Yes,
                      QStringLiteral("Frage"), 10),
              QString());
    EXPECT_EQ(inner, QStringLiteral("Ok"));
}

TEST(MsgKesp, ColoursDefaultOrAsGiven)
{
    frmMsgKesp box;
    box.setUp(QStringLiteral("Text"), 1, 0, QStringLiteral("Titel"), 1, {}, {});
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(0xE3, 0xEA, 0xF4));
    EXPECT_EQ(box.txtMsgText->palette().color(QPalette::Text), QColor(0x00, 0x23, 0x35));
    // Reuses the box, so the colours of the first setUp() must not survive. The text field paints
    // its own background and is therefore checked through its Base colour.
    box.setUp(QStringLiteral("Text"), 4, 0, QStringLiteral("Titel"), 1, DialogColors::ErrorBack, {});
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(box.txtMsgText->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
}

TEST(MsgKesp, SeamAnswersFromTheQueueAndRecordsEachRequest)
{
    // Only one answer is queued for two calls, so the second has to manage with an empty queue.
    DialogSeam seam({QStringLiteral("Ja")});
    EXPECT_EQ(MsgKesp(nullptr, QStringLiteral("Löschen?"), MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Yes,
                      QStringLiteral("Frage"), 1),
              QStringLiteral("Ja"));
    EXPECT_EQ(LetzteAntwort(), QStringLiteral("Ja"));
    // An empty queue answers as closing the box would.
    EXPECT_EQ(MsgKesp(nullptr, QStringLiteral("Noch einmal?"), MsgButtons::YesNo | MsgIcon::Information, MsgDefault::No,
                      QStringLiteral("Frage"), 5),
              QString());
    ASSERT_EQ(seam.requests().size(), 2);
    const DialogSeam::Request &first = seam.requests()[0];
    EXPECT_EQ(first.kind, DialogSeam::Request::Message);
    EXPECT_EQ(first.prompt, QStringLiteral("Löschen?"));
    // The recorded style is the combined number: YesNo | Question is 22, the same value as in the
    // style table.
    EXPECT_EQ(first.style, 22);
    EXPECT_EQ(first.defaultButton, 1);
    EXPECT_EQ(first.title, QStringLiteral("Frage"));
    EXPECT_EQ(first.seconds, 1);
    // The call passed no colours, yet the request holds the defaults: they are filled in before
    // the seam records it.
    EXPECT_EQ(first.back, DialogColors::Back);
    EXPECT_EQ(first.fore, DialogColors::Text);
    EXPECT_EQ(seam.requests()[1].seconds, 5);
}

// The prompt is the number, a blank and the description, as in "53 Datei nicht gefunden". Style 4
// means a lone OK button with icon 4. Without a colour argument the back is ErrorBack; the second
// call shows that a given colour replaces it.
TEST(ErrorBox, ReportsNumberDescriptionAndTitleInTheErrorColour)
{
    DialogSeam seam({QStringLiteral("Ok"), QStringLiteral("Ok")});
    ErrorBox(nullptr, 53, QStringLiteral("Datei nicht gefunden"), QStringLiteral("frmInfo_Timer1_Timer"));
    ErrorBox(nullptr, 5, QStringLiteral("Ungültiger Prozeduraufruf"), QStringLiteral("frmWallpapers_mnuKopieren_Click"),
             DialogColors::ErrorBackOrange);
    ASSERT_EQ(seam.requests().size(), 2);
    const DialogSeam::Request &r = seam.requests()[0];
    EXPECT_EQ(r.prompt, QStringLiteral("53 Datei nicht gefunden"));
    EXPECT_EQ(r.style, 4);
    EXPECT_EQ(r.defaultButton, 0);
    EXPECT_EQ(r.title, QStringLiteral("frmInfo_Timer1_Timer"));
    EXPECT_EQ(r.seconds, 1);
    EXPECT_EQ(r.back, QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(r.fore, QColor(0x00, 0x23, 0x35));
    EXPECT_EQ(seam.requests()[1].back, QColor(0xFF, 0xE0, 0xC0));
    EXPECT_EQ(LetzteAntwort(), QStringLiteral("Ok"));
}
