// The window-level procedures of modDesktop3: SendKeysEx's delivery and UnloadAllForms.
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "common/ui/modDesktop3Ui.h"

using namespace modDesktop3;

namespace {

// Handling one event can post others, such as a focus change after an activation, so the queue is
// worked through several times.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The window is shown and made active before the events are processed, because focusWidget()
// reports `focus` only once its window is the active one.
void activate(QWidget *window, QWidget *focus)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    focus->setFocus();
    settle();
}

// Writes down the key events it receives, in order, as one string each: the key's name, + for
// press or - for release, the modifiers held as S, C, A, and the typed text in quotes. Shift with
// "a" thus gives A+S"A" for the press. The handlers do not call the base class, which would ignore
// the event.
class KeyRecorder : public QWidget
{
public:
    KeyRecorder() { setFocusPolicy(Qt::StrongFocus); }
    QStringList events;

protected:
    void keyPressEvent(QKeyEvent *e) override { record(u'+', e); }
    void keyReleaseEvent(QKeyEvent *e) override { record(u'-', e); }

private:
    void record(QChar kind, QKeyEvent *e)
    {
        QString mods;
        if (e->modifiers() & Qt::ShiftModifier)
            mods += u'S';
        if (e->modifiers() & Qt::ControlModifier)
            mods += u'C';
        if (e->modifiers() & Qt::AltModifier)
            mods += u'A';
        events.append(QKeySequence(e->key()).toString() + kind + mods + (e->text().isEmpty() ? QString() : u'"' + e->text() + u'"'));
    }
};

}  // namespace

TEST(SendKeysEx, TypesIntoTheFocusWidgetAfterTheCallerReturns)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit;
    auto *second = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    activate(&window, first);
    ASSERT_EQ(QApplication::focusWidget(), first);

    SendKeysEx(QStringLiteral("Ab1"));
    EXPECT_EQ(first->text(), QString());  // typed keys arrive from the event loop
    settle();
    EXPECT_EQ(first->text(), QStringLiteral("Ab1"));

    // Backspace takes the "1" off "Ab1", and "x" then follows "Ab".
    SendKeysEx(QStringLiteral("{BACKSPACE}x"));
    settle();
    EXPECT_EQ(first->text(), QStringLiteral("Abx"));

    // Each key goes to the widget that has the focus when it arrives.
    SendKeysEx(QStringLiteral("{TAB}z"));
    settle();
    // Tab has moved the focus by the time "z" arrives, so the first box keeps its text. Keys bound
    // to one target at the call would have put "z" here.
    EXPECT_EQ(first->text(), QStringLiteral("Abx"));
    EXPECT_EQ(second->text(), QStringLiteral("z"));
}

TEST(SendKeysEx, KeyEventsWithTheirModifiers)
{
    KeyRecorder recorder;
    activate(&recorder, &recorder);
    ASSERT_EQ(QApplication::focusWidget(), &recorder);
    // A modifier wraps the key it applies to: "%{F4}" presses Alt, presses and releases F4 with
    // Alt held, then releases Alt, whose own release carries no modifier. An unknown name or an
    // unclosed brace sends nothing, not even its letters.
    const struct {
        const char *keys;
        QStringList events;
    } cases[] = {
        {"%{F4}", {"Alt+A", "F4+A", "F4-A", "Alt-"}},
        {"+a", {"Shift+S", "A+S\"A\"", "A-S\"A\"", "Shift-"}},
        {"{f10}", {"F10+", "F10-"}},
        {"^c", {"Control+C", "C+C", "C-C", "Control-"}},
        {"{ENTER}", {"Return+\"\r\"", "Return-\"\r\""}},
        {"{NOSUCH}{F4", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        // One recorder serves all cases, so the events of the case before must go first.
        recorder.events.clear();
        SendKeysEx(QString::fromLatin1(c.keys));
        settle();
        EXPECT_EQ(recorder.events, c.events) << c.keys << " got " << recorder.events.join(u' ').toStdString();
    }
}

TEST(SendKeysEx, F4OpensTheDropDownOfAComboBox)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("Morgen"), QStringLiteral("Tag")});
    layout->addWidget(combo);
    activate(&window, combo);
    SendKeysEx(QStringLiteral("{F4}"));
    settle();
    EXPECT_TRUE(combo->view()->isVisible());
    // The list is a popup window of its own, so it is closed before the test ends.
    combo->hidePopup();
}

TEST(SendKeysEx, WithoutAnyWindowNothingHappens)
{
    // A window on screen, but not the active one: the keys have nowhere to go, now or later.
    KeyRecorder recorder;
    recorder.show();
    settle();
    QApplication::setActiveWindow(nullptr);
    settle();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    SendKeysEx(QStringLiteral("abc{ENTER}"));
    settle();
    EXPECT_EQ(recorder.events, QStringList());
    // Giving the recorder the focus afterwards shows that the keys were dropped at the call and
    // not kept in the queue for the next active window.
    activate(&recorder, &recorder);
    ASSERT_EQ(QApplication::focusWidget(), &recorder);
    settle();
    EXPECT_EQ(recorder.events, QStringList());
}

namespace {

// A window that counts its close events and can call UnloadAllForms from inside one, noting
// whether UnloadingAllForms was true at that moment.
class Form : public QWidget
{
public:
    int closes = 0;
    bool unloadFromHandler = false;
    bool sawGuard = false;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        ++closes;
        if (unloadFromHandler) {
            sawGuard = UnloadingAllForms();
            UnloadAllForms();  // what an unload handler may do: returns at once
        }
        e->accept();
    }
};

}  // namespace

TEST(UnloadAllForms, ClosesEveryWindowOnceEvenWhenAHandlerCallsItAgain)
{
    Form main, other, hidden;
    main.unloadFromHandler = true;
    main.show();
    other.show();  // `hidden` is loaded but was never shown
    // This form is on the heap because WA_DeleteOnClose deletes it after an accepted close. The
    // pointer must not be used after UnloadAllForms, so no check below touches it.
    auto *deleted = new Form;
    deleted->setAttribute(Qt::WA_DeleteOnClose);
    deleted->show();
    settle();

    UnloadAllForms();
    EXPECT_EQ(main.closes, 1);
    EXPECT_EQ(other.closes, 1);
    // A form that was never shown still gets its close event.
    EXPECT_EQ(hidden.closes, 1);
    EXPECT_TRUE(main.sawGuard);
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(other.isVisible());
    EXPECT_FALSE(UnloadingAllForms());
    settle();

    // The guard is down again: a later call works.
    other.show();
    UnloadAllForms();
    EXPECT_EQ(other.closes, 2);
}
