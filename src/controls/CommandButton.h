#pragma once
#include <QToolButton>

class QMenu;
class QShortcut;

// The suite's button: caption, tooltip, picture, click, a notification when the pointer
// enters, an optional drop-down item list (the arrow opens it, the button itself still
// clicks), and the dialog roles "default" (Enter) and "cancel" (Escape).
class CommandButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CommandButton(QWidget *parent = nullptr);
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);
    ~CommandButton() override;

    void addDropDownItem(const QString &caption, const QIcon &picture = QIcon());
    int dropDownCount() const;

    // Enter (default) or Escape (cancel) anywhere in the button's window clicks it while
    // it is visible and enabled.
    void setDefault(bool on);
    bool isDefault() const { return m_default != nullptr; }
    void setCancel(bool on);
    bool isCancel() const { return m_cancel != nullptr; }

Q_SIGNALS:
    void mouseEnter();
    void mouseDown(Qt::MouseButton button);  // before the button changes its pressed state
    void dropDownClick(int item, const QString &caption);  // item from 1

protected:
    void enterEvent(QEnterEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QMenu *m_menu = nullptr;
    QShortcut *m_default = nullptr;
    QShortcut *m_cancel = nullptr;
};
