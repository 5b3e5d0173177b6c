#pragma once
#include <QList>
#include <QString>

// Raderuzado's settings keys (app "Raderuzado", section "Options") with their defaults,
// in one place. Every value is text.
namespace SettingsTable {

inline const QString Title = QStringLiteral("Raderuzado");

enum class Kind {
    Text,    // taken as it stands
    Number,  // decimal text in the user's locale, read with "," or "."
    Flag,    // compared with one word as a whole; any other text is the other state
};

// Defaults that depend on where the program runs.
enum class DefaultFrom {
    Value,          // `defaultValue` as it stands
    ProgramFolder,  // the program folder, ending in "/"
    DataFolder,     // the value of EinstellungSpeicherPfad
    LocaleNumber,   // `defaultValue` ("1.33") written in the user's locale
};

struct Key
{
    QString name;  // a numbered key: the prefix, the number follows directly
    QString defaultValue;
    Kind kind = Kind::Text;
    // Flags: the stored text is compared with `word`; `wordMeansOn` tells which state it
    // is. `onText` and `offText` are what the program writes.
    QString word;
    bool wordMeansOn = false;
    QString onText;
    QString offText;
    DefaultFrom from = DefaultFrom::Value;
    int firstNumber = -1;  // numbered keys: the range of numbers, else -1
    int lastNumber = -1;
};

const QList<Key> &keys();
// The row of a key, numbered keys included ("Header12", "Bildbearbeitung 3"); nullptr for
// a key the program does not use.
const Key *find(const QString &name);

// Numbered keys.
QString numbered(const QString &prefix, int n);          // "Header" + 12 -> "Header12"
QString bildbearbeitungKey(int n);                       // "Bildbearbeitung 3"

}  // namespace SettingsTable
