/*
 * Turns the texts of the shared settings store into typed values and writes whole numbers back as
 * text. Each reader brings its own default, so a missing key still gives a usable value. No value
 * is kept here: every call asks the store again.
 */
#include "dawnshift/core/DawnshiftSettings.h"

#include <QRegularExpression>
#include <algorithm>

#include "collection/SettingsTable.h"
#include "common/core/NumberText.h"
#include "platform/SettingsStore.h"

namespace DawnshiftSettings {

namespace {

double coordinate(const SettingsStore &s, const QString &key)
{
    // The default comes from the shared settings table; a key without a row there falls back to an
    // empty text.
    const SettingsTable::Key *row = SettingsTable::find(key);
    const QString fallback = row ? row->defaultValue : QString();
    return NumberText::leadingNumber(s.value(key, fallback));
}

}  // namespace

int readIntervall(const SettingsStore &s)
{
    const std::optional<double> v = NumberText::parseLenient(s.value(Intervall, QStringLiteral("0")));
    return v ? NumberText::whole(*v) : 0;
}

QString readPfadBildOrdner(const SettingsStore &s, const QString &programFolder)
{
    QString folder = s.value(PfadBildOrdner, programFolder);
    // The default above serves a missing key, this test a key stored with an empty text; both end
    // at the program folder.
    if (folder.isEmpty())
        folder = programFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

int readBildChangeNr(const SettingsStore &s, const QString &defaultText)
{
    // A number below 0 or a text without one names no entry and would keep every pass from
    // choosing: such a value counts as the default, where the choice starts afresh.
    static const QRegularExpression number(QStringLiteral("^[ \\t\\r\\n]*[+-]?\\.?[0-9]"));
    const QString text = s.value(BildChangeNr, defaultText);
    const int nr = NumberText::whole(NumberText::leadingNumber(text));
    // "-3" is caught by the sign test and "abc" by the pattern, which wants a digit after optional
    // blanks, sign and point. The default passes through the same conversion and is held at 0 or
    // above, so the result is never negative.
    if (nr < 0 || !number.match(text).hasMatch())
        return std::max(0, NumberText::whole(NumberText::leadingNumber(defaultText)));
    return nr;
}

bool readBildZufaellig(const SettingsStore &s)
{
    // The comparison is exact: "true" or "1" leaves the random choice off.
    return s.value(BildZufaellig, QStringLiteral("False")) == u"True";
}

double readLaengengrad(const SettingsStore &s)
{
    return coordinate(s, Laengengrad);
}

double readBreitengrad(const SettingsStore &s)
{
    return coordinate(s, Breitengrad);
}

SizeRule::Limits readLimits(const SettingsStore &s)
{
    SizeRule::Limits l;
    l.height = s.value(maxBildhohe, QStringLiteral("0"));
    l.width = s.value(maxBildbreite, QStringLiteral("0"));
    l.heightProportional = NumberText::leadingNumber(s.value(maxBildhochProportional, QStringLiteral("0"))) == 1.0;
    l.widthProportional = NumberText::leadingNumber(s.value(maxBildbreitProportional, QStringLiteral("0"))) == 1.0;
    return l;
}

QString readBildbearbeitung(const SettingsStore &s, int n)
{
    return s.value(SettingsTable::bildbearbeitungKey(n), EmptyPaintProgram);
}

void writeNumber(SettingsStore &s, const QString &key, int value, bool flush)
{
    s.setValue(key, QString::number(value));
    if (flush)
        s.sync();
}

}  // namespace DawnshiftSettings
