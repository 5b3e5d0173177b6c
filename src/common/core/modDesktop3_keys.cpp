/*
 * Parses a SendKeys string into a flat list of key presses and releases, and separately maps
 * virtual-key codes to Qt keys. The parser walks the text once: modifier signs go down and wait, a
 * name in braces is looked up in a table, and other characters go through the Windows-1252 code of
 * their upper case. After each key that is sent, the waiting modifiers are released, so the
 * presses and releases in a returned list balance.
 */
#include <QHash>

#include "common/core/modDesktop3.h"
#include "platform/Cp1252.h"

namespace {

// The table is built on the first call and then kept. Lookup ignores case, so "Del" and "DEL" both
// give 46. 0 stands for an unknown name, so no entry may use it as a code.
int codeOfName(const QString &name)
{
    static const QHash<QString, int> names = [] {
        QHash<QString, int> h{
            {QStringLiteral("BACKSPACE"), 8}, {QStringLiteral("BS"), 8}, {QStringLiteral("BKSP"), 8},
            {QStringLiteral("TAB"), 9}, {QStringLiteral("ENTER"), 13}, {QStringLiteral("BREAK"), 19},
            {QStringLiteral("CAPSLOCK"), 20}, {QStringLiteral("ESC"), 27}, {QStringLiteral("PGUP"), 33},
            {QStringLiteral("PGDN"), 34}, {QStringLiteral("END"), 35}, {QStringLiteral("HOME"), 36},
            {QStringLiteral("LEFT"), 37}, {QStringLiteral("UP"), 38}, {QStringLiteral("RIGHT"), 39},
            {QStringLiteral("DOWN"), 40}, {QStringLiteral("PRINT"), 44}, {QStringLiteral("INSERT"), 45},
            {QStringLiteral("INS"), 45}, {QStringLiteral("DELETE"), 46}, {QStringLiteral("DEL"), 46},
            {QStringLiteral("HELP"), 47}, {QStringLiteral("WIN"), 91}, {QStringLiteral("APPS"), 93},
            {QStringLiteral("NUMLOCK"), 144}, {QStringLiteral("SCROLLLOCK"), 145},
        };
        // F1 becomes 112 and F16 becomes 127, the same range that QtKeyForVirtualKey handles by
        // offset.
        for (int f = 1; f <= 16; ++f)
            h.insert(QStringLiteral("F%1").arg(f), 111 + f);
        return h;
    }();
    return names.value(name.toUpper(), 0);
}

int modifierCode(QChar ch)
{
    switch (ch.unicode()) {
    case u'+': return modDesktop3::VK_SHIFT;
    case u'%': return modDesktop3::VK_MENU;
    case u'^': return modDesktop3::VK_CONTROL;
    default: return 0;
    }
}

}  // namespace

namespace modDesktop3 {

// "^c" gives control down, 67 down, 67 up, control up. A modifier applies to the next key only,
// and several may wait together.
QList<KeyStroke> SendKeysParse(const QString &Keys)
{
    QList<KeyStroke> out;
    QList<int> held;  // modifiers pressed for the next key, in pressing order
    auto press = [&](int code) {
        out.append({code, true});
        out.append({code, false});
    };
    auto releaseHeld = [&] {
        // Released in reverse order, so modifiers nest around the key: "^%{DEL}" ends with the alt
        // key up, then control up.
        for (auto it = held.crbegin(); it != held.crend(); ++it)
            out.append({*it, false});
        held.clear();
    };

    for (qsizetype i = 0; i < Keys.size(); ++i) {
        const QChar ch = Keys.at(i);
        if (const int modifier = modifierCode(ch)) {
            // A repeated sign such as "++" is pressed once, because releaseHeld sends one release
            // per entry.
            if (!held.contains(modifier)) {
                held.append(modifier);
                out.append({modifier, true});
            }
            continue;
        }
        if (ch == u'{') {
            const qsizetype close = Keys.indexOf(u'}', i + 1);
            // Leaving the loop instead of returning lets the final releaseHeld still free
            // modifiers that are down.
            if (close < 0)
                break;  // no closing brace: the rest is no key
            const int code = codeOfName(Keys.mid(i + 1, close - i - 1));
            // Puts the index on the closing brace, so the loop's increment goes on right behind
            // it. This has to happen before the test for an unknown name, or the name would be
            // read again as single characters.
            i = close;
            if (code == 0)
                continue;  // unknown name: nothing sent, modifiers wait for the next key
            press(code);
            releaseHeld();
            continue;
        }
        // Letter keys carry the code of the capital letter, so "a" and "A" both send 65 and differ
        // only in the shift around it.
        const QChar upper = ch.toUpper();
        const int code = Cp1252::fromUnicode(upper.unicode());
        if (code <= 0)
            continue;  // no key for this character
        // Digits equal their own upper case, so they must be excluded by hand to be sent without
        // shift.
        const bool isDigit = ch >= u'0' && ch <= u'9';
        const bool shifted = ch == upper && !isDigit;
        if (shifted)
            out.append({VK_SHIFT, true});
        press(code);
        if (shifted)
            out.append({VK_SHIFT, false});
        releaseHeld();
    }
    // A modifier at the very end would otherwise stay down.
    releaseHeld();
    return out;
}

Qt::Key QtKeyForVirtualKey(int code)
{
    // Digits, letters and function keys are consecutive in both numberings, so an offset is
    // enough: 66 is one past 'A' and gives Qt::Key_B. The rest has no common order and needs the
    // switch.
    if (code >= '0' && code <= '9')
        return Qt::Key(Qt::Key_0 + (code - '0'));
    if (code >= 'A' && code <= 'Z')
        return Qt::Key(Qt::Key_A + (code - 'A'));
    if (code >= VK_F1 && code <= VK_F16)
        return Qt::Key(Qt::Key_F1 + (code - VK_F1));
    switch (code) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_PAUSE: return Qt::Key_Pause;
    case VK_CAPITAL: return Qt::Key_CapsLock;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_SNAPSHOT: return Qt::Key_Print;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_HELP: return Qt::Key_Help;
    case VK_LWIN: return Qt::Key_Meta;
    case VK_APPS: return Qt::Key_Menu;
    case VK_NUMLOCK: return Qt::Key_NumLock;
    case VK_SCROLL: return Qt::Key_ScrollLock;
    default: return Qt::Key_unknown;
    }
}

}  // namespace modDesktop3
