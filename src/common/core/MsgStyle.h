#pragma once

// What a message box shows, in the numbers that settings, logs and tests know: the style's
// tens digit chooses the buttons, its units digit the icon and sound; the default button
// names the button that Enter presses. MsgButtons::YesNo | MsgIcon::Question is style 22.
enum class MsgButtons : int {
    Ok = 0,
    OkExit = 10,
    YesNo = 20,
    YesNoExit = 30,
    RetryExit = 40,
    IgnoreRetryExit = 50,
    OkQuit = 60,
};

enum class MsgIcon : int {
    None = 0,
    Information = 1,
    Question = 2,
    Exclamation = 3,
    Stop = 4,
};

// Shown only when the style has that button.
enum class MsgDefault : int {
    Ok = 0,
    Yes = 1,
    No = 2,
    Exit = 3,
    Ignore = 4,
    Retry = 5,
    Quit = 6,
    None = 7,
};

struct MsgStyle
{
    int number = 0;

    constexpr MsgStyle() = default;
    // A box with the OK button alone.
    constexpr MsgStyle(MsgIcon icon) : number(int(icon)) {}  // NOLINT(google-explicit-constructor)
    constexpr MsgStyle(MsgButtons buttons, MsgIcon icon) : number(int(buttons) + int(icon)) {}
    // A style number as stored or passed on.
    static constexpr MsgStyle fromNumber(int n)
    {
        MsgStyle s;
        s.number = n;
        return s;
    }
    friend constexpr bool operator==(MsgStyle, MsgStyle) = default;
    // Against a stored or logged style number.
    friend constexpr bool operator==(MsgStyle style, int n) { return style.number == n; }
};

// Against a stored or logged button number.
constexpr bool operator==(MsgDefault button, int n)
{
    return int(button) == n;
}

constexpr MsgStyle operator|(MsgButtons buttons, MsgIcon icon)
{
    return MsgStyle(buttons, icon);
}
