// The message box and the input box show outside text (names, paths, infos) as written.
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/ui/frmInputKesp.h"
#include "common/ui/frmMsgKesp.h"

namespace {

// Mixes a Windows line break with tags, so both line handling and markup detection are put to the
// test.
const QString Hostile = QStringLiteral("Bild nicht gefunden!\r\n<h1>x</h1><img src=\"/dev/zero\">.jpg");

}  // namespace

TEST(PlainTextBoxes, TheMessageTextIsNoMarkup)
{
    frmMsgKesp box;
    box.setUp(Hostile, 0, 0, QStringLiteral("<b>Titel</b>"), 0, {}, {});
    const QTextDocument *doc = box.txtMsgText->document();
    // replace() changes the string in place, hence the copy. The document keeps line breaks as a
    // plain \n.
    EXPECT_EQ(doc->toPlainText(), QString(Hostile).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // toHtml() escapes literal text, so "<img" could appear only if the tag had been taken as a
    // picture.
    EXPECT_FALSE(doc->toHtml().contains(QLatin1String("<img")));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("<b>Titel</b>"));
}

TEST(PlainTextBoxes, TheInputPromptIsPlainText)
{
    frmInputKesp box;
    box.setUp(Hostile, QStringLiteral("Ort"), QStringLiteral("<i>Bahnhof</i>"), {}, {});
    EXPECT_EQ(box.lblText->textFormat(), Qt::PlainText);
    EXPECT_EQ(box.txtInputText->text(), QStringLiteral("<i>Bahnhof</i>"));
}
