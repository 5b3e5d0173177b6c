#pragma once
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QTime>
#include <QtCore/qnamespace.h>

#include "platform/ProcessRunner.h"

class SettingsStore;
class Shell;

// Small shared procedures of every program: picture size, day periods and summer time,
// computer name, waiting for a started program, GUID text, path parts, shortcuts, the
// associated program, help pages, the key language and the text scrambler.
namespace modDesktop3 {

// --- picture size (modDesktop3_picture.cpp)

// Width and height of a loaded picture in pixels. A null picture leaves both as they were.
void PictureSizePixels(const QImage &Picture, float &Width, float &Height);
// The pixel size a picture file's header gives, without decoding the picture; invalid
// when the header cannot be read.
QSize PictureSizeFromFile(const QString &FileName);

// --- day periods (modDesktop3_sun.cpp)
// Boundaries of "Morgen", "Tag", "Abend" and "Nacht" at a place (degrees, east and north
// positive) on a day, in the standard time of the zone 15 degrees east (no summer time).
// Where the sun does not rise or set (polar day or night) the nearest defined boundary is
// given; a boundary that would fall outside the day is held at 00:00:00 or 23:59:59.

QTime MorningTime(double Longitude, double Latitude, const QDate &Day);
QTime SunriseTime(double Longitude, double Latitude, const QDate &Day);
QTime SunsetTime(double Longitude, double Latitude, const QDate &Day);
QTime NightTime(double Longitude, double Latitude, const QDate &Day);
// One hour later when Value lies strictly between the last Sundays of March and October,
// each at 01:00 of Value's clock; otherwise Value unchanged. Value is read as a clock
// reading in whatever zone it carries; Qt::UTC suits the times above, which are no local
// instants (a local time may not exist in the night the clocks go forward).
QDateTime SummerTimeAdjust(const QDateTime &Value);

// --- system and processes (modDesktop3_system.cpp)

// This computer's host name.
QString ComputerName();

// How long WaitForProcess waits by default before it gives up (the program keeps running).
inline constexpr int WaitForProcessTimeoutMs = 5 * 60 * 1000;
// Waits until process TaskId has ended, letting window events run. Gives up after
// timeoutMs (TimedOut) and refuses to run inside another such wait (Busy).
ProcessResult WaitForProcess(qint64 TaskId, ProcessRunner &runner, int timeoutMs = WaitForProcessTimeoutMs);

// A new random GUID: "{XXXXXXXX_XXXX_XXXX_XXXX_XXXXXXXXXXXX}", upper-case hex digits.
QString NewGuidText();

// --- paths on "/" (modDesktop3_system.cpp)

// The part after the last "/"; the whole text when it has none.
QString FileNameFromPath(const QString &Path);
// The part up to and including the last "/"; empty when there is none.
QString FolderFromPath(const QString &Path);
// The name of the last folder of a folder path ("/a/Sommer/" -> "Sommer"); the root "/"
// and the empty text give the empty text.
QString LastFolderName(const QString &Path);

// --- shell (modDesktop3_shell.cpp)

// Writes a .desktop launcher at LinkFile. Arguments is one text, split like a command line;
// HotKey has no place in a launcher and is not used.
bool CreateShortcut(const QString &Target, const QString &LinkFile, const QString &Arguments,
                    const QString &Description, const QString &WorkingDirectory, const QString &HotKey,
                    Shell &shell);
// Full path of the program that opens FileName; empty when there is none or the file is
// itself that program.
QString GetAssociatedProgram(const QString &FileName, Shell &shell);
// The help page of a program for a topic: <program folder>/help/<program in lower case>/
// <Topic>.html when that page exists, else the start page index.html; empty when the
// program has no help pages.
QString HelpPagePath(const QString &Program, const QString &Topic);
// Opens that page in the browser. Program empty: this application's name. False when
// there is no page or it could not be opened.
bool ShowHelp(const QString &Topic, Shell &shell, const QString &Program = QString());

// --- key language (modDesktop3_keys.cpp)

// Windows virtual-key codes the key language produces.
enum VirtualKey {
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
    VK_PAUSE = 19, VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
    VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
    VK_SNAPSHOT = 44, VK_INSERT = 45, VK_DELETE = 46, VK_HELP = 47, VK_LWIN = 91, VK_APPS = 93,
    VK_F1 = 112, VK_F16 = 127, VK_NUMLOCK = 144, VK_SCROLL = 145,
};

struct KeyStroke {
    int code = 0;  // virtual-key code
    bool down = true;
    friend bool operator==(const KeyStroke &, const KeyStroke &) = default;
};

// The key presses a SendKeysEx text stands for: single characters, "+" Shift, "%" Alt,
// "^" Ctrl (held for the next key), and key names in braces ("{F4}", any case).
// An unknown name or a "{" without its "}" sends nothing; modifiers still held at the end
// of the text are released.
QList<KeyStroke> SendKeysParse(const QString &Keys);
// The Qt key of a virtual-key code; Qt::Key_unknown for codes without one.
Qt::Key QtKeyForVirtualKey(int code);

// --- text scrambler (modDesktop3_scramble.cpp)

// Settings key of the scrambler key, and its default (11 printable characters).
inline const QString ScrambleKeySetting = QStringLiteral("ScrambleKey");
inline const QString DefaultScrambleKey = QStringLiteral("Wz4%Tq8&Hn2");
// The key from the settings; the default when the setting is missing or empty.
QString ScrambleKey(const SettingsStore &settings);
// Encode: three decimal digits per Windows-1252 byte of Text, each XOR a key character
// taken from the key's end backwards. Decode reverses it.
QString ScrambleText(const QString &Text, const QString &Key, bool Encode);

}  // namespace modDesktop3
