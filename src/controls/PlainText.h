#pragma once
#include <QString>

// Text from files, settings or ExifTool is shown as it is written, never as markup. Labels
// take Qt::PlainText; a tooltip has no such switch, so it goes through toolTip().
namespace PlainText {

// A tooltip that shows `text` literally: Qt takes a tooltip that looks like markup for rich
// text, so such a text is escaped inside a rich-text paragraph that keeps its line breaks.
QString toolTip(const QString &text);

}  // namespace PlainText
