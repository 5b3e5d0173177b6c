/*
 * Shows a message with an icon, a choice of seven prepared buttons and an optional countdown, and
 * keeps the answer in pubMsgKesp. Icons and buttons are made once; setUp prepares a call by
 * showing those its style asks for and sizing the window to the wrapped text. A button stores its
 * word and hides the window, while closing, abandon() and the end of the countdown leave the
 * answer empty. These endings meet in hideEvent, which stops the timer and emits hidden().
 */
#include "common/ui/frmMsgKesp.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/MessageIcons.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"

using modFormUtils::twipsRect;

namespace {

// Design values in twips.
constexpr int FieldLeft = 975, FieldTop = 150;
constexpr int IconLeft = 225, IconTop = 300, IconSize = 525;
constexpr int FrameHeight = 690;
constexpr int ButtonTop = 150, ButtonHeight = 390;
struct ButtonPlace
{
    int left, width;
};
// One index from 0 to 6 stands for the same button here, in ButtonIcons, in cmdButton and in the
// captions and answer words of modMsgKesp, so their orders must change together. Buttons 0 and 2
// share a place, as do 3 and 6: shown together, they would lie on top of each other.
constexpr ButtonPlace ButtonPlaces[7] = {{3150, 1290}, {1725, 1290}, {3150, 1290}, {4575, 1290},
                                         {1275, 1515}, {2925, 1515}, {4575, 1290}};
// The design's outer sizes less the window border and caption: we size the client area.
constexpr int BorderTwips = 90, CaptionAndBorderTwips = 435;

constexpr QStyle::StandardPixmap ButtonIcons[7] = {
    QStyle::SP_DialogOkButton,  QStyle::SP_DialogYesButton, QStyle::SP_DialogNoButton,
    QStyle::SP_DialogCancelButton, QStyle::SP_DialogIgnoreButton, QStyle::SP_BrowserReload,
    QStyle::SP_DialogCloseButton};

}  // namespace

frmMsgKesp::frmMsgKesp(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmMsgKesp"));
    setFont(dialogFont());

    txtMsgText = new QTextEdit(this);
    txtMsgText->setObjectName(QStringLiteral("txtMsgText"));
    txtMsgText->setReadOnly(true);
    txtMsgText->setFrameShape(QFrame::NoFrame);
    txtMsgText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtMsgText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtMsgText->setLineWrapMode(QTextEdit::WidgetWidth);
    txtMsgText->setTabChangesFocus(true);
    txtMsgText->setGeometry(twipsRect(FieldLeft, FieldTop, 4965, 900, this));

    for (int i = 0; i < 4; ++i) {
        auto *icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("imgMsgIcon%1").arg(i + 1));
        icon->setGeometry(twipsRect(IconLeft, IconTop, IconSize, IconSize, this));
        // Icon numbers run from 1 to 4, the array from 0 to 3. All four lie on the same spot, and
        // setUp shows at most one.
        icon->setPixmap(MessageIcons::pixmap(i + 1, icon->width(), devicePixelRatio()));
        icon->hide();
        imgMsgIcon[i] = icon;
    }

    fraMsgButton = new QFrame(this);
    fraMsgButton->setObjectName(QStringLiteral("fraMsgButton"));
    fraMsgButton->setFrameShape(QFrame::NoFrame);
    fraMsgButton->setAutoFillBackground(true);
    QPalette framePal = fraMsgButton->palette();
    framePal.setColor(QPalette::Window, DialogColors::GradientEndLight);
    fraMsgButton->setPalette(framePal);
    fraMsgButton->setGeometry(twipsRect(0, 1905 - FrameHeight, 6090, FrameHeight, this));

    for (int i = 0; i < 7; ++i) {
        auto *button = new QPushButton(modMsgKesp::buttonCaption(i), fraMsgButton);
        button->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        button->setAutoDefault(false);
        button->setIcon(style()->standardIcon(ButtonIcons[i]));
        button->setGeometry(twipsRect(ButtonPlaces[i].left, ButtonTop, ButtonPlaces[i].width, ButtonHeight, this));
        button->setVisible(i == 0);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
        cmdButton[i] = button;
    }

    Timer.setInterval(1000);
    connect(&Timer, &QTimer::timeout, this, &frmMsgKesp::Timer_Timer);
    setFixedSize(twipsRect(0, 0, 6090, 1905, this).size());
}

