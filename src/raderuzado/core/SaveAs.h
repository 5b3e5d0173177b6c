#pragma once
#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include "common/core/BoxMessage.h"

class SettingsStore;

// The rules of "speichern unter...": the save dialog's types, the target name, the
// questions and the values handed to the conversion.
namespace SaveAs {

inline const QString FolderKey = QStringLiteral("SpeichernUnter");
inline const QString DialogTitle = QStringLiteral("Bild speichern");
inline const QString ErrorTitle = QStringLiteral("frmWallpapper_mnuBildSpeichernUnter_Click");
inline constexpr int DefaultType = 2;  // JPEG

struct Type
{
    int index = 0;        // the filter's number, 1 to 7
    QString description;  // "Bitmap", "JEPG", ...
    QString pattern;      // "*.bmp"
    QString extension;    // what the target name ends in, without "."
    QByteArray format;    // the writer's name of the type
};
// The seven types in the dialog's order.
const QList<Type> &types();
// nullptr outside 1 to 7.
const Type *type(int index);
// The dialog's filters, one a type: "Bitmap (*.bmp)", "JEPG (*.jpg)", ...
QStringList nameFilters();
// The number of a filter as the dialog reports it; 0 when it is none of ours.
int typeOfFilter(const QString &filter);

// The chosen file name with its type's extension: what follows the name's last "." is
// replaced ("IMG_1.jpeg" -> "IMG_1.png"), a name without one gets it appended ("Urlaub" ->
// "Urlaub.png"). Dots in folder names do not count. Empty when no file name was chosen, or
// one that the list could not hold (isListableFileName).
QString targetName(const QString &chosen, const QString &extension);

// The folder the dialog opens in: SpeichernUnter, else the picture folder.
QString startFolder(const SettingsStore &settings, const QString &pictureFolder);
// The folder of the chosen file, with a final "/", for SpeichernUnter.
QString chosenFolder(const QString &chosen);

// A file of that name is there (a hidden one, a link to nothing and a folder too).
bool targetExists(const QString &target);
BoxMessage overwriteQuestion(const QString &target);  // only "Ja" overwrites
BoxMessage conversionError(const QString &text);      // "Fehler!" and the text, title "Titel"

// The JPEG values of the JPEG dialog: its width and height texts and its quality.
struct JpegValues
{
    QString width = QStringLiteral("1920");
    QString height = QStringLiteral("1080");
    int quality = 100;

    static inline const QString WidthKey = QStringLiteral("JPEGwidth");
    static inline const QString HeightKey = QStringLiteral("JPEGheigth");  // spelled as stored
    static inline const QString QualityKey = QStringLiteral("JPEGkompression");

    static JpegValues read(const SettingsStore &settings);
    void store(SettingsStore &settings) const;
    // The texts' leading numbers, rounded; 0 where a text begins with no number.
    QSize size() const;
};

// What the conversion is given for a type: JPEG the dialog's size and quality, every
// other type the picture's own size and the writer's default.
struct Conversion
{
    QByteArray format;
    QSize size;        // 0 x 0: the picture's own size
    int quality = -1;  // -1: the writer's default
};
Conversion conversionFor(const Type &type, const JpegValues &jpeg);

}  // namespace SaveAs
