#include <gtest/gtest.h>

#include "common/core/modDesktop3.h"

using namespace modDesktop3;

namespace {

// "16+ 115+ 115- 16-" style: + key down, - key up.
QString describe(const QList<KeyStroke> &strokes)
{
    QStringList parts;
    for (const KeyStroke &s : strokes)
        parts.append(QString::number(s.code) + (s.down ? u'+' : u'-'));
    return parts.join(u' ');
}

}  // namespace

TEST(SendKeysParse, KeyLanguage)
{
    const struct {
        const char *keys;
        const char *strokes;
    } cases[] = {
        {"", ""},
        {"{F4}", "115+ 115-"},
        {"{f4}", "115+ 115-"},
        {"{F10}", "121+ 121-"},  // not F1 followed by 0
        {"{F16}", "127+ 127-"},
        {"%{F4}", "18+ 115+ 115- 18-"},
        {"+a", "16+ 65+ 65- 16-"},
        {"Ab1", "16+ 65+ 65- 16- 66+ 66- 49+ 49-"},
        {"{BACKSPACE}x", "8+ 8- 88+ 88-"},
        {"{bs}{BKSP}{Enter}{TAB}{ESC}", "8+ 8- 8+ 8- 13+ 13- 9+ 9- 27+ 27-"},
        {"{INS}{DEL}{PGUP}{pgdn}{HOME}{END}", "45+ 45- 46+ 46- 33+ 33- 34+ 34- 36+ 36- 35+ 35-"},
        {"{LEFT}{UP}{RIGHT}{DOWN}{WIN}{APPS}", "37+ 37- 38+ 38- 39+ 39- 40+ 40- 91+ 91- 93+ 93-"},
        {"{NUMLOCK}{SCROLLLOCK}{CAPSLOCK}{BREAK}{PRINT}{HELP}",
         "144+ 144- 145+ 145- 20+ 20- 19+ 19- 44+ 44- 47+ 47-"},
        // Modifiers act on the next key only.
        {"^c%{TAB}x", "17+ 67+ 67- 17- 18+ 9+ 9- 18- 88+ 88-"},
        {"^%{DEL}", "17+ 18+ 46+ 46- 18- 17-"},
        // Characters that equal their upper case and are no digit get Shift, blank included.
        {" ", "16+ 32+ 32- 16-"},
        // Punctuation goes as the key of its code: a full stop is the Delete key.
        {".", "16+ 46+ 46- 16-"},
        // An unknown name sends nothing; the modifier waits for the next key.
        {"+{NOSUCH}a", "16+ 65+ 65- 16-"},
        {"{}a", "65+ 65-"},
        // No closing brace: the rest is no key.
        {"a{F4", "65+ 65-"},
        {"{", ""},
        // A modifier at the very end is released again.
        {"a%", "65+ 65- 18+ 18-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describe(SendKeysParse(QString::fromUtf8(c.keys))), QString::fromLatin1(c.strokes)) << c.keys;
}

TEST(SendKeysParse, QtKeys)
{
    const std::pair<int, Qt::Key> cases[] = {
        {8, Qt::Key_Backspace}, {9, Qt::Key_Tab}, {13, Qt::Key_Return}, {16, Qt::Key_Shift},
        {17, Qt::Key_Control}, {18, Qt::Key_Alt}, {19, Qt::Key_Pause}, {20, Qt::Key_CapsLock},
        {27, Qt::Key_Escape}, {32, Qt::Key_Space}, {33, Qt::Key_PageUp}, {34, Qt::Key_PageDown},
        {35, Qt::Key_End}, {36, Qt::Key_Home}, {37, Qt::Key_Left}, {38, Qt::Key_Up},
        {39, Qt::Key_Right}, {40, Qt::Key_Down}, {44, Qt::Key_Print}, {45, Qt::Key_Insert},
        {46, Qt::Key_Delete}, {47, Qt::Key_Help}, {48, Qt::Key_0}, {57, Qt::Key_9}, {65, Qt::Key_A},
        {90, Qt::Key_Z}, {91, Qt::Key_Meta}, {93, Qt::Key_Menu}, {112, Qt::Key_F1}, {121, Qt::Key_F10},
        {127, Qt::Key_F16}, {144, Qt::Key_NumLock}, {145, Qt::Key_ScrollLock}, {0, Qt::Key_unknown},
        {196, Qt::Key_unknown},
    };
    for (const auto &[code, key] : cases)
        EXPECT_EQ(QtKeyForVirtualKey(code), key) << code;
}
