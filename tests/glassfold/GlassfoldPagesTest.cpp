// The thumbnail page's arithmetic, the folder listing, the remembered folders and the
// file-name search, without windows.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "glassfold/core/FileNameSearch.h"
#include "glassfold/core/FolderListing.h"
#include "glassfold/core/GlassfoldPages.h"
#include "glassfold/core/RememberedFolders.h"
#include "QtPrinters.h"

using namespace GlassfoldPages;

// Feeds plain functions with fixed numbers and names and compares the results, mostly through
// tables of cases. The layout tests follow a picture from the grid chosen for a page, through its
// place and its fitted size, to the window that shows it alone. Paging works in two steps: one
// function gives the wanted start and possibly a question, and a second turns the answer into a
// valid index. The listing, remembered-folder and search tests cover order, letter case and the
// ends of the lists. Only the listing test touches the disk, in a temporary folder.
TEST(GlassfoldPages, GridOfEachEntry)
{
    struct Case
    {
        int index;
        double width, height;
        int columns, cell, perPage;
    };
    // The page size is columns times rows, with 216 as the ceiling. Entry 12 gives 4 * 5 = 20,
    // while entry 150 gives 15 * 16 = 240 and is cut to 216. In the last case the list's 3525
    // exceeds the width of 3000, and the cell stays at 1 instead of going negative.
    const Case cases[] = {
        {12, 11000, 8250, 4, 1294, 20},     // 5 rows
        {150, 11000, 8250, 15, 338, 216},   // 16 rows, 240 capped
        {216, 11000, 8250, 18, 265, 216},   // 19 rows
        {2, 11000, 8250, 2, 3488, 4},       // (11000-3525-500)/2 = 3487.5, halves to even
        {6, 11000, 8250, 3, 2192, 9},
        {40, 11000, 8250, 8, 784, 64},
        {1, 11000, 8250, 1, 0, 1},
        {12, 11000, 900, 4, 1294, 4},       // a low window still has one row
        {216, 3000, 8250, 18, 1, 216},      // a list wider than the window: the smallest cell
    };
    for (const Case &c : cases) {
        const auto g = gridFor(c.index, c.width, c.height, 3525);
        // The result may be empty, so it is checked before it is read. The entry number is printed
        // to tell which row failed.
        ASSERT_TRUE(g) << c.index;
        EXPECT_EQ(g->spalten, c.columns) << c.index;
        EXPECT_EQ(g->zellenGroesse, c.cell) << c.index;
        EXPECT_EQ(g->bilderAufSeite, c.perPage) << c.index << " " << c.height;
    }
    // Numbers that are not among the offered entries give no grid at all, rather than a nearest
    // match.
    EXPECT_FALSE(gridFor(7, 11000, 8250, 3525));
    EXPECT_FALSE(gridFor(0, 11000, 8250, 3525));
}

TEST(GlassfoldPages, PlacesOfTheResetAndOfAPage)
{
    EXPECT_EQ(resetPlace(0), QPoint(120, 120));
    EXPECT_EQ(resetPlace(1), QPoint(790, 120));
    // The reset grid has 18 columns at a step of 670, starting at 120. Index 17 is the last of the
    // first row and index 18 starts the second at 120 + 670 = 790.
    EXPECT_EQ(resetPlace(17), QPoint(120 + 17 * 670, 120));
    EXPECT_EQ(resetPlace(18), QPoint(120, 790));
    // 215 is 11 * 18 + 17, so the last of the 216 places lies in column 17 of row 11, both counted
    // from zero.
    EXPECT_EQ(resetPlace(215), QPoint(120 + 17 * 670, 120 + 11 * 670));
    // A page starts lower than the reset grid, at 400, and its step is the cell plus a gap of 120:
    // 1294 + 120 = 1414. With 4 columns, index 4 wraps to the second row.
    EXPECT_EQ(pagePlace(0, 4, 1294), QPoint(120, 400));
    EXPECT_EQ(pagePlace(3, 4, 1294), QPoint(120 + 3 * 1414, 400));
    EXPECT_EQ(pagePlace(4, 4, 1294), QPoint(120, 400 + 1414));
}

