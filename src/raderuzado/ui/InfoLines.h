#pragma once
#include <QWidget>
#include <array>

class CommandButton;
class PanelBar;
class QLabel;

// The three lines above the preview, each with its copy button at the left edge: the
// shown picture's info text `staInfo`, its file name `staExif4` and its web link `lblWeb`
// (blue, with the hand pointer).
class InfoLines : public QWidget
{
    Q_OBJECT
public:
    explicit InfoLines(QWidget *parent = nullptr);

    PanelBar *staInfo = nullptr;
    PanelBar *staExif4 = nullptr;
    QLabel *lblWeb = nullptr;
    std::array<CommandButton *, 3> cmdCopy{};

Q_SIGNALS:
    void copyClick(int index);
    void webMouseUp(Qt::MouseButton button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
