/*
 * Puts the controls into real windows and checks what a user would see or trigger: menu choices,
 * Enter and Escape, the visible part of a text, and the cut of a long label. Layouts own the
 * controls added to them, so the tests delete none themselves. Text widths are measured with the
 * font in use, which keeps the checks independent of the installed fonts.
 */
#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "controls/ElidedLabel.h"
#include "controls/Line3D.h"
#include "controls/TabStrip.h"

TEST(CommandButton, DropDownItemsReportNumberFromOne)
{
    CommandButton copy(QStringLiteral("Copy"));
    for (const char *item : {"Bild", "Exif", "GPS", "GUID"})
        copy.addDropDownItem(QString::fromLatin1(item));
    QList<std::pair<int, QString>> chosen;
    QObject::connect(&copy, &CommandButton::dropDownClick, [&](int i, const QString &c) { chosen.append({i, c}); });
    // Qt counts the actions from 0, the signal counts the items from 1, so action 3 reports 4.
    copy.menu()->actions().at(3)->trigger();
    EXPECT_EQ(chosen, (QList<std::pair<int, QString>>{{4, QStringLiteral("GUID")}}));
    EXPECT_EQ(copy.dropDownCount(), 4);
}

// Enter anywhere in the window presses the default button, Escape the cancel button, also
// while a text box has the focus.
TEST(CommandButton, DefaultAndCancelAnswerEnterAndEscape)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new CaptionTextBox(QStringLiteral("Text:"));
    auto *ok = new CommandButton(QStringLiteral("&OK"));
    auto *exit = new CommandButton(QStringLiteral("E&xit "));
    layout->addWidget(box);
    layout->addWidget(ok);
    layout->addWidget(exit);
    ok->setDefault(true);
    exit->setCancel(true);
    QStringList pressed;
    QObject::connect(ok, &CommandButton::clicked, [&] { pressed.append(QStringLiteral("ok")); });
    QObject::connect(exit, &CommandButton::clicked, [&] { pressed.append(QStringLiteral("exit")); });
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // The text box takes the focus so that the keys do not start at either button.
    box->setFocus();
    QApplication::processEvents();

    // A key sent by the program goes through the window's shortcuts first.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box->lineEdit(), &press);
    }
    // One press for each key, in the order sent: Enter reached `ok` and Escape reached `exit`.
    EXPECT_EQ(pressed, (QStringList{QStringLiteral("ok"), QStringLiteral("exit")}));
}

// A picture for a person to look at: set SUITE_SCREENSHOT_DIR to keep it.
TEST(Controls, RenderTogether)
{
    QWidget window;
    window.resize(420, 230);
    auto *layout = new QVBoxLayout(&window);
    auto *tabs = new TabStrip;
    for (const char *t : {"Bilder", "Suchliste", "Verlauf", "Ordner", "Monat", "Exif"})
        tabs->addTab(QString::fromLatin1(t));
    tabs->setBold(1, true);
    tabs->setTabOn(6, false);
    auto *copy = new CommandButton(QStringLiteral("Copy"));
    copy->setIcon(copy->style()->standardIcon(QStyle::SP_FileIcon));
    copy->addDropDownItem(QStringLiteral("Bild"));
    auto *box = new CaptionTextBox(QStringLiteral("Fotograf:"));
    box->setText(QStringLiteral("Anna Müller"));
    box->setButtonVisible(true);
    box->setButtonPicture(box->style()->standardIcon(QStyle::SP_DialogOpenButton));
    layout->addWidget(tabs);
    layout->addWidget(copy);
    layout->addWidget(new Line3D);
    layout->addWidget(box);
    window.show();
    QApplication::processEvents();
    // grab() renders the window into a pixmap. The test requires that this gives a picture; how it
    // looks is left to the person.
    const QPixmap pm = window.grab();
    ASSERT_FALSE(pm.isNull());
    const QString dir = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        // The folder must exist already, as saving a pixmap does not create it.
        EXPECT_TRUE(pm.save(dir + QStringLiteral("/controls.png")));
    }
}

// A value longer than its box shows its start, and a box given its widest value shows
// that value whole, in whatever font it gets.
TEST(CaptionTextBox, ShowsTheStartOfItsValueAndMakesRoomForItsWidestForm)
{
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *narrow = new CaptionTextBox(QStringLiteral("Datum:"));
    auto *sized = new CaptionTextBox(QStringLiteral("Breite:"));
    row->addWidget(narrow);
    row->addWidget(sized);
    narrow->setFixedWidth(90);
    // The sample is set before the larger font, so the room for it has to follow a later font
    // change.
    sized->setValueSample(QStringLiteral("-00.0000000"));
    QFont big = window.font();
    big.setPointSizeF(16);
    sized->setFont(big);
    narrow->setText(QStringLiteral("2018:09:05 16:41:19"));
    sized->setText(QStringLiteral("52.305868"));
    window.show();
    QApplication::processEvents();
    // QLineEdit::setText leaves the cursor at the end, which scrolls a long text to its tail. The
    // cursor at 0 keeps the start in view.
    EXPECT_EQ(narrow->lineEdit()->cursorPosition(), 0);
    // A cursor at position 0 that is drawn within the first 8 pixels means the text is not
    // scrolled. The position alone would not show that.
    EXPECT_LT(narrow->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 8);
    QLineEdit *edit = sized->lineEdit();
    // The sample has 11 characters, the value set only 9, so the width must come from the sample.
    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("-00.0000000")));
    EXPECT_EQ(edit->cursorPosition(), 0);
}

// A label too narrow for its value shows its start and "…", never a cut word.
TEST(ElidedLabel, ShowsWhatFitsAndMarksTheCut)
{
    const struct
    {
        const char *text;
        int width;
        bool cut;
    } cases[] = {
        {"Programmautomatik", 60, true},
        {"Nicht definiert", 50, true},
        {"f/5.6", 60, false},
        {"Center-weighted average", 120, true},
    };
    for (const auto &c : cases) {
        ElidedLabel label;
        label.setText(QString::fromUtf8(c.text));
        label.resize(c.width, 20);
        const QString shown = label.shownText();
        // The cut affects what is shown; text() still gives the whole value.
        EXPECT_EQ(label.text(), QString::fromUtf8(c.text));
        EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), c.width) << c.text;
        if (c.cut) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << c.text;
            // chopped(1) takes off the "…", and what remains must be the beginning of the value.
            // "Programm…", for example, would pass for "Programmautomatik".
            EXPECT_TRUE(QString::fromUtf8(c.text).startsWith(shown.chopped(1))) << c.text;
        } else {
            EXPECT_EQ(shown, QString::fromUtf8(c.text));
        }
    }
}
