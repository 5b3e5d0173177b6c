// Outside text in the controls is shown as written, never as markup.
#include <QLabel>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "controls/CaptionTextBox.h"
#include "controls/PlainText.h"

TEST(PlainText, ToolTipsShowTheirTextLiterally)
{
    const QString cases[] = {
        QStringLiteral("Beispielbild am Meer"),
        QStringLiteral("<h1>x</h1><img src=\"/dev/zero\">"),
        QStringLiteral("<b>fett</b> & <i>schräg</i>"),
        QStringLiteral("Zeile 1\nZeile 2 <br> &amp;"),
        QStringLiteral("a < b > c"),
    };
    for (const QString &text : cases) {
        const QString tip = PlainText::toolTip(text);
        QString shown = tip;
        // A tool tip is drawn as HTML when Qt::mightBeRichText accepts it, so such a tip is
        // rendered here first and the text a user would see is compared. A tip that is not taken
        // for HTML is compared as it stands.
        if (Qt::mightBeRichText(tip)) {
            QTextDocument doc;
            doc.setHtml(tip);
            shown = doc.toPlainText();
            EXPECT_FALSE(tip.contains(QLatin1String("<img"))) << tip.toStdString();
        }
        EXPECT_EQ(shown, text);
    }
    // A text without markup stays exactly as it is.
    EXPECT_EQ(PlainText::toolTip(QStringLiteral("C:\\Programme\\paint.exe")), QStringLiteral("C:\\Programme\\paint.exe"));
}

TEST(PlainText, ACaptionIsPlainText)
{
    CaptionTextBox box(QStringLiteral("<h1>x</h1>"));
    // findChild also searches nested children and returns null when there is no label, so the null
    // check must come before the caption is used.
    const QLabel *caption = box.findChild<QLabel *>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->textFormat(), Qt::PlainText);
}
