#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "common/core/BoxMessage.h"
#include "common/core/ExifToolText.h"
#include "raderuzado/core/ColumnLayout.h"

// The EXIF tab lvwExifTool and the commands around ExifTool's text file: the rows with
// their bold key labels, how ExifTool is found and called, the texts of the bulk command
// "Fotos Exif-TXT erstellen..." and how Tagscope is started for a picture.
namespace ExifTab {

// ExifTool writes German labels for the tab.
inline const QString Language = QStringLiteral("de");
// How long one ExifTool run may take before it counts as hung and is ended.
inline constexpr int TimeoutMs = 60 * 1000;

// exiftool in the program folder (ending in "/"), else on PATH; "" when there is none.
QString findExifTool(const QString &programFolder);
// -lang de -a -u -g1 -w! txt <absolute picture path>: an argument list, and a picture
// path that cannot pass for an option.
QStringList arguments(const QString &picturePath);

// The 55 labels whose rows are bold (ExifKeyLabels).
const QStringList &ExifKeyLabels();
// The label with outer blanks removed is one of them (exact letters).
bool isKeyLabel(QStringView label);

struct TabRow
{
    QString label;  // "Bezeichnung", as it stands in the file (padding blanks kept)
    QString value;  // "Wert", with its leading blank
    bool bold = false;
    bool operator==(const TabRow &) const = default;
};
// The tab's rows from the text file's rows (already repaired), with their bold flags.
QList<TabRow> tabRows(const QList<ExifToolText::Row> &rows);
// The rows as ExiftoolDatenabgleich and the table repair read them.
QList<ExifToolText::Row> textRows(const QList<TabRow> &rows);

// "Zugriffsfehler": the picture of the selected entry is not there.
BoxMessage pictureMissingMessage(const QString &picturePath);
// ExifTool did not end in time and was ended.
BoxMessage hungMessage(const QString &picturePath, int timeoutMs);

// --- "Fotos Exif-TXT erstellen..." (mnuFotoTXT_Click)

BoxMessage fotoTxtQuestion();
// Only "Ja" starts the runs; a box closed without an answer starts none.
bool fotoTxtAgreed(const QString &answer);
// "Fertig!" and the number of text files that exist now and did not before.
BoxMessage fotoTxtReport(int created);

// --- "&Exif Tool aufrufen" (mnuExifTool_Click)

// Tagscope beside our own executable, else on PATH; "" when it is not installed (the
// command is then disabled).
QString tagscopeProgram();
// The picture path as Tagscope's only argument (absolute); none for an empty path.
QStringList tagscopeArguments(const QString &picturePath);
// The list whose selected entry Tagscope opens on a tab (tab 6 takes the history list),
// and the list that gets the focus; no picture on tab 4.
struct TagscopeSource
{
    std::optional<ColumnLayout::List> pictureFrom;
    std::optional<ColumnLayout::List> focus;
};
TagscopeSource tagscopeSource(int tab);

}  // namespace ExifTab
