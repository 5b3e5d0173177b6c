#pragma once
#include <QToolBar>
#include <array>

class CommandButton;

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
    // The Copy button's drop-down items, item 1 first.
    static const QStringList &copyItems();

    std::array<CommandButton *, ButtonCount> cmdButton{};

Q_SIGNALS:
    void buttonClick(int index);
    void buttonMouseEnter(int index);
    void dropDownClick(int index, int item, const QString &caption);
};
