#include "glassfold/core/GlassfoldPages.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "glassfold/core/PictureFit.h"

namespace GlassfoldPages {

namespace {

// Nearest whole number, halves to even, as the grid's arithmetic rounds.
int roundEven(double v)
{
    return int(std::nearbyint(v));
}

}  // namespace

std::optional<Entry> entryOf(int index)
{
    switch (index) {
    case 1: return Entry{1, 0};
    case 2: return Entry{2, 500};
    case 6: return Entry{3, 900};
    case 12: return Entry{4, 2300};
    case 15: return Entry{5, 900};
    case 24: return Entry{6, 1200};
    case 40: return Entry{8, 1200};
    case 96: return Entry{12, 2000};
    case 150: return Entry{15, 2400};
    case 216: return Entry{18, 2700};
    default: return std::nullopt;
    }
}

std::optional<Grid> gridFor(int index, double width, double height, double listWidth)
{
    const std::optional<Entry> e = entryOf(index);
    if (!e)
        return std::nullopt;
    if (index == 1)
        return Grid{1, 0, 1};
    Grid g;
    g.spalten = e->columns;
    g.zellenGroesse = std::max(1, roundEven((width - listWidth - e->margin) / e->columns));
    const int rows = std::max(1, roundEven((height - RowsReserve) / (g.zellenGroesse + Gap) - 0.5));
    g.bilderAufSeite = std::min(Cells, rows * g.spalten);
    return g;
}

QPoint resetPlace(int i)
{
    const int step = Gap + ResetSide;
    return {Gap + (i % ResetPerRow) * step, Gap + (i / ResetPerRow) * step};
}

QPoint pagePlace(int j, int columns, int cell)
{
    const int c = std::max(1, columns);
    return {Gap + (j % c) * (Gap + cell), PageTop + (j / c) * (Gap + cell)};
}

QSize fit(int w, int h, int cell, bool allSameSize)
{
    if (w <= 0 || h <= 0)
        return {cell, cell};
    if (w <= cell && h <= cell && !allSameSize)
        return {w, h};
    // Larger pictures, and with "all the same size" every picture, fill the cell along
    // their longer side and keep their shape.
    const double ratio = double(w) / h;
    if (w > h)
        return {cell, roundEven(cell / ratio)};
    return {roundEven(cell * ratio), cell};
}

SingleView singleView(QSize natural, QSize screen, bool centred, QSize keep)
{
    constexpr int MinWidth = 7500;
    const int KeepW = std::max(1700, keep.width()), KeepH = std::max(1060, keep.height());
    const int PortraitKeep = KeepH + 440;
    SingleView v;
    const double w = natural.width(), h = natural.height();
    const double sw = screen.width(), sh = screen.height();
    v.picture = natural;
    if ((sw - KeepW < w || sh - KeepH < h) && w > 0 && h > 0) {
        // A large picture shrinks into the screen less the window's margins, keeping its
        // shape: a landscape one keeps the lower margin, a portrait one the higher.
        v.stretched = true;
        v.largePortrait = w <= h;
        const QSizeF area(sw - KeepW, sh - (v.largePortrait ? PortraitKeep : KeepH));
        const QSizeF shown = PictureFit::inside(QSizeF(w, h), area);
        v.picture = QSize(std::max(1, roundEven(shown.width())), std::max(1, roundEven(shown.height())));
    }
    v.window = QSize(std::max(MinWidth, v.picture.width() + KeepW), v.picture.height() + KeepH);
    if (centred)
        v.windowPlace = QPoint(int((sw - v.window.width()) / 2),
                               v.largePortrait ? 0 : int((sh - v.window.height()) / 2));
    return v;
}

std::optional<Step> page(int start, int count, int step, bool forward)
{
    if (count <= 0)
        return std::nullopt;
    const int by = std::max(1, step);
    const int from = std::clamp(start, 0, count - 1);
    Step s;
    s.start = forward ? from + by : from - by;
    if (!forward && s.start < 0)
        s.question = WrapQuestion::First;
    else if (forward && s.start > count - 1)
        s.question = WrapQuestion::Last;
    return s;
}

int afterQuestion(WrapQuestion question, const QString &answer, int count)
{
    const int last = std::max(0, count - 1);
    switch (question) {
    case WrapQuestion::First:
        // Closing the box without an answer stays at the first page.
        return answer == QLatin1String("Ok") ? last : 0;
    case WrapQuestion::Last:
        // Closing it stays at the end, as "Nein" does.
        return answer == QLatin1String("Ja") ? 0 : last;
    case WrapQuestion::None:
        break;
    }
    return 0;
}

}  // namespace GlassfoldPages
