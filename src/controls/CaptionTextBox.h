#pragma once
#include <QFrame>
#include <functional>

class QCompleter;
class QLabel;
class QLineEdit;
class QStringListModel;
class QToolButton;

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

    // autoAdd: a new non-empty text is added to the file when the box is left or the form
    // calls commitPhrase().
    void setPhraseListFile(const QString &path, bool autoAdd = false);
    QString phraseListFile() const { return m_phraseFile; }
    QStringList phrases() const;
    void showPhrases();  // the drop-down with every phrase
    bool commitPhrase();  // false when the file could not be written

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
    QString m_phraseFile;
    QString m_valueSample;
    bool m_autoAdd = false;
    bool m_autoSelect = false;
    std::function<int(int)> m_keyFilter;
};
