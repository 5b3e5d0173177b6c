#pragma once
#include <QString>

// One row of Tagscope's tag list: the tag and the value exactly as the report line holds
// them, the bold mark of key tags, whether it is a group header line, and the group the
// row stands in (the name of the header line above it; the list keeps it through sorting).
struct TagRow {
    QString tag;
    QString value;
    bool bold = false;
    bool header = false;
    QString group;
};
