#pragma once
#include <QDialog>
#include <QString>
#include <QTimer>
#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The message box window. MsgKesp sets it up, shows it and reads pubMsgKesp; the window
// itself only answers its buttons, counts down and keeps its button strip at the bottom.
class frmMsgKesp : public QDialog
{
    Q_OBJECT

public:
    explicit frmMsgKesp(QWidget *parent = nullptr);

    // Colours, caption, icon, buttons, size and countdown for one call; empties the
    // answer. Invalid colours take the dialog defaults.
    void setUp(const QString &prompt, int style, int defaultButton, const QString &title, int seconds,
               const QColor &back, const QColor &fore);
    // Lines of the prompt as the field lays it out at its design width.
    int msgLineCount() const;
    // Ends the box without an answer (another call takes the box over).
    void abandon();

    QTextEdit *txtMsgText = nullptr;
    std::array<QLabel *, 4> imgMsgIcon{};  // icons 1 to 4 at [0] to [3]
    QFrame *fraMsgButton = nullptr;
    std::array<QPushButton *, 7> cmdButton{};
    QTimer Timer;

    QString pubMsgKesp;  // answer word of the pressed button, "" otherwise

Q_SIGNALS:
    void hidden();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void cmdButton_Click(int index);
    void Form_Activate();
    void Timer_Timer();
    void showCountdown();

    QString MsgTitle;
    int MsgDefaultButton = 0;
    int MsgSecondsLeft = 0;
    bool m_titleKept = false;
};