TEST(GlassfoldPages, FittingIntoACell)
{
    struct Case
    {
        int w, h;
        bool same;
        QSize shown;
    };
    // The longer side is brought to the cell's 1294 and the other follows: 3000 x 2000 gives 1294
    // * 2000 / 3000 = 862.7, rounded to 863. Smaller pictures keep their size unless the flag asks
    // for equal sizes, then 100 x 50 grows to 1294 x 647. A picture of exactly 1294 is left alone.
    const Case cases[] = {
        {100, 50, false, {100, 50}},   {100, 50, true, {1294, 647}},   {50, 100, true, {647, 1294}}, {3000, 2000, false, {1294, 863}},
        {2000, 3000, false, {863, 1294}}, {2000, 2000, false, {1294, 1294}}, {1294, 1294, false, {1294, 1294}},
        {1295, 10, true, {1294, 10}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fit(c.w, c.h, 1294, c.same), c.shown) << c.w << "x" << c.h;
}

TEST(GlassfoldPages, SinglePictureWindow)
{
    const QSize screen(28800, 16200);
    const SingleView small = singleView({3000, 2000}, screen, true);
    EXPECT_FALSE(small.stretched);
    // The height is the picture's 2000 plus 1060. The width of 7500 is a least width, far more
    // than this picture needs.
    EXPECT_EQ(small.window, QSize(7500, 3060));
    // With the last argument true the window is centred on the screen, with false it goes to the
    // top left corner.
    EXPECT_EQ(small.windowPlace, QPoint((28800 - 7500) / 2, (16200 - 3060) / 2));
    EXPECT_EQ(singleView({3000, 2000}, screen, false).windowPlace, QPoint(0, 0));
    const SingleView wide = singleView({60000, 30000}, screen, true);
    // For a wide picture the width is the limit: 28800 - 1700 = 27100, and the window then fills
    // the whole screen width.
    EXPECT_EQ(wide.picture.width(), 28800 - 1700);
    EXPECT_EQ(wide.window.width(), 28800);
    const SingleView tall = singleView({20000, 40000}, screen, true);
    EXPECT_TRUE(tall.largePortrait);
    EXPECT_EQ(tall.picture.height(), 16200 - 1500);
    // The picture's 14700 plus 1060 gives 15760, which is the screen height less 440. A large
    // portrait is put at the top edge even though centring was asked for.
    EXPECT_EQ(tall.window.height(), 16200 - 440);
    EXPECT_EQ(tall.windowPlace.y(), 0);
}

// A large picture shrinks into the screen less the margins and keeps its shape.
TEST(GlassfoldPages, SinglePictureKeepsItsShape)
{
    const QSize screen(28800, 16200);  // 1920 x 1080 pixels
    struct Case
    {
        QSize natural, picture;
    };
    // Portrait and square pictures get a height of at most 16200 - 1500 = 14700, so 12000 x 18000
    // becomes 14700 * 2 / 3 = 9800 wide. Landscape ones get 16200 - 1060 = 15140, so 30000 x 24000
    // becomes 15140 * 1.25 = 18925 wide.
    const Case cases[] = {
        {{12000, 18000}, {9800, 14700}},   // 800 x 1200 pixels: the height binds
        {{19200, 12000}, {19200, 12000}},  // 1280 x 800 fits and keeps its size
        {{60000, 30000}, {27100, 13550}},  // wide: the width binds
        {{30000, 24000}, {18925, 15140}},  // 4:3 landscape: the height binds
        {{20000, 20000}, {14700, 14700}},  // square counts as portrait
    };
    for (const Case &c : cases) {
        const SingleView v = singleView(c.natural, screen, true);
        EXPECT_EQ(v.picture, c.picture) << c.natural.width() << "x" << c.natural.height();
        EXPECT_LE(v.window.width(), screen.width());
        EXPECT_LE(v.window.height(), screen.height());
    }
    // A window whose list and bars take more than the margins keeps room for them.
    const SingleView listed = singleView({12000, 18000}, screen, true, {5000, 1500});
    // The extra height of 1500 replaces the usual 1060: 16200 - 440 - 1500 = 14260, and two thirds
    // of that is 9506.7, rounded to 9507.
    EXPECT_EQ(listed.picture, QSize(9507, 14260));
    EXPECT_EQ(listed.window, QSize(9507 + 5000, 14260 + 1500));
    // Here the sum 3000 + 5000 is already above the least width of 7500, so the window is simply
    // picture plus extras.
    EXPECT_EQ(singleView({3000, 2000}, screen, false, {5000, 1500}).window, QSize(8000, 3500));
}

TEST(GlassfoldPages, PagingAndItsQuestions)
{
    struct Case
    {
        int start, count, step;
        bool forward;
        int wanted;
        WrapQuestion question;
    };
    // The wanted start is reported unclamped: 20 + 20 = 40 of 30 asks the Last question and 0 - 20
    // asks the First. A start equal to the count is already past the end, as indexes run to 29. A
    // start of -3 counts as 0, so the result is 20 and not 17.
    const Case cases[] = {
        {0, 30, 20, true, 20, WrapQuestion::None},  {20, 30, 20, true, 40, WrapQuestion::Last},
        {0, 30, 20, false, -20, WrapQuestion::First}, {20, 30, 20, false, 0, WrapQuestion::None},
        {5, 30, 1, true, 6, WrapQuestion::None},    {29, 30, 1, true, 30, WrapQuestion::Last},
        {0, 30, 0, true, 1, WrapQuestion::None},    // never a step of 0
        {-3, 30, 20, true, 20, WrapQuestion::None}, // never from below 0
    };
    for (const Case &c : cases) {
        const auto s = page(c.start, c.count, c.step, c.forward);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->start, c.wanted) << c.start << " " << c.step;
        EXPECT_EQ(s->question, c.question) << c.start << " " << c.step;
    }
    // With no pictures there is no page in either direction, so the result is empty and must be
    // tested before use.
    EXPECT_FALSE(page(0, 0, 20, true));
    EXPECT_FALSE(page(0, 0, 20, false));
    // The two questions have different words for yes: "Ok" goes from the first picture round to
    // the last, index 29, and "Ja" from the last round to 0. Another answer, including an empty
    // one, stays at the end already reached.
    EXPECT_EQ(afterQuestion(WrapQuestion::First, QStringLiteral("Ok"), 30), 29);
    EXPECT_EQ(afterQuestion(WrapQuestion::First, QStringLiteral("Exit"), 30), 0);
    EXPECT_EQ(afterQuestion(WrapQuestion::First, QString(), 30), 0);
    EXPECT_EQ(afterQuestion(WrapQuestion::Last, QStringLiteral("Ja"), 30), 0);
    EXPECT_EQ(afterQuestion(WrapQuestion::Last, QStringLiteral("Nein"), 30), 29);
    EXPECT_EQ(afterQuestion(WrapQuestion::Last, QString(), 30), 29);
}

