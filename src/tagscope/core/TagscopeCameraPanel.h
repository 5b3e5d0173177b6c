#pragma once
#include <QList>
#include <QString>
#include <array>

#include "tagscope/core/TagRow.h"

// The camera panel above the tag list: which rows fill which of the twelve labels, the
// camera and lens pictures of the program folder, and the maker's web address.
namespace TagscopeCameraPanel {

inline constexpr int LabelCount = 12;
inline constexpr int MakerLabel = 5;  // the maker-and-model line, a link
inline constexpr int LensLabel = 4;
using Labels = std::array<QString, LabelCount>;

// The labels that stand beside an icon, in the order of the icons imgIcon(0)..(9).
const std::array<int, 10> &iconLabels();
// The tooltip of the icon beside a label; empty for the maker and lens lines.
QString iconTooltip(int label);

// The text with every \ / | : * ? " < > removed, fit for a file name.
QString DATEIZEICHEN(const QString &Dateiname);

struct Fill {
    Labels labels;         // the panel's labels after the fill
    QString cameraPicture; // program folder, camera text, ".jpg"; empty without a model row
    QString lensPicture;   // program folder, lens line, ".jpg"; empty without a lens row
};

// Fills the panel from the rows in the list's current order. Every label starts empty, so
// that the panel shows the values of these rows only; a row writes its label by its
// blank-trimmed tag. A value that a row of the standard groups
// (ExifToolText::isStandardGroup) gives is not overwritten by maker notes or other groups,
// and the f-number wins over the aperture value. The maker line names the maker once,
// wherever its row stands: a model that begins with the maker's name stands alone ("Canon
// EOS 80D"); the camera picture keeps its name of maker, blank and model. The focal line
// is "<focal length> x <factor> = <35 mm length> KB", without its last part when the
// report has no 35 mm length.
Fill Kamera(const QList<TagRow> &rowsInViewOrder, const QString &programFolder);

// The maker's word of the maker-and-model line: the text up to its first blank ("Fuji"
// becomes "Fujifilm"); empty when the line has no blank.
QString makerWord(const QString &makerLine);
// The maker's web site, or empty when the word is empty or holds anything but letters,
// digits and "-".
QString makerAddress(const QString &makerLine);

}  // namespace TagscopeCameraPanel
