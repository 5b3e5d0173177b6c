/*
 * Tests the input box in two ways: through the blocking InputKesp() call and directly on a
 * frmInputKesp filled by setUp(). For the blocking call, a whenShown() action is registered first,
 * and it then works the box from inside the event loop that InputKesp() runs. With a DialogSeam in
 * place, no such action is needed, because the answers come from its queue and the requests can be
 * read back afterwards. The direct tests look at texts, colours and layout without running the
 * dialog.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "common/ui/frmInputKesp.h"
#include "common/ui/modMsgKesp.h"
#include "DialogTestSupport.h"

using modMsgKesp::InputKesp;

namespace {

enum class Way { Ok, Enter, Exit, Escape, Close };

struct InputCase
{
    const char *defaultText;
    const char *typed;  // nullptr: leave the default text
    Way way;
    const char *expected;
};

}  // namespace

// OK and Enter return the text without outer blanks; the other three ways drop it even when a
// default was given. A text of blanks confirmed with OK also gives an empty string, so callers
// cannot tell it from a cancel.
TEST(InputKesp, ReturnsTheTrimmedTextOrNothingOnCancel)
{
    const InputCase cases[] = {
        {"Bahnhof", nullptr, Way::Ok, "Bahnhof"},
        {"", "  Wort  ", Way::Ok, "Wort"},
        {"", "  zwei Wörter ", Way::Enter, "zwei Wörter"},
        {"", "   ", Way::Ok, ""},
        {"Bahnhof", nullptr, Way::Exit, ""},
        {"Bahnhof", nullptr, Way::Escape, ""},
        {"Bahnhof", nullptr, Way::Close, ""},
    };
    for (const InputCase &c : cases) {
        SCOPED_TRACE(std::string(c.defaultText) + "/" + (c.typed ? c.typed : "-") + "/" + std::to_string(int(c.way)));
        // Must be registered before InputKesp(), which does not return until the box is closed.
        // Capturing c by reference works because the box is answered within the same loop pass.
        DialogTest::whenShown<frmInputKesp>([&c](frmInputKesp *box) {
            if (c.typed)
                box->txtInputText->setText(QString::fromUtf8(c.typed));
            switch (c.way) {
            case Way::Ok:
                box->cmdOK->click();
                break;
            case Way::Enter:
                // Goes to the widget that has the focus, so this also covers the way from the key
                // to the default button.
                DialogTest::typeKey(box, Qt::Key_Return);
                break;
            case Way::Exit:
                box->cmdExit->click();
                break;
            case Way::Escape:
                DialogTest::typeKey(box, Qt::Key_Escape);
                break;
            case Way::Close:
                box->close();
                break;
            }
        });
        EXPECT_EQ(InputKesp(nullptr, QStringLiteral("Suchtext:"), QStringLiteral("Suchen"),
                            QString::fromUtf8(c.defaultText)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(InputKesp, ShowsPromptTitleDefaultAndColours)
{
    frmInputKesp box;
    box.setUp(QStringLiteral("Bitte den Ort eingeben:"), QStringLiteral("Ort"), QStringLiteral("Bahnhof"), {}, {});
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Ort"));
    EXPECT_EQ(box.lblText->text(), QStringLiteral("Bitte den Ort eingeben:"));
    EXPECT_EQ(box.txtInputText->text(), QStringLiteral("Bahnhof"));
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(0xE3, 0xEA, 0xF4));
    EXPECT_TRUE(box.cmdOK->isDefault());
    // A second setUp() on the same box must replace the colours of the first. The invalid colours
    // passed before stood for the defaults.
    box.setUp(QString(), QString(), QString(), DialogColors::ErrorBack, QColor(Qt::black));
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
    // The label keeps its own text colour.
    EXPECT_EQ(box.lblText->palette().color(QPalette::WindowText), QColor(0x00, 0x23, 0x35));
}

TEST(InputKesp, SeamRecordsTheRequestAndTrimsTheQueuedText)
{
    // The second queued entry is a null string and plays the part of a cancel: the default "Bonn"
    // must not come back in its place.
    DialogSeam seam({QStringLiteral("  Köln "), QString()});
    EXPECT_EQ(InputKesp(nullptr, QStringLiteral("Ort:"), QStringLiteral("Suchen"), QStringLiteral("Bonn")),
              QStringLiteral("Köln"));
    EXPECT_EQ(InputKesp(nullptr, QStringLiteral("Ort:"), QStringLiteral("Suchen"), QStringLiteral("Bonn")), QString());
    // Asserted, not just expected, because the next line indexes into the list.
    ASSERT_EQ(seam.requests().size(), 2);
    const DialogSeam::Request &r = seam.requests()[0];
    EXPECT_EQ(r.kind, DialogSeam::Request::Input);
    EXPECT_EQ(r.prompt, QStringLiteral("Ort:"));
    EXPECT_EQ(r.title, QStringLiteral("Suchen"));
    EXPECT_EQ(r.defaultText, QStringLiteral("Bonn"));
    EXPECT_EQ(r.back, DialogColors::Back);
}

TEST(InputKesp, ALongPromptIsNeverCut)
{
    frmInputKesp box;
    const QString prompt = QStringLiteral("Nach Ablauf welcher Zeitspanne (Sek.) soll das Wallpaper gewechselt werden?\r\n\r\n"
                                          "(Nur der Eintrag 0 schaltet den Intervall wieder ab!)");
    box.setUp(prompt, QStringLiteral("Intervall"), QStringLiteral("0"), {}, {});
    auto *label = box.findChild<QLabel *>(QStringLiteral("lblText"));
    auto *edit = box.findChild<QLineEdit *>(QStringLiteral("txtInputText"));
    ASSERT_TRUE(label && edit);
    // heightForWidth() is the height the wrapped prompt needs at the label's present width, so a
    // smaller label would cut off text.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_GE(edit->y(), label->geometry().bottom());
    EXPECT_LE(edit->geometry().bottom(), box.height());
}
