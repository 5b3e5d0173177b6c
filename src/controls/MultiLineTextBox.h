#pragma once
#include <QPlainTextEdit>

// A text field of several lines, read-only by default (the message box's text), that
// reports how many lines its text takes at a given width.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);

    // CR LF, CR and LF all break a line.
    void setText(const QString &text);
    QString text() const { return toPlainText(); }

    // Lines of the text wrapped at the given field width in pixels (the field's own width
    // when -1), with this widget's font.
    int lineCount(int width = -1) const;
};
