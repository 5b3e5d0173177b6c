/*
 * Combines a caption, a line edit and a button in one frame, with an optional phrase list. Both
 * constructors run build() first, because the other methods use the child widgets without checking
 * them. Key, focus and caption clicks arrive through eventFilter, which turns them into signals,
 * filters typed characters and opens the list. Phrases travel from the PhraseSource through
 * loadPhrases into the model behind the completer; commitPhrase sends the text back to the source
 * and reloads when it was new.
 */
#include "controls/CaptionTextBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "platform/Cp1252.h"

CaptionTextBox::CaptionTextBox(QWidget *parent) : QFrame(parent)
{
    build();
}

CaptionTextBox::CaptionTextBox(const QString &caption, QWidget *parent) : QFrame(parent)
{
    build();
    setCaption(caption);
}

CaptionTextBox::~CaptionTextBox() = default;

void CaptionTextBox::build()
{
    // Caption and text share one white field, as one box.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 1, 1, 1);
    layout->setSpacing(2);
    m_caption = new QLabel(this);
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->hide();
    // A label has no click signal, so its mouse presses are picked up in eventFilter.
    m_caption->installEventFilter(this);
    m_edit = new QLineEdit(this);
    m_edit->setFrame(false);
    m_edit->installEventFilter(this);
    m_button = new QToolButton(this);
    m_button->setAutoRaise(true);
    // A click on the button must leave the focus in the line edit; otherwise it would trigger
    // lostFocus and, with automatic adding, store the text.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->hide();
    layout->addWidget(m_caption);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);
    connect(m_button, &QToolButton::clicked, this, &CaptionTextBox::buttonClick);
    // textChanged also fires when the program sets the text, so changed is not limited to typing.
    connect(m_edit, &QLineEdit::textChanged, this, &CaptionTextBox::changed);
}

QString CaptionTextBox::caption() const
{
    return m_caption->text();
}

void CaptionTextBox::setCaption(const QString &caption)
{
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
}

void CaptionTextBox::setCaptionWidth(int pixels)
{
    m_caption->setFixedWidth(pixels);
}

QString CaptionTextBox::text() const
{
    return m_edit->text();
}

void CaptionTextBox::setText(const QString &text)
{
    m_edit->setText(text);
    // QLineEdit leaves the cursor, and so the view, at the end: a long value would show its
    // tail ("…:09:05 16:41:19").
    m_edit->setCursorPosition(0);
}

void CaptionTextBox::setValueSample(const QString &sample)
{
    m_valueSample = sample;
    measureValue();
}

void CaptionTextBox::measureValue()
{
    // Without a sample the minimum width stays as it was; emptying the sample does not reset it.
    if (m_valueSample.isEmpty())
        return;
    // The line edit's own margins and, with a phrase list, its drop-down arrow.
    int extra = 12;
    if (m_dropDown)
        extra += style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_edit) + 8;
    // A sample 70 pixels wide gives a minimum of 82, or 106 with the drop-down arrow and 16-pixel
    // icons.
    m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(m_valueSample) + extra);
}

void CaptionTextBox::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // The sample's width depends on the font, so the minimum is reckoned again.
    if (event->type() == QEvent::FontChange)
        measureValue();
}

void CaptionTextBox::setAlignment(Qt::Alignment alignment)
{
    m_edit->setAlignment(alignment);
}

bool CaptionTextBox::isLocked() const
{
    return m_edit->isReadOnly();
}

void CaptionTextBox::setLocked(bool locked)
{
    m_edit->setReadOnly(locked);
}

void CaptionTextBox::setInputMask(const QString &mask)
{
    m_edit->setInputMask(mask);
}

void CaptionTextBox::setButtonVisible(bool on)
{
    m_button->setVisible(on);
}

void CaptionTextBox::setButtonPicture(const QIcon &picture)
{
    m_button->setIcon(picture);
}

void CaptionTextBox::setKeyFilter(std::function<int(int)> filter)
{
    m_keyFilter = std::move(filter);
}