void frmMsgKesp::setUp(const QString &prompt, int style, int defaultButton, const QString &title, int seconds,
                       const QColor &back, const QColor &fore)
{
    const QColor backColour = back.isValid() ? back : DialogColors::Back;
    const QColor foreColour = fore.isValid() ? fore : DialogColors::Text;

    QPalette pal = palette();
    pal.setColor(QPalette::Window, backColour);
    pal.setColor(QPalette::WindowText, foreColour);
    setPalette(pal);
    // The text field paints its own background, so it needs the colours in its own palette too.
    QPalette fieldPal = txtMsgText->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::AlternateBase})
        fieldPal.setColor(role, backColour);
    fieldPal.setColor(QPalette::Text, foreColour);
    fieldPal.setColor(QPalette::WindowText, foreColour);
    txtMsgText->setPalette(fieldPal);

    setWindowTitle(title);
    // Lets the next countdown take this call's title instead of the one kept from an earlier call.
    m_titleKept = false;

    for (QLabel *icon : imgMsgIcon)
        icon->hide();
    MsgDefaultButton = defaultButton;
    for (QPushButton *button : cmdButton)
        button->hide();

    const modMsgKesp::MsgStyleInfo info = modMsgKesp::describeStyle(style);
    if (info.icon >= 1 && info.icon <= 4)
        imgMsgIcon[info.icon - 1]->show();
    for (int index : info.buttons)
        cmdButton[index]->show();

    QString text = prompt;
    // Pairs go first: replaced singly, CR LF would become two line breaks and the window would be
    // sized for an extra empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    txtMsgText->setPlainText(text);

    const modMsgKesp::MsgBoxSize size = modMsgKesp::msgBoxSize(msgLineCount());
    const int clientWidth = size.windowWidth - BorderTwips;
    // With a field of up to 900 twips windowHeight is used as the client height; above that, 435
    // come off for caption and border, so 2500 gives 2065.
    const int clientHeight = size.fieldHeight > 900 ? size.windowHeight - CaptionAndBorderTwips : size.windowHeight;
    txtMsgText->setGeometry(twipsRect(FieldLeft, FieldTop, size.fieldWidth, size.fieldHeight, this));
    setFixedSize(twipsRect(0, 0, clientWidth, clientHeight, this).size());
    // The strip spans the whole client width so no sliver of back colour shows beside it.
    fraMsgButton->setGeometry(0, height() - fraMsgButton->height(), width(), fraMsgButton->height());

    Timer.stop();
    // Fewer than 2 seconds mean no countdown. The time runs from here, not from the moment the
    // window appears.
    MsgSecondsLeft = seconds;
    if (seconds >= 2)
        Timer.start();
    pubMsgKesp.clear();
}

// Lays out a copy, so the visible document keeps its own layout, and uses 4965 twips whatever size
// an earlier call gave the field. Lines are counted after wrapping: a paragraph of three lines and
// one of a single line make 4.
int frmMsgKesp::msgLineCount() const
{
    std::unique_ptr<QTextDocument> doc(txtMsgText->document()->clone());
    doc->setDefaultFont(txtMsgText->font());
    doc->setDocumentMargin(txtMsgText->document()->documentMargin());
    doc->setTextWidth(modFormUtils::twipsToPixelsX(4965, this));
    // Asking for the size makes the layout finish; before that, blocks may report no lines.
    doc->documentLayout()->documentSize();
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        lines += block.layout() ? block.layout()->lineCount() : 1;
    return std::max(lines, 1);
}

void frmMsgKesp::abandon()
{
    pubMsgKesp.clear();
    hide();
}

void frmMsgKesp::cmdButton_Click(int index)
{
    // Stored before hiding, since hide() leads to hidden() at once and a receiver may read the
    // answer then.
    pubMsgKesp = modMsgKesp::answerWord(index);
    hide();
}

void frmMsgKesp::Form_Activate()
{
    for (QPushButton *button : cmdButton)
        button->setDefault(false);
    // isHidden() tells whether setUp left the button hidden, even while the window itself is not
    // yet on screen. Without such a default button the text takes the focus.
    if (MsgDefaultButton >= 0 && MsgDefaultButton <= 6 && !cmdButton[MsgDefaultButton]->isHidden()) {
        cmdButton[MsgDefaultButton]->setDefault(true);
        cmdButton[MsgDefaultButton]->setFocus();
    } else {
        txtMsgText->setFocus();
    }
    if (MsgSecondsLeft >= 2 || Timer.isActive()) {
        // This runs at each activation, but the plain title is taken only once: a second time it
        // would already read "Title (5)", and the window would show "Title (5) (4)".
        if (!m_titleKept) {
            MsgTitle = windowTitle();
            m_titleKept = true;
        }
        showCountdown();
    }
}

void frmMsgKesp::showCountdown()
{
    setWindowTitle(MsgTitle + QStringLiteral(" (") + QString::number(MsgSecondsLeft) + u')');
}

// Starting from 3, the count goes to 2, 1 and 0, and the window hides at the third tick. No answer
// is stored here, so pubMsgKesp stays as setUp cleared it.
void frmMsgKesp::Timer_Timer()
{
    if (!m_titleKept) {
        MsgTitle = windowTitle();
        m_titleKept = true;
    }
    --MsgSecondsLeft;
    showCountdown();
    if (MsgSecondsLeft <= 0) {
        Timer.stop();
        hide();
    }
}

void frmMsgKesp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmMsgKesp::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmMsgKesp::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // A window system hiding it (the owner minimised) ends nothing.
    if (event->spontaneous())
        return;
    Timer.stop();
    Q_EMIT hidden();
}

void frmMsgKesp::closeEvent(QCloseEvent *event)
{
    // Closing is never an answer.
    pubMsgKesp.clear();
    QDialog::closeEvent(event);
}

void frmMsgKesp::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Keeps the strip at the bottom edge when the height changes; its width is set by setUp.
    fraMsgButton->move(0, height() - fraMsgButton->height());
}
