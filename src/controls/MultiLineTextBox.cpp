/*
 * Makes the line breaks of its text uniform and counts wrapped lines by laying out each paragraph
 * separately, so the visible text stays untouched.
 */
#include "controls/MultiLineTextBox.h"

#include <QTextDocument>
#include <QTextLayout>

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void MultiLineTextBox::setText(const QString &text)
{
    QString t = text;
    // The pairs must go first, or the next replacement would turn each CR LF into two breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    setPlainText(t);
}

int MultiLineTextBox::lineCount(int width) const
{
    // The text area is the field minus its frame, scroll bar room and document margins.
    if (width < 0)
        width = this->width();
    const int margin = int(document()->documentMargin());
    // A field 200 wide with frame 1 and margin 4 leaves 190.
    const qreal textWidth = std::max(1, width - 2 * frameWidth() - 2 * margin);
    QTextOption option;
    option.setWrapMode(wordWrapMode());
    int lines = 0;
    const QStringList paragraphs = toPlainText().split(u'\n');
    for (const QString &p : paragraphs) {
        QTextLayout layout(p, font());
        layout.setTextOption(option);
        layout.beginLayout();
        int n = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(textWidth);
            ++n;
        }
        layout.endLayout();
        // A blank paragraph still takes one line, so an empty text counts as 1.
        lines += std::max(1, n);
    }
    return lines;
}