void CaptionTextBox::setPhraseSource(std::unique_ptr<PhraseSource> source, bool autoAdd)
{
    m_phraseSource = std::move(source);
    m_autoAdd = autoAdd;
    // Model, completer and arrow are built once. A later source reuses them and merely reloads the
    // list, so no second arrow appears.
    if (!m_completer) {
        m_phrases = new QStringListModel(this);
        m_completer = new QCompleter(m_phrases, this);
        m_completer->setCaseSensitivity(Qt::CaseInsensitive);
        m_completer->setFilterMode(Qt::MatchContains);
        m_completer->setCompletionMode(QCompleter::PopupCompletion);
        m_edit->setCompleter(m_completer);
        m_dropDown = m_edit->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        connect(m_dropDown, &QAction::triggered, this, &CaptionTextBox::showPhrases);
        // The arrow takes up room in the field, so a sample set earlier must be measured again.
        measureValue();
    }
    loadPhrases();
}

void CaptionTextBox::loadPhrases()
{
    if (!m_phrases)
        return;
    QStringList phrases;
    QString error;
    // A missing source counts as a failed read: the list is emptied and phraseListError is emitted
    // with an empty text.
    const bool ok = m_phraseSource && m_phraseSource->read(&phrases, &error);
    m_phrases->setStringList(phrases);
    if (!ok)
        Q_EMIT phraseListError(error);
}

QStringList CaptionTextBox::phrases() const
{
    return m_phrases ? m_phrases->stringList() : QStringList();
}

void CaptionTextBox::showPhrases()
{
    if (!m_completer || m_edit->isReadOnly())
        return;
    // An empty prefix matches every phrase, so the whole list drops down whatever the field
    // contains.
    m_completer->setCompletionPrefix(QString());
    m_completer->complete();
}

// Returns false just when the source fails to add. Having no source, or a phrase that was not
// added, still counts as success.
bool CaptionTextBox::commitPhrase()
{
    if (!m_phraseSource)
        return true;
    bool added = false;
    QString error;
    if (!m_phraseSource->add(m_edit->text(), &added, &error)) {
        Q_EMIT phraseListError(error);
        return false;
    }
    if (added)
        loadPhrases();
    return true;
}

QLineEdit *CaptionTextBox::lineEdit() const
{
    return m_edit;
}

bool CaptionTextBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_caption) {
        if (event->type() == QEvent::MouseButtonPress)
            Q_EMIT captionClick();
        return false;
    }
    if (watched != m_edit)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        // Down opens the list only from an empty field; once the popup is visible the key is left
        // to it.
        if (k->key() == Qt::Key_Down && m_completer && !m_completer->popup()->isVisible() && m_edit->text().isEmpty()) {
            showPhrases();
            return true;
        }
        // Keys without a single printable character, such as arrows, Backspace or Ctrl shortcuts,
        // bypass the filter, so editing keeps working.
        if (!m_keyFilter || k->text().size() != 1 || !k->text()[0].isPrint())
            return false;
        const int code = Cp1252::fromUnicode(k->text()[0].unicode());
        if (code < 0)
            return false;
        // The filter gets the character's code and returns the one to use. The same code lets the
        // key through; another from 1 to 255 is typed instead, so 44 turned into 46 makes a comma
        // a full stop; 0 or anything outside that range swallows the key.
        const int result = m_keyFilter(code);
        if (result == code)
            return false;
        // insert() would change a read-only field as well, hence the explicit check.
        if (result > 0 && result < 256 && !m_edit->isReadOnly())
            m_edit->insert(QString(QChar(Cp1252::toUnicode(static_cast<unsigned char>(result)))));
        return true;
    }
    case QEvent::KeyRelease: {
        auto *k = static_cast<QKeyEvent *>(event);
        // A held key produces a release for each repeat; only the real one at the end is reported.
        if (!k->isAutoRepeat())
            Q_EMIT keyUp(k->key());
        return false;
    }
    case QEvent::FocusIn:
        if (m_autoSelect && static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, m_edit, &QLineEdit::selectAll);  // after the click has placed the cursor
        // A popup such as the phrase list or the context menu borrows the focus and gives it back;
        // that is not reported as entering the field.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            Q_EMIT gotFocus();
        return false;
    case QEvent::FocusOut:
        // The counterpart of the check above: opening a popup is not leaving, and without this a
        // half-typed text could be stored as a phrase.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            return false;
        // Runs before lostFocus so that its handlers already see the updated list. A failure is
        // reported by phraseListError and does not hold the focus back.
        if (m_autoAdd)
            commitPhrase();
        Q_EMIT lostFocus();
        return false;
    default:
        return false;
    }
}
