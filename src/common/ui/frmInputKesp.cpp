/*
 * Asks for one line of text in a fixed-size window. A call begins with setUp, which fills in
 * colours, prompt and default text and fits the window to the prompt; after the dialog has ended,
 * answer() gives the result. The text field itself carries that result: OK leaves it as typed,
 * while Exit, Escape and closing clear it, so a cancelled box and an empty input look alike to
 * answer().
 */
#include "common/ui/frmInputKesp.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/SoundPlayer.h"

using modFormUtils::twipsRect;

frmInputKesp::frmInputKesp(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmInputKesp"));
    setFont(dialogFont());

    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText->setTextFormat(Qt::PlainText);
    QPalette labelPal = lblText->palette();
    labelPal.setColor(QPalette::WindowText, DialogColors::Text);  // the label keeps its own colour
    lblText->setPalette(labelPal);
    lblText->setGeometry(twipsRect(150, 150, 3840, 915, this));

    txtInputText = new QLineEdit(this);
    txtInputText->setObjectName(QStringLiteral("txtInputText"));
    txtInputText->setGeometry(twipsRect(150, 1275, 5115, 390, this));

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    cmdOK->setGeometry(twipsRect(4200, 150, 1065, 390, this));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmInputKesp::cmdOK_Click);

    cmdExit = new QPushButton(QStringLiteral("E&xit "), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Enter goes to OK even while this button has the focus.
    cmdExit->setAutoDefault(false);
    cmdExit->setGeometry(twipsRect(4200, 675, 1065, 390, this));
    connect(cmdExit, &QPushButton::clicked, this, &frmInputKesp::cmdExit_Click);

    setFixedSize(twipsRect(0, 0, 5460, 1800, this).size());
    setTabOrder(txtInputText, cmdOK);
    setTabOrder(cmdOK, cmdExit);
}

void frmInputKesp::setUp(const QString &prompt, const QString &title, const QString &defaultText,
                         const QColor &back, const QColor &fore)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back.isValid() ? back : DialogColors::Back);
    pal.setColor(QPalette::WindowText, fore.isValid() ? fore : DialogColors::Text);
    setPalette(pal);
    setWindowTitle(title);
    lblText->setText(prompt);
    // Needs the new prompt in the label, as its wrapped height decides the window's size.
    fitPrompt();
    txtInputText->setText(defaultText);
    txtInputText->selectAll();
    txtInputText->setFocus();
}

// The designed label holds four lines of the dialog font; a longer prompt, or a wider
// font, moves the text box and the window's bottom down instead of cutting the prompt.
void frmInputKesp::fitPrompt()
{
    // Measured from the design each time, not from the present geometry, so extra height from an
    // earlier call does not add up. With a label 61 pixels high, a prompt needing 80 moves the
    // rest down by 19; one needing 45 moves nothing.
    const QRect designed = twipsRect(150, 150, 3840, 915, this);
    const int needed = lblText->heightForWidth(designed.width());
    const int extra = std::max(0, needed - designed.height());
    lblText->setGeometry(designed.adjusted(0, 0, 0, extra));
    txtInputText->setGeometry(twipsRect(150, 1275, 5115, 390, this).translated(0, extra));
    setFixedSize(twipsRect(0, 0, 5460, 1800, this).size() + QSize(0, extra));
}

QString frmInputKesp::answer() const
{
    return txtInputText->text().trimmed();
}

void frmInputKesp::cmdOK_Click()
{
    accept();
}

void frmInputKesp::cmdExit_Click()
{
    // The base class by name: this class's own reject() leads back here and would recurse without
    // end. The field is cleared before exec() returns, so its caller finds no text.
    QDialog::reject();
    txtInputText->clear();
}

void frmInputKesp::reject()
{
    cmdExit_Click();
}

void frmInputKesp::closeEvent(QCloseEvent *event)
{
    // Closing is never an answer.
    txtInputText->clear();
    QDialog::closeEvent(event);
}

void frmInputKesp::Form_Activate()
{
    SoundPlayer::play(QStringLiteral("Fragezeichen.wav"));
}

void frmInputKesp::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The event also comes when the window loses activation, which must stay silent; each return
    // to the window sounds again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}
