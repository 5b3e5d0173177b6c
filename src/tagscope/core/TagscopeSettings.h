#pragma once
#include <QString>
#include <optional>

class SettingsStore;

// Tagscope's settings (program title "Tagscope", section "Options") with their defaults,
// in one table.
namespace TagscopeSettings {

inline const QString Title = QStringLiteral("Tagscope");

struct Key {
    const char *name;
    const char *defaultValue;
    QString key() const { return QString::fromLatin1(name); }
};

inline constexpr Key ProgrammName{"ProgrammName", ""};
inline constexpr Key ErscheinungsJahr{"ErscheinungsJahr", ""};
inline constexpr Key TagscopeSprache{"TagscopeSprache", "en"};
inline constexpr Key ExiftoolCheck{"ExiftoolCheck", "0"};
inline constexpr Key TXTcheck{"TXTcheck", "0"};
inline constexpr Key ExiftoolSort{"ExiftoolSort", "0"};
inline constexpr Key OptExif{"optExif", "2"};
inline constexpr Key ExiftoolHeader1{"ExiftoolHeader1", "2000"};
inline constexpr Key ExiftoolHeader2{"ExiftoolHeader2", "2000"};
inline constexpr Key ExiftoolTop{"ExiftoolTop", "100"};
inline constexpr Key ExiftoolLeft{"ExiftoolLeft", "100"};
inline constexpr Key ExiftoolHeight{"ExiftoolHeight", "12360"};
inline constexpr Key ExiftoolWidth{"ExiftoolWidth", "10920"};
inline constexpr Key ProgSchriftName{"ProgSchriftName", "Segoe UI"};
inline constexpr Key ProgSchriftSize{"ProgSchriftSize", "12"};
// The maker's pages: empty until set; an empty address opens nothing.
inline constexpr Key Update{"Update", ""};
inline constexpr Key Website{"Website", ""};
inline constexpr Key Spenden{"Spenden", ""};
inline constexpr Key Nutzungslizenz{"Nutzungslizenz", ""};
inline constexpr Key Problemreport{"Problemreport", ""};
inline constexpr Key UpdateExiftool{"UpdateExiftool", "https://exiftool.org/"};

inline constexpr const char *ProgrammNameValue = "T a g s c o p e";
inline constexpr const char *ErscheinungsJahrValue = "2023";

QString value(const SettingsStore &store, const Key &key);
void setValue(SettingsStore &store, const Key &key, const QString &value);

// A number as the settings hold it, read leniently ("," or "." as decimal sign, blanks
// around it); nothing when it is not a number.
std::optional<double> toNumber(const QString &text);
// A whole number as a check box or a button index takes it (rounded); nothing when not a number.
std::optional<int> toWholeNumber(const QString &text);
std::optional<double> number(const SettingsStore &store, const Key &key);
// Decimal text of a whole number (twips) as the settings store it.
QString numberText(int value);

}  // namespace TagscopeSettings
