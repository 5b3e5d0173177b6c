#pragma once
#include <QIcon>
#include <QToolBar>
#include <array>

class CommandButton;
class QAction;

// The tool bar `cmdButton(0..21)`: one row of buttons with a picture above the caption, in
// their designed order along the window's top edge. Buttons that do not fit the window
// stay reachable through the bar's extension arrow.
class ToolButtonRow : public QToolBar
{
    Q_OBJECT
public:
    explicit ToolButtonRow(QWidget *parent = nullptr);

    static constexpr int ButtonCount = 22;
    // The seven image-editor slots' buttons, slot 1 first.
    static constexpr std::array<int, 7> SlotButtons = {8, 14, 17, 18, 19, 20, 10};
    static constexpr int CopyButton = 12;
    // The Copy button's drop-down items, item 1 first.
    static const QStringList &copyItems();

    // The slot (1 to 7) a button stands for; 0 for the other buttons.
    static int slotOfButton(int index);
    // The buttons in the order they stand.
    static const std::array<int, ButtonCount> &order();

    // The button pictures, drawn here: the desktop's icon theme has no pictures for most
    // of these commands, and a mix of themed and drawn ones looks patched.
    static QIcon picture(int index);
    // The small copy symbol of the drop-down items and the copy buttons.
    static QIcon copySymbol();

    // Each button carries its menu entry (found among `entries` by name) as its default
    // action: the entry holds the button's caption (iconText), tooltip and picture, and
    // the button is enabled with it, so that a command is described in one place. The
    // click still only emits buttonClick; the window runs the entry after its own steps.
    void carry(const QList<QAction *> &entries);

    std::array<CommandButton *, ButtonCount> cmdButton{};

Q_SIGNALS:
    void buttonClick(int index);
    void buttonMouseEnter(int index);
    void dropDownClick(int index, int item, const QString &caption);
};
