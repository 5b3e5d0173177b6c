#pragma once
#include <QString>

// The rules of the manager's full-screen view: which tabs have one, which keys act on
// which tab and how the entry number steps through the list.
namespace FullScreen {

// Tabs whose selected entry can be shown full screen: 1 pictures, 2 search list, 5 month.
bool hasView(int tab);
// Tabs on which the keys step through the list: 1 and 2.
bool browses(int tab);

enum class Action { None, Close, Next, Previous };
// What a released key does. Escape closes on every tab; Space, Right and Down step on,
// Left and Up step back, only where the tab browses.
Action keyAction(int qtKey, int tab);

// The entry after `current` in a list of `count` entries, from the last back to 1; the
// one before, from 1 to the last. An empty list has no entry: 0.
int next(int current, int count);
int previous(int current, int count);

// The hint of "Vollbildanzeige" (F11), two lines.
QString keyHint();
inline const QString HintTitle = QStringLiteral("Vollbildanzeige");

}  // namespace FullScreen
