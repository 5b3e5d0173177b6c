#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The input box window: a prompt, one line of text, OK and Exit.
class frmInputKesp : public QDialog
{
    Q_OBJECT

public:
    explicit frmInputKesp(QWidget *parent = nullptr);

    // Colours, caption, prompt and default text for one call. Invalid colours take the
    // dialog defaults.
    void setUp(const QString &prompt, const QString &title, const QString &defaultText, const QColor &back,
               const QColor &fore);
    // The field's text without leading and trailing blanks; "" after Exit or closing.
    QString answer() const;

    QLabel *lblText = nullptr;
    QLineEdit *txtInputText = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExit = nullptr;

public Q_SLOTS:
    void reject() override;  // Escape is Exit

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void cmdOK_Click();
    void cmdExit_Click();
    void Form_Activate();
    void fitPrompt();
};
