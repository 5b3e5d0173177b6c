// Run: build/bin/controls_bench (offscreen). The fill benchmarks report the resident memory
// the filled list added ("rss_MB", the texts themselves are shared with the prepared rows);
// run one filter at a time to read the process peak (VmHWM) printed at the end.
#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include "controls/ListView.h"
#include "controls/modDesktop1List.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 31;
constexpr int kSortColumn = 1;  // the file names, as the picture list sorts from the start
const QString kNeedle = QStringLiteral("zielbahnhof");

// Gives the number behind one field of /proc/self/status, which the kernel states in kB. The field
// has to be passed with its colon: for "VmRSS:" and the line "VmRSS:   123456 kB", cutting the
// prefix and trimming leaves "123456 kB", and the part before the first space gives 123456. The
// answer is 0 when the file can't be opened or no line starts with the field.
long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Picture-list-like rows: shuffled file names, short field texts, every cell its own string.
const std::vector<QStringList> &testRows()
{
    // Built at the first call and kept until the process ends, so both widgets are filled from the
    // same strings. The fixed seed gives the same rows in every run, which keeps runs comparable.
    static const std::vector<QStringList> rows = [] {
        const QStringList places = {QStringLiteral("Köln"), QStringLiteral("Bonn"), QStringLiteral("Düren"),
                                    QStringLiteral("Aachen"), QStringLiteral("Essen"), QStringLiteral("Münster")};
        QRandomGenerator rng(42);
        std::vector<QStringList> out;
        out.reserve(kRows);
        for (int r = 0; r < kRows; ++r) {
            QStringList t;
            t.reserve(kColumns);
            // Padded to six digits, so that 1234 becomes IMG_001234.jpg and text order equals
            // number order. Numbers are drawn independently, so a name may occur more than once.
            t.append(QStringLiteral("IMG_%1.jpg").arg(rng.bounded(1000000), 6, 10, QLatin1Char('0')));
            for (int c = 1; c < kColumns; ++c) {
                // The column number picks the kind of text: column 5 holds a place, 6 a whole
                // number, 7 "Wert" with the row, 8 a decimal number and 9 the text "F9". The last
                // kind reads the same in every row but is still built anew for each cell.
                switch (c % 5) {
                case 0: t.append(places[int(rng.bounded(places.size()))] + QString::number(r % 97)); break;
                case 1: t.append(QString::number(rng.bounded(6400))); break;
                case 2: t.append(QStringLiteral("Wert %1").arg(r)); break;
                case 3: t.append(QString::number(50.0 + rng.generateDouble(), 'f', 6)); break;
                default: t.append(QStringLiteral("F%1").arg(c)); break;
                }
            }
            out.push_back(t);
        }
        // The needle replaces a place name close to the end, so a search by rows has to go through
        // nearly the whole list. Its capital Z differs from kNeedle, so only a search that ignores
        // case finds it. Index 99993 is row 99994 counted from 1, the kRows - 6 that both find
        // benchmarks expect.
        out[kRows - 7][20] = QStringLiteral("Am Zielbahnhof");
        return out;
    }();
    return rows;
}

QStringList headers()
{
    QStringList h;
    for (int c = 1; c <= kColumns; ++c)
        h.append(QStringLiteral("Spalte %1").arg(c));
    return h;
}

// Each ListRow takes a QStringList that shares its data with the prepared row, so the fill copies
// no characters. The vector is then moved into the list in a single call.
void fillListView(ListView &v)
{
    std::vector<ListRow> rows;
    rows.reserve(kRows);
    for (const QStringList &t : testRows())
        rows.push_back(ListRow{t, QString(), false, false});
    v.items().appendRows(std::move(rows));
}

// The items are made without a parent and handed over in one call. From then on the tree widget
// owns them and deletes them with itself.
void fillTreeWidget(QTreeWidget &w)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(kRows);
    for (const QStringList &t : testRows())
        items.append(new QTreeWidgetItem(t));
    w.addTopLevelItems(items);
}

// Searches row by row and cell by cell, and returns the row counted from 1, or 0 without a match.
// It relies on columnCount(), so the header labels must have been set before.
int findInTreeWidget(const QTreeWidget &w, const QString &text)
{
    for (int r = 0; r < w.topLevelItemCount(); ++r) {
        const QTreeWidgetItem *item = w.topLevelItem(r);
        for (int c = 0; c < w.columnCount(); ++c)
            if (item->text(c).contains(text, Qt::CaseInsensitive))
                return r + 1;
    }
    return 0;
}

