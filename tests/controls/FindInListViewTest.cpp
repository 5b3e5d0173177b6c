#include <gtest/gtest.h>
#include <ostream>

#include "controls/ListViewModel.h"
#include "controls/modDesktop1List.h"

using modDesktop1::FindInListView;

namespace {

// Six entries of three columns: "Sommer" only in the third column of entry 4 and in the
// text of entry 6.
ListViewModel *sixEntries()
{
    auto *m = new ListViewModel;
    m->setColumns({QStringLiteral("Bezeichnung"), QStringLiteral("Wert"), QStringLiteral("Ort")});
    std::vector<ListRow> rows;
    for (int i = 1; i <= 6; ++i)
        rows.push_back(ListRow{{QStringLiteral("Bild %1").arg(i), QStringLiteral("x"), QStringLiteral("Köln")}});
    rows[3].texts[2] = QStringLiteral("Am SOMMERweg");
    rows[5].texts[0] = QStringLiteral("sommer.jpg");
    // A text beyond the last column is not part of the list.
    rows[1].texts.append(QStringLiteral("Sommer"));
    m->appendRows(rows);
    return m;
}

}  // namespace

struct FindCase {
    const char *search;
    int start;
    int expected;
};

void PrintTo(const FindCase &c, std::ostream *os)
{
    *os << c.search << " from " << c.start;
}

class FindInListViewTest : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(FindInListViewTest, FindsFirstRowFromStart)
{
    std::unique_ptr<ListViewModel> m(sixEntries());
    const FindCase &c = GetParam();
    EXPECT_EQ(FindInListView(*m, QString::fromUtf8(c.search), c.start), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindInListViewTest,
                         ::testing::Values(FindCase{"Sommer", 1, 4}, FindCase{"Sommer", 5, 6},
                                           FindCase{"sommer", 4, 4}, FindCase{"Sommer", 7, 0},
                                           FindCase{"Sommer", 100000, 0}, FindCase{"Winter", 1, 0},
                                           FindCase{"köln", 6, 6}, FindCase{"Sommer", 0, 4}));
