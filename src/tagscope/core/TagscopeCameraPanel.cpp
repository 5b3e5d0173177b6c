/*
 * Turns the tag list's rows into the texts of the camera panel. A fixed table maps exact German
 * and English tag names to a kind, a label and the text put around the value. Kamera goes through
 * the rows twice, first to note what the standard groups supply, then to take the values. Parts of
 * the maker and focal lines wait in local variables until all rows are read, since each line joins
 * several rows. makerWord and makerAddress work on a finished maker line, and nothing is kept
 * between calls.
 */
#include "tagscope/core/TagscopeCameraPanel.h"

#include <QDir>
#include <QSet>

#include "common/core/ExifToolText.h"

namespace TagscopeCameraPanel {

namespace {

// Plain values go straight to their label; the other kinds need a step of their own in Kamera.
enum class Kind { Maker, Model, Lens, Focal, Focal35, Crop, Plain };

struct KeyRule {
    const char16_t *tag;
    Kind kind;
    // Used as an index for Plain rules only, which must therefore stay within 0 to LabelCount - 1.
    // The -1 of the Focal35 rules is never used as one.
    int label;
    // Prefix and suffix are applied to Plain rules only and read as Latin-1.
    const char *prefix;
    const char *suffix;
    // Of two rows for one label, the higher rank wins whatever their order: the lens's own
    // f-number over the aperture value (an APEX figure, often rounded).
    int rank = 0;
};

// German and English tags as ExifTool writes them with -lang de / en.
constexpr KeyRule rules[] = {
    {u"Gerätehersteller", Kind::Maker, MakerLabel, "", ""},
    {u"Make", Kind::Maker, MakerLabel, "", ""},
    {u"Kameramodell", Kind::Model, MakerLabel, "", ""},
    {u"Camera Model Name", Kind::Model, MakerLabel, "", ""},
    {u"Objektiv-ID", Kind::Lens, LensLabel, "", ""},
    {u"Lens ID", Kind::Lens, LensLabel, "", ""},
    {u"Brennweite", Kind::Focal, 2, "", ""},
    {u"Focal Length", Kind::Focal, 2, "", ""},
    {u"Formatfaktor zu 35 mm", Kind::Crop, 2, "", ""},
    {u"Scale Factor To 35 mm", Kind::Crop, 2, "", ""},
    {u"Scale Factor To 35 mm Equivalent", Kind::Crop, 2, "", ""},
    {u"Brennweite in 35 mm-Kleinbildformat", Kind::Focal35, -1, "", ""},
    {u"Focal Length In 35mm Format", Kind::Focal35, -1, "", ""},
    {u"Belichtungszeit", Kind::Plain, 1, "", " sec"},
    {u"Belichtungsdauer", Kind::Plain, 1, "", " sec"},
    {u"Shutter Speed Value", Kind::Plain, 1, "", " sec"},
    {u"Shutter Speed", Kind::Plain, 1, "", " sec"},
    {u"Blende", Kind::Plain, 0, "f/", ""},
    {u"F-Wert", Kind::Plain, 0, "f/", "", 1},
    {u"Aperture Value", Kind::Plain, 0, "f/", ""},
    {u"F Number", Kind::Plain, 0, "f/", "", 1},
    {u"ISO-Empfindlichkeit", Kind::Plain, 3, "", ""},
    {u"ISO", Kind::Plain, 3, "", ""},
    {u"Belichtungskorrektur", Kind::Plain, 7, "", " EV"},
    {u"Exposure Compensation", Kind::Plain, 7, "", " EV"},
    {u"Belichtungsmessmethode", Kind::Plain, 6, "", ""},
    {u"Metering Mode", Kind::Plain, 6, "", ""},
    {u"Belichtungsprogramm", Kind::Plain, 8, "", ""},
    {u"Exposure Program", Kind::Plain, 8, "", ""},
    {u"Belichtungsmodus", Kind::Plain, 9, "", ""},
    {u"Exposure Mode", Kind::Plain, 9, "", ""},
    {u"Weißabgleich", Kind::Plain, 10, "", ""},
    {u"White Balance", Kind::Plain, 10, "", ""},
    {u"Hyperfokale Entfernung", Kind::Plain, 11, "", ""},
    {u"Hyperfocal Distance", Kind::Plain, 11, "", ""},
};

// The match is exact, including case, so callers trim the tag first. The pointer refers to the
// static table and stays valid; null means that the panel does not use the tag.
const KeyRule *ruleFor(const QString &key)
{
    for (const KeyRule &r : rules) {
        if (key == QStringView(r.tag))
            return &r;
    }
    return nullptr;
}

// Group header texts that could reach the maker line through a header row's tag.
QString withoutDcHeader(QString line)
{
    return line.remove(QStringLiteral(" ---- XMP-dc ----"));
}

QString pictureFile(const QString &programFolder, const QString &name)
{
    // Only the name is stripped, not the folder. Without slashes it stays a single file name:
    // "18-55mm f/3.5" looks for "18-55mm f3.5.jpg".
    return QDir(programFolder).filePath(DATEIZEICHEN(name) + QStringLiteral(".jpg"));
}

}  // namespace

const std::array<int, 10> &iconLabels()
{
    // Labels 4 and 5, the lens and maker lines, have no icon, so positions and labels part after
    // the fourth entry: icon 4 stands beside label 6.
    static constexpr std::array<int, 10> labels = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11};
    return labels;
}

