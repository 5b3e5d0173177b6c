/*
 * Checks the text made from tag rows: tag, tab, value and CR LF for each copied row, with padding
 * blanks kept.
 */
#include <gtest/gtest.h>

#include "tagscope/core/TagCopy.h"

TEST(TagCopy, LinesAreTagTabValueCrLfUntrimmed)
{
    const QList<TagRow> rows = {
        {QString(), QStringLiteral("---- IFD0 ----")},
        {QStringLiteral("Make                            "), QStringLiteral(" Canon")},
        {QStringLiteral("Date/Time Original              "), QStringLiteral(" 2021:07:14 18:30:05")},
    };
    // With true the flags may be empty and all rows are copied; with false only flagged rows are,
    // here the third.
    EXPECT_EQ(TagCopy::copyText(rows, {}, true).toUtf8(),
              QByteArray("\t---- IFD0 ----\r\n"
                         "Make                            \t Canon\r\n"
                         "Date/Time Original              \t 2021:07:14 18:30:05\r\n"));
    EXPECT_EQ(TagCopy::copyText(rows, {false, false, true}, false).toUtf8(),
              QByteArray("Date/Time Original              \t 2021:07:14 18:30:05\r\n"));
    // Nothing chosen gives an empty text, without a stray line end.
    EXPECT_EQ(TagCopy::copyText(rows, {false, false, false}, false), QString());
    EXPECT_EQ(TagCopy::copyText({}, {}, true), QString());
}