TEST(FolderListing, PatternsIgnoreCaseAndStarDotStarIsEveryFile)
{
    struct Case
    {
        const char *name;
        int filter;
        bool match;
    };
    // The number selects a pattern set. Set 8 also takes names without a dot, such as README,
    // which a literal reading of *.* would miss. The suffix has to end the name, so a.jpg.txt is
    // no JPEG.
    const Case cases[] = {
        {"IMG_0001.JPG", 4, true}, {"a.jpeg", 4, true},    {"a.jpg.txt", 4, false}, {"a.png", 4, false},
        {"README", 8, true},       {"a.b.c", 8, true},     {"x.ICO", 6, true},      {"x.cur", 1, true},
        {"x.tif", 1, false},       {"Scan.Bmp", 2, true},  {"x.emf", 5, true},      {"x.gif", 3, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FolderListing::matches(QString::fromUtf8(c.name), FolderListing::patternFor(c.filter)), c.match)
            << c.name << " " << c.filter;
    // An unknown number falls back to the first set, all pictures.
    EXPECT_EQ(FolderListing::patternFor(99), FolderListing::patternFor(1));
    EXPECT_TRUE(FolderListing::filterString().startsWith(QStringLiteral("Alle Bilder |*.bmp;")));
    EXPECT_TRUE(FolderListing::filterString().endsWith(QStringLiteral("Alle Dateien (*.*) |*.*|")));
}

TEST(FolderListing, SortedOnceCaseInsensitivelyAndFoundExactly)
{
    QTemporaryDir dir;
    // A.JPG and a.jpg are two files only where the file system tells letter case apart, as the
    // expected list requires.
    for (const char *name : {"b.jpg", "A.JPG", "a.jpg", "C.png", "notes.txt", ".hidden.jpg"}) {
        QFile f(dir.path() + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder with a picture's suffix shows that entries are chosen by kind as well as by name.
    QDir(dir.path()).mkdir(QStringLiteral("sub.jpg"));
    const QStringList names = FolderListing::list(dir.path(), FolderListing::patternFor(1));
    // Case is ignored for the order, so b.jpg comes before C.png. The two names that differ in
    // case alone still have a fixed order, with A.JPG first.
    EXPECT_EQ(names, (QStringList{QStringLiteral("A.JPG"), QStringLiteral("a.jpg"), QStringLiteral("b.jpg"),
                                   QStringLiteral("C.png")}));
    // The search compares exactly, unlike the sorting. Otherwise a.jpg could be found at index 0,
    // which is A.JPG.
    EXPECT_EQ(FolderListing::indexOf(names, QStringLiteral("a.jpg")), 1);
    EXPECT_EQ(FolderListing::indexOf(names, QStringLiteral("A.JPG")), 0);
    EXPECT_EQ(FolderListing::indexOf(names, QStringLiteral("c.png")), -1);
    EXPECT_EQ(FolderListing::indexOf(names, QStringLiteral("C.png")), 3);
    // The four pictures and notes.txt make 5. The hidden file and the subfolder stay out even
    // under the widest pattern.
    EXPECT_EQ(FolderListing::list(dir.path(), FolderListing::patternFor(8)).size(), 5);
    EXPECT_TRUE(FolderListing::hasNormalFile(dir.path()));
    // An empty folder and one that does not exist both answer false, so a caller cannot tell them
    // apart by this.
    EXPECT_FALSE(FolderListing::hasNormalFile(dir.path() + QStringLiteral("/sub.jpg")));
    EXPECT_FALSE(FolderListing::hasNormalFile(dir.path() + QStringLiteral("/gone")));
}

TEST(RememberedFolders, MoveToFrontCapAndLetterCase)
{
    using RememberedFolders::Captions;
    const auto q = [](const char *s) { return QString::fromUtf8(s); };
    Captions c{q("A/"), q("B/"), q("C/")};
    // B/ moves to the front and its old slot is closed, so the three entries stay three and index
    // 3 remains empty.
    RememberedFolders::remember(c, q("B/"));
    EXPECT_EQ(c[0], q("B/"));
    EXPECT_EQ(c[1], q("A/"));
    EXPECT_EQ(c[2], q("C/"));
    EXPECT_TRUE(c[3].isEmpty());

    Captions full;
    for (int i = 0; i < 10; ++i)
        full[size_t(i)] = QString::number(i) + QLatin1Char('/');
    // All ten slots are taken, so a new folder pushes the rest down by one and the last, 9/, drops
    // out.
    RememberedFolders::remember(full, q("D/"));
    EXPECT_EQ(full[0], q("D/"));
    EXPECT_EQ(full[1], q("0/"));
    EXPECT_EQ(full[9], q("8/"));

    Captions cased{q("/Bilder/")};
    // Paths that differ in letter case count as different folders, so the earlier entry is kept
    // and moves to second place.
    RememberedFolders::remember(cased, q("/bilder/"));
    EXPECT_EQ(cased[0], q("/bilder/"));
    EXPECT_EQ(cased[1], q("/Bilder/"));

    // One pass closes one gap; a run of two empty entries keeps one of them.
    Captions gaps{q("A/"), q(""), q(""), q("B/")};
    // Putting C/ in front would move B/ to index 4. Closing one gap brings it back to 3.
    RememberedFolders::remember(gaps, q("C/"));
    EXPECT_EQ(gaps[0], q("C/"));
    EXPECT_EQ(gaps[1], q("A/"));
    EXPECT_EQ(gaps[2], q(""));
    EXPECT_EQ(gaps[3], q("B/"));
}

TEST(FileNameSearch, SubstringCaseAndWholeWord)
{
    const QStringList names{QStringLiteral("Haus.jpg"), QStringLiteral("Urlaub 01.jpg"), QStringLiteral("urlaub 02.jpg")};
    using FileNameSearch::find;
    // The last argument is the index to start from, and that entry is searched too: starting at 2
    // finds entry 2. A start at the list's size gives -1.
    EXPECT_EQ(find(names, QStringLiteral("Urlaub"), false, 0), 1);
    EXPECT_EQ(find(names, QStringLiteral("Urlaub"), false, 2), 2);
    EXPECT_EQ(find(names, QStringLiteral("Urlaub"), false, 3), -1);
    // With the flag true the case must match, and from index 2 on there is only "urlaub".
    EXPECT_EQ(find(names, QStringLiteral("Urlaub"), true, 2), -1);
    // Whole-word search puts a space on each side of the term, so " Haus " does not match
    // Haus.jpg, where the word stands at the start and before a dot.
    EXPECT_EQ(find(names, FileNameSearch::term(QStringLiteral("Haus"), true), false, 0), -1);
    EXPECT_EQ(FileNameSearch::term(QStringLiteral("Haus"), true), QStringLiteral(" Haus "));
    // An empty term matches the entry at the start index.
    EXPECT_EQ(find(names, QString(), false, 1), 1);
    // A negative start is accepted and simply finds nothing here.
    EXPECT_EQ(find(names, QStringLiteral("x"), false, -5), -1);
}
