#pragma once
#include <QString>

// One row of Tagscope's tag list: the tag and the value exactly as the report line holds
// them, the bold mark of key tags, and whether it is a group header line.
struct TagRow {
    QString tag;
    QString value;
    bool bold = false;
    bool header = false;
};
