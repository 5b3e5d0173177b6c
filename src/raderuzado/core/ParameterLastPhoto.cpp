/*
 * Merges the values kept from the last photo into the editor's boxes, shortens two exposure texts
 * and supplies two message texts. The boxes are passed by value, so the caller's own set changes
 * only when the result is assigned. The shortening works on the program and exposure mode already
 * in the boxes, not on kept values.
 */
#include "raderuzado/core/ParameterLastPhoto.h"

#include <initializer_list>
#include <utility>

namespace ParameterLastPhoto {

namespace {

// Each word in turn replaces the text when the text (as it is by then) contains it.
QString tidy(QString text, std::initializer_list<std::pair<QString, QString>> words)
{
    // The text is lowered for the test, so the words must be given in lower case. "Zeit und
    // Blende" becomes "Blende" at the first word, and "zeit" then finds nothing.
    for (const auto &[word, replacement] : words)
        if (text.toLower().contains(word))
            text = replacement;
    return text;
}

}  // namespace

ParameterRecord::Boxes apply(ParameterRecord::Boxes boxes, const ParameterRecord::LastPhoto &kept)
{
    // These are copied without a test, so an empty kept value clears the box.
    boxes.Focusfeld = kept.Focusfeld;
    boxes.Focusmodus = kept.Focusmodus;
    boxes.KBS = kept.KBS;
    boxes.Fotograf = kept.Fotograf;
    boxes.Ort = kept.Ort;
    // Each coordinate is tested on its own: a filled latitude stays while an empty longitude takes
    // the kept one.
    if (boxes.GeoBreit.isEmpty())
        boxes.GeoBreit = kept.GeoBreit;
    if (boxes.GeoLang.isEmpty())
        boxes.GeoLang = kept.GeoLang;
    boxes.Bhf = kept.Bhf;
    if (boxes.Messmodus == QStringLiteral("Andere"))
        boxes.Messmodus = kept.Messmodus;
    boxes.Programm = tidyProgram(boxes.Programm);
    boxes.BeliMod = tidyExposureMode(boxes.BeliMod);
    return boxes;
}

QString tidyProgram(const QString &text)
{
    return tidy(text, {{QStringLiteral("blende"), QStringLiteral("Blende")},
                       {QStringLiteral("manuell"), QStringLiteral("Manuell")},
                       {QStringLiteral("zeit"), QStringLiteral("Zeit")}});
}

QString tidyExposureMode(const QString &text)
{
    return tidy(text, {{QStringLiteral("auto"), QStringLiteral("Auto")},
                       {QStringLiteral("manuell"), QStringLiteral("Manuell")}});
}

QString renamedNotice(const QString &oldName, const QString &newName)
{
    return QStringLiteral("Datei erfolgreich umbenannt von:\r\n") + oldName + QStringLiteral("\r\n\r\nin Datei neu:\r\n") +
           newName;
}

QString placeHint()
{
    return QStringLiteral("Tragen Sie nur dann Text in das Textfeld 'Ort:' ein, wenn Sie die geo. Daten öfters für "
                          "andere Wallpaper als Ausgangsort verwenden wollen!\r\n\r\n"
                          "siehe Link: geo. Orte und in der Hilfe unter 'Wallpaper/Google Maps'");
}

}  // namespace ParameterLastPhoto