QString iconTooltip(int label)
{
    // The cases are label numbers, not icon positions.
    switch (label) {
    case 0: return QStringLiteral(" Aperture ");
    case 1: return QStringLiteral(" Shutter speed ");
    case 2: return QStringLiteral(" Focal length x crop factor = 35 mm format ");
    case 3: return QStringLiteral(" ISO ");
    case 6: return QStringLiteral(" Measuring mode ");
    case 7: return QStringLiteral(" Exposure compensation ");
    case 8: return QStringLiteral(" Exposure program ");
    case 9: return QStringLiteral(" Exposure mode ");
    case 10: return QStringLiteral(" White balance ");
    case 11: return QStringLiteral(" Hyperfocal distance ");
    default: return QString();
    }
}

QString DATEIZEICHEN(const QString &Dateiname)
{
    QString s = Dateiname;
    s.removeIf([](QChar c) {
        return c == u'\\' || c == u'/' || c == u'|' || c == u':' || c == u'*' || c == u'?' || c == u'"'
               || c == u'<' || c == u'>';
    });
    return s;
}

// The maker-and-model line: the model alone when it already begins with the maker's name
// ("Canon" and "Canon EOS 80D", "NIKON CORPORATION" and "NIKON D750"), else the maker, a
// blank and the model.
QString makerAndModel(const QString &maker, const QString &model)
{
    // Only the maker's first word is compared, without regard to case, and it must be a whole word
    // of the model. "NIKON CORPORATION" gives "NIKON", and "NIKON D750" has a blank at index 5, so
    // the model stands alone; "NIKONX" would get the maker in front.
    const QString m = ExifToolText::trimBlanks(maker);
    const QString name = m.left(m.indexOf(u' '));  // the whole text when it has no blank
    if (!name.isEmpty() && model.startsWith(name, Qt::CaseInsensitive)
        && (model.size() == name.size() || model[name.size()] == u' '))
        return model;
    // The trim drops the joining blank when maker or model is empty.
    return ExifToolText::trimBlanks(QString(m + u' ' + model));
}

