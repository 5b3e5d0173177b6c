#pragma once
#include <QFrame>
#include <QStringList>
#include <functional>
#include <memory>

class QCompleter;
class QLabel;
class QLineEdit;
class QStringListModel;
class QToolButton;

// Where a CaptionTextBox's phrases are kept (a phrase list file, say).
class PhraseSource
{
public:
    virtual ~PhraseSource() = default;
    // The phrases; false with a message when they could not be read.
    virtual bool read(QStringList *phrases, QString *error) = 0;
    // Adds text unless it is empty or already a phrase; added tells whether it was new.
    // False with a message when it could not be written.
    virtual bool add(const QString &text, bool *added, QString *error) = 0;
};

// A one-line text box with a caption in front of the text, an optional button of its own
// and an optional phrase list (completions and a drop-down; new entries can be added to
// the list's file when the value is taken).
class CaptionTextBox : public QFrame
{
    Q_OBJECT
public:
    explicit CaptionTextBox(QWidget *parent = nullptr);
    explicit CaptionTextBox(const QString &caption, QWidget *parent = nullptr);
    ~CaptionTextBox() override;

    QString caption() const;
    void setCaption(const QString &caption);
    void setCaptionWidth(int pixels);

    QString text() const;
    // Shows the start of the text, whatever its length.
    void setText(const QString &text);
    // The value part is at least as wide as `sample` (the widest value the box is meant
    // for) in the box's font, whatever font it gets later.
    void setValueSample(const QString &sample);
    void setAlignment(Qt::Alignment alignment);
    bool isLocked() const;
    void setLocked(bool locked);
    void setInputMask(const QString &mask);
    void setAutoSelectClick(bool on) { m_autoSelect = on; }
    void setButtonVisible(bool on);
    void setButtonPicture(const QIcon &picture);

    // The key filter sees each typed character as its Windows-1252 code and returns 0 to
    // drop it, or the code to type instead (the same code keeps it).
    void setKeyFilter(std::function<int(int code)> filter);

    // autoAdd: a new non-empty text is added to the source when the box is left or the form
    // calls commitPhrase().
    void setPhraseSource(std::unique_ptr<PhraseSource> source, bool autoAdd = false);
    QStringList phrases() const;
    void showPhrases();  // the drop-down with every phrase
    bool commitPhrase();  // false when the source could not be written

    QLineEdit *lineEdit() const;

Q_SIGNALS:
    void captionClick();
    void buttonClick();
    void gotFocus();
    void lostFocus();
    void keyUp(int key);
    void changed();  // the text changed, by the user or by the program
    void phraseListError(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void build();
    void loadPhrases();
    void measureValue();

    QLabel *m_caption = nullptr;
    QLineEdit *m_edit = nullptr;
    QToolButton *m_button = nullptr;
    QCompleter *m_completer = nullptr;
    QStringListModel *m_phrases = nullptr;
    QAction *m_dropDown = nullptr;
    std::unique_ptr<PhraseSource> m_phraseSource;
    QString m_valueSample;
    bool m_autoAdd = false;
    bool m_autoSelect = false;
    std::function<int(int)> m_keyFilter;
};
