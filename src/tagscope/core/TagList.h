#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <span>

#include "tagscope/core/TagRow.h"

// How an ExifTool report becomes the rows of the tag list, which rows are bold, and
// where the group buttons jump.
namespace TagList {

// The 54 key tags (German and English), compared exactly with the blank-trimmed tag.
const QStringList &keyTags();
bool isKeyTag(const QString &tag);

struct ReadResult {
    bool ok = false;
    QString error;
    QList<TagRow> rows;
};
// Reads the report (split at the first colon, repaired); key rows come back bold. A group
// header row has an empty tag and the header line as value.
ReadResult read(const QString &textFile);

// The group buttons "All", "IFD0", "Exif", "Xmp", "Iptc", "Composite".
struct GroupButton {
    const char *caption;
    const char *tooltip;
    const char *header;  // value of the header row sought; empty for "All"
};
std::span<const GroupButton> groupButtons();

// The row (0-based, in the order given) a group button jumps to: the first row for "All"
// (when there is one), else the first row whose value is the button's header line
// exactly; -1 when there is none or the button is out of range.
int groupRow(const QStringList &valuesInViewOrder, int button);

}  // namespace TagList
