#pragma once
#include <QString>
#include <optional>

// What Lensdeck's options dialog does with the values it shows and saves, apart from its
// widgets: interval units, the slider values, the remote folder and the static-name answer.
namespace OptionsRules {

// The units the interval box can be shown in.
inline const QString Seconds = QStringLiteral("Sek.");
inline const QString Minutes = QStringLiteral("Min.");
inline const QString Hours = QStringLiteral("Std.");

// The interval box's text for the stored seconds in the given unit: seconds as they are,
// minutes and hours as whole numbers with the remainder dropped. An unknown unit or a
// stored value that is no number gives "1", the box's design text.
QString intervalShown(const QString &storedSeconds, const QString &unit);

// The seconds to store for the box's text in the given unit, rounded to a whole number;
// an unknown unit gives 0.
int intervalSeconds(const QString &boxText, const QString &unit);

// The interval box takes digits and Backspace; Enter and every other character are
// swallowed.
bool intervalKeyPasses(QChar typed);

// The interval scroll bar runs round: 0 becomes 999 and 1000 becomes 1.
int wrappedInterval(int value);

// The motion slider (0-100) for the stored threshold in differing bytes: divided by 1000
// and rounded. Nothing when the value is no number or out of the slider's range.
std::optional<int> detectorSlider(const QString &storedThreshold);
int detectorThreshold(int sliderValue);

// The JPEG slider (10-100) for the stored quality; nothing when out of range or no number.
std::optional<int> jpegSlider(const QString &storedQuality);

// The remote folder as stored: with one "/" added when it does not end with one.
QString remoteFolder(const QString &typed);

// The answer to the question how many static photo names to use.
enum class StaticNamesAnswer { Cancelled, OutOfRange, Accepted };
// "" cancels; a numeric value below 1 or above 31 is out of range (text that is no
// number counts as 0); anything else is taken.
StaticNamesAnswer checkStaticNames(const QString &answer);

// How the FTP connection is protected, as the combo box's index: "1" TLS required,
// "2" plain FTP, anything else TLS when the server offers it.
int transportIndex(const QString &stored);
QString transportSetting(int index);

}  // namespace OptionsRules