Fill Kamera(const QList<TagRow> &rowsInViewOrder, const QString &programFolder)
{
    Fill fill;
    QString maker;
    QString model;
    bool modelSeen = false;
    QString focal;
    bool focalTaken = false;
    QString crop;
    bool cropSeen = false;
    QString focal35;
    std::array<int, LabelCount> rankWritten;
    // -1 lies below every rank, so the first row for a label is always taken.
    rankWritten.fill(-1);

    // A value that a standard group has is never taken from maker notes or other groups.
    const auto slot = [](const KeyRule &rule) { return rule.kind == Kind::Plain ? rule.label : 100 + int(rule.kind); };
    // Plain rules share a slot by label, so an aperture value from a standard group also blocks an
    // f-number from maker notes. The other kinds get 100 and up: maker and model share label 5,
    // focal length and factor share label 2, and neither may block the other.
    QSet<int> filledByStandard;
    // A pass of its own, because the list may be sorted so that a maker note row comes before the
    // standard row that overrides it.
    for (const TagRow &row : rowsInViewOrder) {
        const KeyRule *rule = ruleFor(ExifToolText::trimBlanks(row.tag));
        if (rule && ExifToolText::isStandardGroup(row.group))
            filledByStandard.insert(slot(*rule));
    }

    for (const TagRow &row : rowsInViewOrder) {
        const KeyRule *rule = ruleFor(ExifToolText::trimBlanks(row.tag));
        if (!rule)
            continue;
        if (!ExifToolText::isStandardGroup(row.group) && filledByStandard.contains(slot(*rule)))
            continue;
        const QString value = ExifToolText::trimBlanks(row.value);
        switch (rule->kind) {
        case Kind::Maker:
            maker = value;
            break;
        case Kind::Model:
            model = value;
            model.remove(QStringLiteral("---- XMP-xmp ----"));
            model = ExifToolText::trimBlanks(model);
            modelSeen = true;
            break;
        case Kind::Lens:
            fill.labels[LensLabel] = value;
            fill.lensPicture = pictureFile(programFolder, value);
            break;
        case Kind::Focal:
            // The first focal length row wins, whereas a later maker, model, lens, factor or 35 mm
            // row replaces the earlier one.
            if (!focalTaken) {
                focal = value;
                focalTaken = true;
            }
            break;
        case Kind::Focal35:
            focal35 = value;
            break;
        case Kind::Crop:
            crop = value;
            cropSeen = true;
            break;
        case Kind::Plain:
            // With equal rank the later row wins. If "F Number" 5.6 has written rank 1, an
            // "Aperture Value" of 5.7 with rank 0 is dropped; in the other order 5.6 replaces 5.7.
            if (rule->rank >= rankWritten[size_t(rule->label)]) {
                fill.labels[size_t(rule->label)] =
                    QString::fromLatin1(rule->prefix) + value + QString::fromLatin1(rule->suffix);
                rankWritten[size_t(rule->label)] = rule->rank;
            }
            break;
        }
    }
    // Maker, model and the crop line are put together once every row is read: IFD0 may
    // name the model before the maker, and the 35 mm length may follow the factor.
    if (modelSeen) {
        // Without a model row this line stays empty, even if a maker was found.
        fill.labels[MakerLabel] = withoutDcHeader(makerAndModel(maker, model));
        fill.cameraPicture =
            pictureFile(programFolder, withoutDcHeader(ExifToolText::trimBlanks(QString(maker + u' ' + model))));
    }
    // "50.0 mm", factor "1.5" and "75 mm" give "50.0 mm x 1.5 = 75 mm KB". Without a factor the 35
    // mm length is left out as well.
    QString &focalLine = fill.labels[2];
    focalLine = focal;
    if (cropSeen) {
        focalLine += QStringLiteral(" x ") + crop;
        if (!focal35.isEmpty())
            focalLine += QStringLiteral(" = ") + focal35 + QStringLiteral(" KB");
    }
    return fill;
}

QString makerWord(const QString &makerLine)
{
    const qsizetype blank = makerLine.indexOf(u' ');
    // A line without a blank is a single word with no model after it, and gives no maker word.
    if (blank < 0)
        return QString();
    QString word = ExifToolText::trimBlanks(QStringView(makerLine).left(blank));
    if (word == QStringLiteral("Fuji"))
        word = QStringLiteral("Fujifilm");
    return word;
}

QString makerAddress(const QString &makerLine)
{
    const QString word = makerWord(makerLine);
    if (word.isEmpty())
        return QString();
    // Tests ASCII ranges rather than Unicode letters, so an umlaut, a dot or a slash gives no
    // address and the word stays one part of the host name.
    for (QChar c : word) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
        if (!ok)
            return QString();
    }
    return QStringLiteral("https://www.") + word.toLower() + QStringLiteral(".com");
}

}  // namespace TagscopeCameraPanel
