/*
 * Holds the table of settings keys with their defaults and finds a key by its stored name. Small
 * builder functions each fill a Key and can be nested, so one line of the table combines kind,
 * default and number range. The table is built once, and keys() hands out that same list each
 * time. find() searches it for whole names first and for a prefix with a number second. The
 * pointers it returns lead into that list, so callers need not free them.
 */
#include "collection/SettingsTable.h"

namespace SettingsTable {

namespace {

// The base of the other builders: kind, source and number range keep the defaults of Key. Names
// such as "SättigungAlle" hold letters outside ASCII, hence fromUtf8.
Key text(const char *name, const char *def)
{
    Key k;
    k.name = QString::fromUtf8(name);
    k.defaultValue = QString::fromUtf8(def);
    return k;
}

// The default stays text and may be empty, as for "maxBildbreite".
Key number(const char *name, const char *def)
{
    Key k = text(name, def);
    k.kind = Kind::Number;
    return k;
}

// A flag read by comparing with `word`; `onText`/`offText` are the words written.
Key flag(const char *name, const char *def, const char *word, bool wordMeansOn, const char *onText, const char *offText)
{
    // The choice of word decides what unknown text means. "Gitterlinien" compares with "aus"
    // meaning off, so other text counts as on; "BildZufaellig" compares with "True" meaning on, so
    // other text counts as off.
    Key k = text(name, def);
    k.kind = Kind::Flag;
    k.word = QString::fromUtf8(word);
    k.wordMeansOn = wordMeansOn;
    k.onText = QString::fromUtf8(onText);
    k.offText = QString::fromUtf8(offText);
    return k;
}

// With a source other than Value, defaultValue is not the final default: the folder keys leave it
// empty.
Key from(Key k, DefaultFrom source)
{
    k.from = source;
    return k;
}

// Both ends belong to the range. A first number of 0 or more is also what makes find() treat the
// name as a prefix, so "Extensions" can start at 0.
Key range(Key k, int first, int last)
{
    k.firstNumber = first;
    k.lastNumber = last;
    return k;
}

// The blank at the end of "Bildbearbeitung " is part of the prefix; without it "Bildbearbeitung 3"
// would not be found.
QList<Key> makeTable()
{
    return {
        // The main window (read at start).
        number("WindowState", "0"),
        number("FormLeft", "10"),
        number("FormTop", "10"),
        number("FormWidth", "23145"),
        number("FormHeight", "9840"),
        number("ScrollLeft", "7380"),
        number("ScrollHeight", "5535"),
        flag("Gitterlinien", "aus", "aus", false, "ein", "aus"),
        flag("RegisterMonatParameter", "False", "False", false, "True", "False"),
        flag("MinimierenVorWallpaper", "False", "False", false, "True", "False"),
        flag("BildZufaellig", "False", "True", true, "True", "False"),  // also Dawnshift's
        text("ProgSchriftName", "Segoe UI"),
        number("ProgSchriftSize", "10"),
        range(text("Bildbearbeitung ", "leer"), 1, 7),  // "leer": an empty slot
        number("BildChangeNr", "1"),                    // also Dawnshift's
        flag("VerlaufSuche", "1", "0", false, "1", "0"),

        // The start and the other lists.
        from(text("EinstellungSpeicherPfad", ""), DefaultFrom::ProgramFolder),
        from(text("PfadBildOrdner", ""), DefaultFrom::DataFolder),  // also Dawnshift's
        text("ProgrammName", ""),
        text("ErscheinungsJahr", ""),
        flag("FirstStart", "False", "False", false, "True", "False"),
        text("ColOrder", ""),
        from(text("Ordnerliste", ""), DefaultFrom::DataFolder),
        range(number("Header", "2000"), 1, 31),
        range(number("HeaderSuchliste", "2000"), 1, 31),
        number("HeaderVerlaufliste", "8000"),
        range(number("HeaderOrdnerliste", "2000"), 1, 2),
        range(number("HeaderMonatliste", "2000"), 1, 5),
        range(number("lvwExiftoolHeader", "2000"), 1, 2),
        from(number("Bildverhaeltnis", "1.33"), DefaultFrom::LocaleNumber),
        range(flag("Extensions", "0", "1", true, "1", "0"), 0, 7),

        // The commands and dialogs of the other parts of the program.
        number("Intervall", "0"),  // also Dawnshift's
        text("SpeichernUnter", ""),
        number("maxBildbreite", ""),  // also Dawnshift's
        number("maxBildhohe", ""),    // also Dawnshift's
        number("maxBildbreitProportional", "0"),
        number("maxBildhochProportional", "0"),
        number("JPEGwidth", "1920"),
        number("JPEGheigth", "1080"),
        number("JPEGkompression", "100"),
        number("EinstellungSpeicherOrt", "0"),
        text("EinstellungSpeicherPfadUser", ""),
        number("Show Tips at Startup", "1"),
        // The print preview's adjustments, whole numbers from -100 to 100.
        number("HellAlle", "10"),
        number("KontrastAlle", "-5"),
        number("SättigungAlle", "-3"),
        number("FarbtempAlle", "0"),
        number("DynamikAlle", "2"),
        number("SchärfenAlle", "0"),
        number("ParameterFormLeft", "10"),
        number("ParameterFormTop", "10"),
        number("TabulatorNr", "1"),
        number("lvwExiftoolHeaderParameter", "5000"),
        number("lvwGeoDatenHeader", "2000"),
        number("lvwBhfHeader", "2000"),
        number("lvwKBSHeader", "2000"),
        number("lvwIBNRHeader", "2000"),
        // Home location: the middle of Germany, written with a point; also Dawnshift's.
        text("Laengengrad", "10.4477"),
        text("Breitengrad", "51.1634"),
        text("StandardFotograf", ""),

        // The maker's web pages: no address is built in; a command without one says so.
        text("Update", ""),
        text("FAQ", ""),
        text("Website", ""),
        text("Nutzungslizenz", ""),
        text("Problembericht", ""),
        text("Spende", ""),
    };
}

}  // namespace

// Built on the first call rather than at program start, so it does not depend on the order in
// which static objects are set up.
const QList<Key> &keys()
{
    static const QList<Key> table = makeTable();
    return table;
}

// A bare prefix such as "Header" gives nullptr: the first pass skips numbered rows, and the second
// needs at least one digit.
const Key *find(const QString &name)
{
    for (const Key &k : keys())
        if (k.firstNumber < 0 && k.name == name)
            return &k;
    // A numbered key: the prefix followed by digits only.
    qsizetype digits = name.size();
    // isDigit() also accepts digits of other scripts; the limit 0x80 keeps to 0 to 9. For
    // "Header12" the loop stops at 6, the length of "Header".
    while (digits > 0 && name[digits - 1].isDigit() && name[digits - 1].unicode() < 0x80)
        --digits;
    if (digits == name.size())
        return nullptr;
    const QStringView prefix = QStringView(name).left(digits);
    bool ok = false;
    const int n = QStringView(name).mid(digits).toInt(&ok);
    // Fails when the digits make a number too large for an int.
    if (!ok)
        return nullptr;
    // The whole prefix must match, so "Header" and "HeaderSuchliste" do not mix. "Header12" is
    // found, while "Header32" lies outside 1 to 31.
    for (const Key &k : keys())
        if (k.firstNumber >= 0 && k.name == prefix && n >= k.firstNumber && n <= k.lastNumber)
            return &k;
    return nullptr;
}

// Adds no blank or leading zero and does not check the range; find() does that.
QString numbered(const QString &prefix, int n)
{
    return prefix + QString::number(n);
}

QString bildbearbeitungKey(int n)
{
    return numbered(QStringLiteral("Bildbearbeitung "), n);
}

}  // namespace SettingsTable
