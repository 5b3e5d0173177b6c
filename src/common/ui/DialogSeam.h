#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// Test seam of the message box and the input box. While a DialogSeam object lives,
// MsgKesp and InputKesp open no window: they record what they were asked and answer with
// the next queued text (the empty text once the queue is empty, which is what closing
// the box gives). For tests only; the programs never make one.
class DialogSeam
{
public:
    struct Request
    {
        enum Kind { Message, Input };
        Kind kind = Message;
        QString prompt;
        QString title;
        int style = 0;          // message box
        int defaultButton = 0;  // message box
        int seconds = 0;        // message box
        QString defaultText;    // input box
        QColor back;            // after the defaults were applied
        QColor fore;
    };

    explicit DialogSeam(const QStringList &answers = {});
    ~DialogSeam();
    DialogSeam(const DialogSeam &) = delete;
    DialogSeam &operator=(const DialogSeam &) = delete;

    // Queues one more answer: an answer word for the message box, the field's text at OK
    // for the input box ("" for Exit or closing; a text of blanks for OK on an emptied
    // field, whose answer is empty).
    void answer(const QString &text);
    const QList<Request> &requests() const;
    // The queued answers nobody asked for yet.
    QStringList pending() const;

    // Used by the boxes: whether a seam is active, and the answer to one request.
    static bool armed();
    static QString take(const Request &request);
};
