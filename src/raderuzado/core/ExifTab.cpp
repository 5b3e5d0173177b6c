/*
 * Supplies what the EXIF tab and its commands need: program paths, argument lists, message texts
 * and the conversion of rows. Rows read from ExifTool's text file pass through tabRows() to gain
 * their bold flag and through textRows() on the way back. Nothing here starts a process or opens a
 * box; the functions return values for the caller to use.
 */
#include "raderuzado/core/ExifTab.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace ExifTab {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool isExecutableFile(const QString &path)
{
    // The file test is needed because a folder can carry the execute permission too.
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

}  // namespace

QString findExifTool(const QString &programFolder)
{
    // Without this test an empty folder would turn into "/" and the search would look in the root
    // directory.
    if (!programFolder.isEmpty()) {
        QString dir = programFolder;
        if (!dir.endsWith(u'/'))
            dir += u'/';
        if (isExecutableFile(dir + QStringLiteral("exiftool")))
            return dir + QStringLiteral("exiftool");
    }
    return QStandardPaths::findExecutable(QStringLiteral("exiftool"));
}

QStringList arguments(const QString &picturePath)
{
    return ExifToolText::arguments(Language, picturePath);
}

const QStringList &ExifKeyLabels()
{
    static const QStringList labels = ExifToolText::keyLabelsWith({QStringLiteral("Software")}, u"Make");
    return labels;
}

bool isKeyLabel(QStringView label)
{
    // Built once, on the first call. Both iterators belong to the same list because
    // ExifKeyLabels() returns a reference to its one static object.
    static const QSet<QString> set(ExifKeyLabels().cbegin(), ExifKeyLabels().cend());
    return ExifToolText::isKeyLabel(label, set);
}

QList<TabRow> tabRows(const QList<ExifToolText::Row> &rows)
{
    QList<TabRow> out;
    out.reserve(rows.size());
    // A header row stays plain even when its text equals a key label.
    for (const ExifToolText::Row &r : rows)
        out.append({r.label, r.value, !r.header && isKeyLabel(r.label)});
    return out;
}

QList<ExifToolText::Row> textRows(const QList<TabRow> &rows)
{
    QList<ExifToolText::Row> out;
    out.reserve(rows.size());
    // TabRow does not store the header flag, so it is derived again: a row with an empty label
    // counts as a header.
    for (const TabRow &r : rows)
        out.append({r.label, r.value, r.label.isEmpty()});
    return out;
}

BoxMessage pictureMissingMessage(const QString &picturePath)
{
    BoxMessage m;
    m.prompt = QStringLiteral("Folgendes Foto bzw. Dateipfad nicht gefunden:") + kCrLf + kCrLf + picturePath;
    m.style = MsgIcon::Stop;
    m.title = QStringLiteral("Zugriffsfehler");
    m.back = 0xC0C0FF;
    return m;
}

BoxMessage hungMessage(const QString &picturePath, int timeoutMs)
{
    BoxMessage m;
    // Whole seconds by integer division: 60000 gives 60, and 1500 would give 1.
    m.prompt = QStringLiteral("ExifTool hat nach ") + QString::number(timeoutMs / 1000)
               + QStringLiteral(" Sekunden nicht geantwortet und wurde beendet:") + kCrLf + kCrLf + picturePath;
    m.style = MsgIcon::Exclamation;
    m.title = QStringLiteral("ExifTool");
    m.back = 0xC0C0FF;
    return m;
}

BoxMessage fotoTxtQuestion()
{
    BoxMessage m;
    m.prompt = QStringLiteral("Für alle Fotos in der Bilderliste eine Textdatei erstellen, welche die Exifdaten "
                              "enthält, um schneller auf diese zugreifen zu können?")
               + kCrLf + kCrLf + QStringLiteral("(dieser Vorgang dauert pro Foto 0,5-3 Sek.)");
    m.style = MsgButtons::YesNo | MsgIcon::Question;
    // No is preselected, so a hasty Enter does not start a run over the whole list.
    m.defaultButton = MsgDefault::No;
    m.title = QStringLiteral("Fotos Exif-TXT erstellen");
    return m;
}

bool fotoTxtAgreed(const QString &answer)
{
    return answer == u"Ja";
}

BoxMessage fotoTxtReport(int created)
{
    BoxMessage m;
    m.prompt = QStringLiteral("Fertig!") + kCrLf + kCrLf + u' ' + QString::number(created)
               + QStringLiteral(" Textdateien erstellt.");
    m.style = MsgIcon::Information;
    m.title = QStringLiteral("Fotos Exif-TXT erstellen");
    return m;
}

QString tagscopeProgram()
{
    const QString name = QStringLiteral("tagscope");
    // applicationDirPath() needs an application object; without one the search goes straight to
    // PATH.
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + u'/' + name;
        if (isExecutableFile(beside))
            return beside;
    }
    return QStandardPaths::findExecutable(name);
}

QStringList tagscopeArguments(const QString &picturePath)
{
    // Returns an empty list, not a list holding one empty argument.
    if (picturePath.isEmpty())
        return {};
    return {QFileInfo(picturePath).absoluteFilePath()};
}

TagscopeSource tagscopeSource(int tab)
{
    using ColumnLayout::List;
    // The picture's list and the list to focus are the same on tabs 1, 2, 3 and 5 and differ on 4
    // and 6.
    switch (tab) {
    case 1:
        return {List::Bilder, List::Bilder};
    case 2:
        return {List::Suchliste, List::Suchliste};
    case 3:
        return {List::Verlauf, List::Verlauf};
    case 5:
        return {List::Monat, List::Monat};
    case 6:
        return {List::Verlauf, List::ExifTool};
    case 4:
        return {std::nullopt, List::Ordner};
    // An unknown tab number leaves both empty: no picture and no change of focus.
    default:
        return {};
    }
}

}  // namespace ExifTab