template <typename Widget, typename Fill, typename Sort>
void fillAndSort(benchmark::State &state, Fill fill, Sort sort)
{
    // Makes the rows before the first memory reading and outside the timed part, otherwise the
    // first widget measured would be charged for them.
    testRows();
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        // Read before the widget exists, so rss_MB covers the widget itself and its first layout
        // as well as the filled rows.
        const long before = statusKb("VmRSS:");
        auto *w = new Widget;
        w->resize(1000, 600);
        w->show();
        // Handles the events of showing the empty widget while the clock stands, so that only the
        // work on the filled widget is timed.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        fill(*w);
        sort(*w);
        QCoreApplication::processEvents();  // the view lays itself out once
        state.PauseTiming();
        // Later rounds reuse memory the first one freed: the first round tells the cost.
        if (first)
            state.counters["rss_MB"] = double(statusKb("VmRSS:") - before) / 1024.0;
        first = false;
        // Taking the widget down stays outside the timing, and each round starts with a new, empty
        // one.
        delete w;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_ListView_FillSort(benchmark::State &state)
{
    fillAndSort<ListView>(
        state, [](ListView &v) { v.items().setColumns(headers()); fillListView(v); },
        [](ListView &v) {
            v.items().setSortColumn(kSortColumn);
            v.items().setSorted(true);
        });
}

void BM_TreeWidget_FillSort(benchmark::State &state)
{
    // Tree columns count from 0 and kSortColumn from 1, so subtracting 1 makes both widgets sort
    // by the file names.
    fillAndSort<QTreeWidget>(
        state, [](QTreeWidget &w) { w.setHeaderLabels(headers()); fillTreeWidget(w); },
        [](QTreeWidget &w) { w.sortItems(kSortColumn - 1, Qt::AscendingOrder); });
}

void BM_ListView_Fill(benchmark::State &state)
{
    fillAndSort<ListView>(
        state, [](ListView &v) { v.items().setColumns(headers()); fillListView(v); }, [](ListView &) {});
}

void BM_TreeWidget_Fill(benchmark::State &state)
{
    fillAndSort<QTreeWidget>(
        state, [](QTreeWidget &w) { w.setHeaderLabels(headers()); fillTreeWidget(w); }, [](QTreeWidget &) {});
}

void BM_ListView_Find(benchmark::State &state)
{
    ListView v;
    v.items().setColumns(headers());
    fillListView(v);
    int found = 0;
    // The assignment keeps the last result for the check below, while DoNotOptimize stops the
    // compiler from dropping the search.
    for (auto _ : state)
        benchmark::DoNotOptimize(found = modDesktop1::FindInListView(v.items(), kNeedle, 1));
    if (found != kRows - 6)
        state.SkipWithError("needle not found where it was put");
}

void BM_TreeWidget_Find(benchmark::State &state)
{
    QTreeWidget w;
    w.setHeaderLabels(headers());
    fillTreeWidget(w);
    int found = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(found = findInTreeWidget(w, kNeedle));
    if (found != kRows - 6)
        state.SkipWithError("needle not found where it was put");
}

// Every row's texts replaced at once, as a bulk edit puts its results back, in a shown view.
void BM_ListView_ReplaceAllTexts(benchmark::State &state)
{
    ListView v;
    v.items().setColumns(headers());
    fillListView(v);
    v.resize(1000, 600);
    v.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        // Made anew in each round, because replaceTexts() is given the vector by move. The copying
        // is not timed. The texts are the ones the rows already hold, so the list looks the same
        // after each round.
        std::vector<std::pair<int, RowTexts>> rows;
        rows.reserve(kRows);
        for (int r = 1; r <= kRows; ++r)
            rows.emplace_back(r, v.items().row(r).texts);
        state.ResumeTiming();
        v.items().replaceTexts(std::move(rows));
        QCoreApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(BM_ListView_ReplaceAllTexts)->Unit(benchmark::kMillisecond);
// With a fixed count the library doesn't rerun the function to find out how many rounds it needs,
// so each fill benchmark makes just the stated number of widgets.
BENCHMARK(BM_ListView_FillSort)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TreeWidget_FillSort)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListView_Fill)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TreeWidget_Fill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListView_Find)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeWidget_Find)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin while it is constructed. A
    // value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak resident memory (VmHWM): %.1f MB\n", double(statusKb("VmHWM:")) / 1024.0);
    return 0;
}
