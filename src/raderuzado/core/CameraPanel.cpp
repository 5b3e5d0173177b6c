/*
 * Turns a list entry into the camera panel's texts and picture paths, and lays ExifTool's values
 * over such texts. ExifKamera builds the first set from a PictureEntry alone.
 * ExiftoolDatenabgleich changes the texts it is handed, so the new picture's texts must be in
 * ExifTargets before it runs: the camera and focal length rows write only into an empty label. A
 * table of rules maps row labels to targets; one pass finds the targets the standard groups fill,
 * a second pass writes.
 */
#include "raderuzado/core/CameraPanel.h"

#include <QFileInfo>
#include <QSet>

#include "platform/PlainFileName.h"
#include "raderuzado/core/ExifSummary.h"

namespace CameraPanel {

namespace {

// A value with its unit exactly once: a stored value may already carry it.
QString withUnit(const QString &value, const QString &unit)
{
    // "35" becomes "35 mm", and "35 mm" stays as it is. The unit is passed with its leading blank,
    // so "35mm" would not count as carrying it.
    return value.endsWith(unit) ? value : value + unit;
}

QString pictureIn(const QString &programFolder, const QString &name, const QString &fallback)
{
    // The name is built from picture metadata, so it is checked before it is joined to the folder
    // path.
    if (!isPlainFileName(name))
        return programFolder + fallback;
    const QString candidate = programFolder + name;
    // isFile also turns down a folder. An empty name would leave only programFolder as the
    // candidate, which is no file either, so it ends at the default too.
    return QFileInfo(candidate).isFile() ? candidate : programFolder + fallback;
}

QString withoutBackslashes(QString value)
{
    return value.remove(u'\\');
}

// WhileEmpty keeps a text that the target already has, so the first row to fill it wins. With
// Always a later row overwrites an earlier one.
enum class When { Always, WhileEmpty };
enum class Target { Label, Software, Datum };
// How a row's value is rewritten for display; formed holds the matching code for each form.
enum class Form { AsIs, NoBackslash, Shortened, Mm, Seconds, FStop, DecimalComma };

struct Rule
{
    QStringList labels;
    Target target;
    // An index into lblExif. The rules for the other targets carry 0 here, which targetOf does not
    // read.
    int label;  // for Target::Label
    Form form;
    When when;
};

const QList<Rule> &rules()
{
    // Built once and kept for the whole run, so the Rule pointers that ExiftoolDatenabgleich
    // stores stay valid. Each label text stands in one rule only; a second rule with the same
    // label would not be reached, because the search stops at the first match.
    static const QList<Rule> r = {
        {{QStringLiteral("Gerätehersteller"), QStringLiteral("Make")}, Target::Label, Kamera, Form::NoBackslash,
         When::WhileEmpty},
        {{QStringLiteral("Kameramodell"), QStringLiteral("Camera Model Name")}, Target::Label, Kamera,
         Form::NoBackslash, When::WhileEmpty},
        {{QStringLiteral("Objektiv-ID"), QStringLiteral("Objektiv-Typ"), QStringLiteral("Lens ID")}, Target::Label,
         Objektiv, Form::NoBackslash, When::Always},
        {{QStringLiteral("Belichtungsprogramm"), QStringLiteral("Exposure Program")}, Target::Label, BelichtProg,
         Form::Shortened, When::Always},
        {{QStringLiteral("Brennweite"), QStringLiteral("Focal Length")}, Target::Label, Brennweite, Form::Mm,
         When::WhileEmpty},
        {{QStringLiteral("Belichtungszeit"), QStringLiteral("Belichtungsdauer"), QStringLiteral("Shutter Speed Value"),
          QStringLiteral("Shutter Speed")},
         Target::Label, Verschlusszeit, Form::Seconds, When::Always},
        {{QStringLiteral("Blende"), QStringLiteral("F-Wert"), QStringLiteral("Aperture Value"), QStringLiteral("F Number")},
         Target::Label, Blende, Form::FStop, When::Always},
        {{QStringLiteral("ISO-Empfindlichkeit"), QStringLiteral("ISO")}, Target::Label, ISO, Form::Shortened,
         When::Always},
        {{QStringLiteral("Software")}, Target::Software, 0, Form::AsIs, When::Always},
        {{QStringLiteral("Hyperfokale Entfernung"), QStringLiteral("Hyperfocal Distance")}, Target::Label, Hyperfokal,
         Form::DecimalComma, When::Always},
        {{QStringLiteral("Weißabgleich"), QStringLiteral("White Balance")}, Target::Label, Weissabgleich,
         Form::Shortened, When::Always},
        {{QStringLiteral("Erstellungsdatum/-uhrzeit"), QStringLiteral("Date/Time Original")}, Target::Datum, 0,
         Form::AsIs, When::Always},
    };
    return r;
}

QString formed(const QString &value, Form form)
{
    switch (form) {
    case Form::AsIs:
        return value;
    case Form::NoBackslash:
        return withoutBackslashes(value);
    case Form::Shortened:
        return shortened(value);
    case Form::Mm:
        return withUnit(value, QStringLiteral(" mm"));
    case Form::Seconds:
        // Unlike the millimetres, the unit is appended without looking whether the value already
        // ends in it.
        return value + QStringLiteral(" s");
    case Form::FStop:
        return QStringLiteral("f/") + value;
    case Form::DecimalComma: {
        QString v = value;
        // "4.23 m" becomes "4,23 m". The replacement works on a copy because value is const.
        return v.replace(u'.', u',');
    }
    }
    return value;
}

// The returned address does double duty: it is where the value is written, and it identifies the
// target in the set of filled ones. Two rules for the same label therefore yield the same pointer.
// It is valid only as long as the targets object lives and stays in place.
QString *targetOf(const Rule &rule, ExifTargets &targets)
{
    switch (rule.target) {
    case Target::Label:
        return &targets.lblExif[size_t(rule.label)];
    case Target::Software:
        return &targets.software;
    case Target::Datum:
        return &targets.fotoErstellDatum;
    }
    return &targets.software;
}

}  // namespace

QString cameraPictureName(const QString &make, const QString &model)
{
    // Without a model the make alone would give a name such as "sony .jpg"; the empty name leads
    // pictureIn to the default instead.
    if (model.isEmpty())
        return QString();
    return make.toLower() + u' ' + model.toLower() + QStringLiteral(".jpg");
}

QString lensPictureName(const QString &lens)
{
    return lens.toLower() + QStringLiteral(".jpg");
}

QString cameraText(const QString &make, const QString &model)
{
    QString rest = model;
    // The make is cut out of the model only with the same upper and lower case, so "Sony" stays in
    // the model when the make reads "SONY".
    if (!make.isEmpty())
        rest.remove(make, Qt::CaseSensitive);
    return make + u' ' + rest;
}

Texts ExifKamera(const PictureEntry &e, const QString &programFolder)
{
    // The labels start without a value, and those not assigned below stay so. That differs from an
    // empty string, which tells the window to clear the label.
    Texts t;
    t.lblExif[Blende] = QStringLiteral("f/") + e.Blende;
    t.lblExif[Verschlusszeit] = e.Verschlusszeit;
    t.lblExif[Brennweite] = withUnit(e.Brennweite, QStringLiteral(" mm"));
    t.lblExif[ISO] = e.ISO;
    t.lblExif[Objektiv] = e.Objektiv;
    QString ev = e.EV;
    // Removing the unit first and then appending it leaves it there once: "0,3 EV" and "0,3" both
    // give "0,3 EV".
    t.lblExif[EV] = ev.remove(QStringLiteral(" EV")) + QStringLiteral(" EV");
    t.lblExif[BelichtMod] = e.BelichtMod;
    t.lensPicture = pictureIn(programFolder, lensPictureName(e.Objektiv), LensDefault);
    t.lblExif[Kamera] = cameraText(e.Hersteller, e.Kamera);
    t.lblExif[Focusmodus] = e.Focusmodus;
    t.lblExif[Focusfeld] = e.Focusfeld;
    t.lblExif[BelichtProg] = e.BelichtProg;
    t.lblExif[Messmodus] = ExifSummary::messmodus(e.Messmodus);
    t.cameraPicture = pictureIn(programFolder, cameraPictureName(e.Hersteller, e.Kamera), CameraDefault);
    return t;
}

QString shortened(const QString &value)
{
    QString s = value;
    // The longer word has to go first. Replacing "Automatisch" first would turn "Automatische"
    // into "Auto.e".
    s.replace(QStringLiteral("Automatische"), QStringLiteral("Auto."));
    s.replace(QStringLiteral("Automatisch"), QStringLiteral("Auto."));
    return s;
}

void ExiftoolDatenabgleich(const QList<ExifToolText::Row> &rows, ExifTargets &targets)
{
    // Each row with its rule and value; which targets a standard group fills.
    struct Use {
        // Stays null for a row without a matching rule; the writing pass skips such rows.
        const Rule *rule = nullptr;
        QString value;
        bool standard = true;
    };
    // These labels have no source in the list entry, so a value left from the picture before would
    // otherwise stay when the new rows lack it.
    for (const Label label : ExifToolOnly)
        targets.lblExif[size_t(label)].clear();
    targets.fotoErstellDatum.clear();
    // Holds one group per row under the same index, as the loop below reads it with the row's
    // index.
    const QStringList groups = ExifToolText::groupsOf(rows);
    QList<Use> uses(rows.size());
    // Needs the complete first pass. A standard row may come after a maker note row for the same
    // target, and while writing it would be too late to know that.
    QSet<const QString *> filledByStandard;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString label = ExifToolText::trimBlanks(rows[i].label);
        if (label.isEmpty())
            continue;
        for (const Rule &r : rules()) {
            if (r.labels.contains(label)) {
                uses[i].rule = &r;
                break;
            }
        }
        if (!uses[i].rule)
            continue;
        uses[i].value = ExifToolText::trimBlanks(rows[i].value);
        uses[i].standard = ExifToolText::isStandardGroup(groups[i]);
        // An empty standard value does not claim its target, so a maker note can still supply one.
        if (uses[i].standard && !uses[i].value.isEmpty())
            filledByStandard.insert(targetOf(*uses[i].rule, targets));
    }
    for (const Use &use : uses) {
        if (!use.rule || use.value.isEmpty())
            continue;
        QString *target = targetOf(*use.rule, targets);
        // Without this a later maker note row under an Always rule would overwrite the standard
        // value.
        if (!use.standard && filledByStandard.contains(target))
            continue;
        // Looks at the target as it is now, including what earlier rows of this loop wrote. Make
        // and model share the camera label, so once one has filled it the other is skipped.
        if (use.rule->when == When::WhileEmpty && !target->isEmpty())
            continue;
        *target = formed(use.value, use.rule->form);
    }
}

int ifd0Row(const QList<ExifToolText::Row> &rows)
{
    const QString header = ExifToolText::groupHeader(u"IFD0");
    // Searching from the end makes the first hit the last such header.
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        if (rows[i].value == header)
            return int(i);
    return -1;
}

}  // namespace CameraPanel
