/*
 * Builds the main tool bar from one table, draws its pictures in code and ties the buttons to menu
 * entries. The constructor creates the buttons and forwards their clicks, hovers and drop-down
 * choices as signals with the button's number. Afterwards carry() makes the matching menu entries
 * the buttons' default actions, so captions, tooltips and enabled state follow the entries. A
 * click does not trigger the entry here; the receiver of the signal does that. Pictures are
 * painted on a 32-unit grid and rendered at several sizes into one icon.
 */
#include "raderuzado/ui/ToolButtonRow.h"

#include <QAction>
#include <QActionEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <functional>

#include "common/ui/modFormUtils.h"
#include "controls/CommandButton.h"

namespace {

// One row of the button table. The number identifies a button in its object name, its signals and
// the cmdButton array, whereas its place in the strip comes from the row's position: Copy is
// number 12 but stands seventh. Rows can therefore be reordered without renumbering.
struct ButtonDesign
{
    int index;
    const char *caption;  // "" for an image-editor slot: its caption is set at run time
    const char *tooltip;
    // A twip is 1/1440 inch, so 870 twips make 58 pixels at 96 dpi.
    int width;            // twips
    // Must equal the action's objectName exactly, since carry() matches on it.
    const char *entry;    // the menu entry (objectName) the button carries
};

// In the order the buttons stand.
constexpr ButtonDesign kButtons[] = {
    {0, "Öffnen...", " Ordnerpfad auswählen...", 870, "mnuBildPfad"},
    {1, "Neue", " Wallpaper laden bzw. aktualisieren...", 750, "mnuAutoImport"},
    {2, "Wallpaper", " Wallpaper anzeigen ", 1035, "mnuAnzeigen"},
    {3, "Parameter", " Parameter eingeben ", 945, "mnuParameter"},
    {4, "Bildgr. open", " Bildgruppe laden...  ", 870, "mnuBildgruppeLaden"},
    {5, "Bildgr. save", " Bildgruppe speichern... ", 870, "mnuBildgruppeSpeichern"},
    {12, "Copy", " Bildname kopieren ", 870, "mnuKopierenBildname"},
    {15, "Exif", " Tagscope aufrufen ", 720, "mnuExifTool"},
    {13, "Suchliste", " Weitersuchen ", 1215, "mnuSuchliste"},
    {6, "Suchen...", " Suchen... ", 915, "mnuSuchen"},
    {7, "Weiter", " Weitersuchen ", 990, "mnuWeiterSuchen"},
    {9, "Glassfold", " Glassfold ", 945, "mnuGlassfold"},
    {16, "Fotos", " MS Fotos ", 1020, "mnuMSfotos"},
    {8, "", "", 1365, "mnuPaintprog1"},
    {14, "", "", 1365, "mnuPaintprog2"},
    {17, "", "", 1365, "mnuPaintprog3"},
    {18, "", "", 1365, "mnuPaintprog4"},
    {19, "", "", 1365, "mnuPaintprog5"},
    {20, "", "", 1365, "mnuPaintprog6"},
    {10, "", "", 1365, "mnuPaintprog7"},
    {21, "Backup", " Backup ", 915, "mnuBackup"},
    {11, "Beenden", " Beenden ", 990, "mnuBeenden"},
};

// A tool button that carries a menu entry as its default action. Its click does not run
// the entry by itself: the window runs it after its own steps (cmdButton_Click). A
// checkable entry's check mark stays in the menu; the button never looks pressed.
class EntryButton : public CommandButton
{
public:
    using CommandButton::CommandButton;

protected:
    // QToolButton triggers its default action from this function. Leaving it empty stops that,
    // while clicked() is still emitted; otherwise the entry would run here and once more when the
    // window handles the click.
    void nextCheckState() override {}
    void actionEvent(QActionEvent *event) override
    {
        // When the entry changes, the base class copies its properties to the button again,
        // including checkable. The reset must therefore come after the base call.
        CommandButton::actionEvent(event);
        setCheckable(false);
    }
};

// --- the pictures, drawn on a 32 x 32 grid

const QColor Outline(0x35, 0x3b, 0x48);

// Leaves its pen and brush set on the painter, so callers choose their own before drawing further
// shapes.
void roundedBox(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, qreal radius = 2.5)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

// A small landscape: sky, sun, two hills.
void landscape(QPainter &p, const QRectF &r)
{
    // The clip set below must not outlast this function, or shapes drawn later outside the
    // landscape would be cut off, such as the badge in drawNew.
    p.save();
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x4a, 0x90, 0xd9));
    sky.setColorAt(1, QColor(0xb8, 0xdc, 0xf7));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(r);
    p.setClipRect(r);
    p.setBrush(QColor(0xff, 0xd2, 0x3f));
    // Positions are fractions of the rectangle, so the scene fits every size. Both radii use the
    // width, which keeps the sun round: in a 24 x 15 rectangle at (4, 6) it sits at (21.28, 10.5)
    // with radius 2.64.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.30), r.width() * 0.11, r.width() * 0.11);
    QPainterPath back;
    back.moveTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top() + r.height() * 0.62);
    back.quadTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.25, r.left() + r.width() * 0.7, r.top() + r.height() * 0.7);
    back.lineTo(r.right(), r.bottom());
    back.closeSubpath();
    p.setBrush(QColor(0x3d, 0x8b, 0x3d));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(r.left(), r.bottom());
    front.quadTo(r.left() + r.width() * 0.6, r.top() + r.height() * 0.55, r.right(), r.top() + r.height() * 0.72);
    front.lineTo(r.right(), r.bottom());
    front.closeSubpath();
    p.setBrush(QColor(0x6c, 0xbf, 0x4a));
    p.drawPath(front);
    p.restore();
}

// A picture with a white mount and a frame.
void framedPicture(QPainter &p, const QRectF &r)
{
    roundedBox(p, r, Qt::white, QColor(0xe8, 0xe8, 0xe8), 1.5);
    // The inset of 2 units leaves the white mount visible around the scene.
    landscape(p, r.adjusted(2, 2, -2, -2));
}

// The back panel with its tab is drawn first and the front panel over it. The tab and fold offsets
// are fixed grid units, so the rectangle must be clearly taller than 11 units for the open front
// to have any height.
void folder(QPainter &p, const QRectF &r, bool open)
{
    QPainterPath back;
    back.moveTo(r.left(), r.top() + 3);
    back.lineTo(r.left() + r.width() * 0.38, r.top() + 3);
    back.lineTo(r.left() + r.width() * 0.46, r.top() + 6);
    back.lineTo(r.right(), r.top() + 6);
    back.lineTo(r.right(), r.bottom());
    back.lineTo(r.left(), r.bottom());
    back.closeSubpath();
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(QColor(0xe0, 0xa4, 0x2b));
    p.drawPath(back);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xff, 0xe0, 0x8a));
    g.setColorAt(1, QColor(0xf3, 0xb9, 0x3a));
    p.setBrush(g);
    QPainterPath front;
    if (open) {
        // The open front is a slanted shape that reaches 2 units beyond the right edge. The caller
        // has to leave that room: drawOpen's folder ends at 27.5, so the front reaches 29.5 of 32.
        front.moveTo(r.left() + 4, r.top() + 11);
        front.lineTo(r.right() + 2, r.top() + 11);
        front.lineTo(r.right() - 2, r.bottom());
        front.lineTo(r.left(), r.bottom());
    } else {
        front.addRoundedRect(QRectF(r.left(), r.top() + 9, r.width(), r.height() - 9), 1.5, 1.5);
    }
    front.closeSubpath();
    p.drawPath(front);
}

void magnifier(QPainter &p, const QPointF &centre, qreal radius)
{
    // 0.72 of the radius on both axes is about 1.02 radii along the diagonal, so the handle starts
    // at the rim. It is drawn before the glass, which covers its inner end.
    const QPointF handleFrom = centre + QPointF(radius * 0.72, radius * 0.72);
    const QPointF handleTo = centre + QPointF(radius * 1.75, radius * 1.75);
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x1c), radius * 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handleFrom, handleTo);
    QRadialGradient glass(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
    // The glass is slightly transparent, so lines of a page drawn beforehand shimmer through it.
    glass.setColorAt(0, QColor(0xff, 0xff, 0xff, 235));
    glass.setColorAt(1, QColor(0x9c, 0xcc, 0xf0, 220));
    p.setPen(QPen(QColor(0x4b, 0x55, 0x63), radius * 0.28));
    p.setBrush(glass);
    p.drawEllipse(centre, radius, radius);
}

void page(QPainter &p, const QRectF &r, int lines)
{
    roundedBox(p, r, Qt::white, QColor(0xee, 0xf1, 0xf5), 1.5);
    p.setPen(QPen(QColor(0x7f, 0x8c, 0x9d), 1.3));
    // The lines share the height that remains after 6 units of margin. A page 20 high with 4 lines
    // gets a step of 3.5, putting them 5.75, 9.25, 12.75 and 16.25 below its top.
    const qreal step = (r.height() - 6) / qreal(lines);
    for (int i = 0; i < lines; ++i) {
        const qreal y = r.top() + 4 + step * (i + 0.5);
        // Odd lines end 3 units earlier, which gives the ragged edge of written text.
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - (i % 2 ? 6 : 3), y));
    }
}

void arrow(QPainter &p, const QPointF &from, const QPointF &to, const QColor &colour, qreal width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // Runs backwards from the tip, so that turning it 40 degrees either way gives the two sides of
    // the head. Their length follows the stroke: a width of 2.6 gives 4.94.
    const QLineF line(to, from);
    QLineF a = line;
    a.setLength(width * 1.9);
    a.setAngle(line.angle() + 40);
    QLineF b = line;
    b.setLength(width * 1.9);
    b.setAngle(line.angle() - 40);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({to, a.p2(), b.p2()}));
}

// Needs about 7.1 units around its centre, counting half the white rim; at (24, 24) it ends just
// inside the grid.
void plusBadge(QPainter &p, const QPointF &centre)
{
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(0x2e, 0x9e, 0x44));
    p.drawEllipse(centre, 6.5, 6.5);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre - QPointF(3.2, 0), centre + QPointF(3.2, 0));
    p.drawLine(centre - QPointF(0, 3.2), centre + QPointF(0, 3.2));
}

// Kept apart from drawCopy because copySymbol() uses the same picture for the small copy buttons
// and the drop-down items.
void copyPages(QPainter &p)
{
    page(p, QRectF(4.5, 2.5, 16, 20), 4);
    page(p, QRectF(11.5, 9.5, 16, 20), 4);
}

void drawOpen(QPainter &p)
{
    framedPicture(p, QRectF(9, 3, 17, 13));
    // Drawn after the picture, so the folder hides its lower part and the picture seems to stand
    // inside.
    folder(p, QRectF(2.5, 8.5, 25, 19), true);
}

void drawNew(QPainter &p)
{
    framedPicture(p, QRectF(2.5, 4.5, 25, 19));
    plusBadge(p, QPointF(24, 24));
}

void drawWallpaper(QPainter &p)
{
    roundedBox(p, QRectF(1.5, 3.5, 29, 20), QColor(0x5b, 0x64, 0x72), QColor(0x2c, 0x33, 0x3d));
    // Inset 2.5 units from the monitor's body, which leaves a dark bezel.
    landscape(p, QRectF(4, 6, 24, 15));
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(QColor(0x8a, 0x93, 0xa0));
    p.drawRect(QRectF(13, 23.5, 6, 3.5));
    p.drawRoundedRect(QRectF(8.5, 26.5, 15, 3), 1, 1);
}

void drawParameter(QPainter &p)
{
    roundedBox(p, QRectF(2.5, 3.5, 27, 25), QColor(0xfd, 0xfd, 0xfd), QColor(0xe6, 0xea, 0xef));
    // The knobs' x positions on the three rails, which run from 6.5 to 25.5. Both arrays need one
    // value per pass of the loop.
    const qreal knobs[] = {20, 10, 16};
    const QColor colours[] = {QColor(0xd9, 0x53, 0x4f), QColor(0x2f, 0x7f, 0xd0), QColor(0x3a, 0xa5, 0x4a)};
    for (int i = 0; i < 3; ++i) {
        const qreal y = 9.5 + i * 7;
        p.setPen(QPen(QColor(0x8d, 0x97, 0xa5), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6.5, y), QPointF(25.5, y));
        p.setPen(QPen(Outline, 1));
        p.setBrush(colours[i]);
        p.drawEllipse(QPointF(knobs[i], y), 3, 3);
    }
}

void drawGroupOpen(QPainter &p)
{
    framedPicture(p, QRectF(2.5, 2.5, 18, 14));
    framedPicture(p, QRectF(7.5, 7.5, 18, 14));
    // From bottom to top: the head is at the second point.
    arrow(p, QPointF(23, 30), QPointF(23, 19), QColor(0x2e, 0x9e, 0x44), 2.6);
}

void drawGroupSave(QPainter &p)
{
    roundedBox(p, QRectF(3.5, 3.5, 25, 25), QColor(0x4d, 0x7e, 0xc4), QColor(0x2b, 0x55, 0x93), 2);
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(0xdf, 0xe4, 0xea));
    p.drawRect(QRectF(9, 3.5, 14, 8));
    p.setBrush(QColor(0x2b, 0x55, 0x93));
    p.drawRect(QRectF(18, 5, 3, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 15, 18, 12));
    // Goes on last, 1.5 units inside the white label.
    landscape(p, QRectF(8.5, 16.5, 15, 9));
}

void drawCopy(QPainter &p)
{
    copyPages(p);
}

void drawExif(QPainter &p)
{
    // A camera with its data sheet.
    roundedBox(p, QRectF(2.5, 9.5, 27, 18), QColor(0x6b, 0x73, 0x80), QColor(0x31, 0x37, 0x40), 3);
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(QColor(0x4d, 0x55, 0x61));
    p.drawRoundedRect(QRectF(10.5, 5.5, 11, 5), 1.5, 1.5);
    // The highlight's centre lies up and left of the lens centre at (16, 18.5), which makes the
    // glass look curved.
    QRadialGradient lens(QPointF(14.5, 16.5), 9);
    lens.setColorAt(0, QColor(0x9f, 0xd4, 0xff));
    lens.setColorAt(0.5, QColor(0x1f, 0x4e, 0x86));
    lens.setColorAt(1, QColor(0x0c, 0x16, 0x24));
    p.setBrush(lens);
    p.setPen(QPen(QColor(0xc9, 0xcf, 0xd6), 1.6));
    p.drawEllipse(QPointF(16, 18.5), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd2, 0x3f));
    p.drawRect(QRectF(24, 12, 3, 2));
    // "i" badge
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(0x2f, 0x7f, 0xd0));
    p.drawEllipse(QPointF(25.5, 25.5), 5.5, 5.5);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25.5, 24.5), QPointF(25.5, 28));
    // A single point with a round pen 2 units wide becomes the dot of the "i".
    p.drawPoint(QPointF(25.5, 22));
}

void drawSearchList(QPainter &p)
{
    page(p, QRectF(3.5, 2.5, 19, 25), 6);
    // Must follow the page so that its lines can be seen through the glass.
    magnifier(p, QPointF(19, 17), 6.5);
}

void drawSearch(QPainter &p)
{
    magnifier(p, QPointF(13, 12), 8.5);
}

void drawSearchNext(QPainter &p)
{
    magnifier(p, QPointF(11, 11), 7.5);
    arrow(p, QPointF(15, 26), QPointF(29, 26), QColor(0x2e, 0x9e, 0x44), 2.6);
}

void drawGlassfold(QPainter &p)
{
    // A page of thumbnails.
    roundedBox(p, QRectF(1.5, 3.5, 29, 25), QColor(0x50, 0x58, 0x66), QColor(0x2c, 0x33, 0x3d), 2.5);
    // Thumbnails 7 wide start at x = 4, 12.5 and 21, and the rows at y = 6.5 and 17, so the grid
    // ends at (28, 25.5), inside the frame.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            landscape(p, QRectF(4 + col * 8.5, 6.5 + row * 10.5, 7, 8.5));
}

void drawPhotos(QPainter &p)
{
    p.save();
    p.translate(15, 17);
    p.rotate(-12);
    roundedBox(p, QRectF(-12, -10, 22, 19), Qt::white, QColor(0xee, 0xee, 0xee), 1.5);
    // Rotations add up: after the -12 degrees above, this second print stands at +8. The
    // surrounding save and restore undo both along with the shift of origin.
    p.rotate(20);
    roundedBox(p, QRectF(-9, -9, 22, 19), Qt::white, QColor(0xee, 0xee, 0xee), 1.5);
    landscape(p, QRectF(-7, -7, 18, 12.5));
    p.restore();
}

void drawPaint(QPainter &p)
{
    // A palette with a brush.
    QPainterPath palette;
    palette.addEllipse(QRectF(2.5, 5.5, 25, 21));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(13, 17, 6, 5));
    p.setPen(QPen(Outline, 1.2));
    QLinearGradient wood(QPointF(0, 5), QPointF(0, 27));
    wood.setColorAt(0, QColor(0xf1, 0xd3, 0x9b));
    wood.setColorAt(1, QColor(0xd2, 0xa4, 0x5e));
    p.setBrush(wood);
    // Subtracting the thumb hole leaves it truly transparent, so the button's background shows
    // through.
    p.drawPath(palette.subtracted(thumb));
    const QPointF spots[] = {{8.5, 12}, {14, 9.5}, {20.5, 11}, {8, 19}};
    const QColor colours[] = {QColor(0xd9, 0x3b, 0x3b), QColor(0xf5, 0xc5, 0x18), QColor(0x2f, 0x7f, 0xd0),
                              QColor(0x3a, 0xa5, 0x4a)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawEllipse(spots[i], 2.6, 2.6);
    }
    p.setPen(QPen(QColor(0x7a, 0x4a, 0x1e), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 4), QPointF(21, 19));
    p.setPen(QPen(QColor(0x35, 0x3b, 0x48), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21.5, 18), QPointF(19.5, 22));
}

void drawBackup(QPainter &p)
{
    roundedBox(p, QRectF(2.5, 12.5, 27, 14), QColor(0xd4, 0xd9, 0xe0), QColor(0x9a, 0xa3, 0xaf), 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0xd1, 0x4f));
    p.drawEllipse(QPointF(24.5, 21.5), 1.6, 1.6);
    p.setPen(QPen(QColor(0x5d, 0x66, 0x73), 1.2));
    p.drawLine(QPointF(6, 21.5), QPointF(17, 21.5));
    // A circular arrow above the drive.
    p.setPen(QPen(QColor(0x2e, 0x9e, 0x44), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. This
    // one starts at 200 degrees and sweeps 250, ending at the top; the arrowhead below sits at its
    // start.
    p.drawArc(QRectF(9, 1.5, 14, 14), 200 * 16, 250 * 16);
    const QPointF tip(9.6, 11.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x9e, 0x44));
    p.drawPolygon(QPolygonF({tip + QPointF(-3.4, -3.0), tip + QPointF(3.0, -2.2), tip + QPointF(0.2, 3.2)}));
}

void drawExit(QPainter &p)
{
    QRadialGradient g(QPointF(13, 12), 16);
    g.setColorAt(0, QColor(0xf2, 0x6d, 0x60));
    g.setColorAt(1, QColor(0xb3, 0x26, 0x1e));
    p.setPen(QPen(QColor(0x7a, 0x16, 0x10), 1.2));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setPen(QPen(Qt::white, 2.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starts at 125 degrees and sweeps 290 to 55, leaving a gap of 70 degrees at the top for the
    // vertical stroke.
    p.drawArc(QRectF(9, 9.5, 14, 14), 125 * 16, 290 * 16);
    p.drawLine(QPointF(16, 7), QPointF(16, 15.5));
}

using Painter = std::function<void(QPainter &)>;

// Each size is painted afresh instead of being scaled from one bitmap, which keeps edges sharp.
// The scale maps the 32-unit grid to the pixmap, for example 0.5 at 16 pixels and 2 at 64, and pen
// widths shrink or grow with it.
QIcon drawn(const Painter &paint)
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64}) {
        QPixmap pm(side, side);
        // A new pixmap has undefined content, so it is cleared before painting.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(side / 32.0, side / 32.0);
        paint(p);
        // Painting has to be finished before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

Painter painterFor(int index)
{
    // Image-editor slots are tested first and share one picture, so their numbers do not appear in
    // the switch. A number unknown to both yields a fully transparent icon.
    if (ToolButtonRow::slotOfButton(index) > 0)
        return drawPaint;
    switch (index) {
    case 0: return drawOpen;
    case 1: return drawNew;
    case 2: return drawWallpaper;
    case 3: return drawParameter;
    case 4: return drawGroupOpen;
    case 5: return drawGroupSave;
    case 6: return drawSearch;
    case 7: return drawSearchNext;
    case 9: return drawGlassfold;
    case 11: return drawExit;
    case 12: return drawCopy;
    case 13: return drawSearchList;
    case 15: return drawExif;
    case 16: return drawPhotos;
    case 21: return drawBackup;
    default: return [](QPainter &) {};
    }
}

}  // namespace

// The order is a contract: SurfaceCommands matches these items to menu entries by position and
// handles choices by number, with "GUID" as 4. Moving or inserting an item means changing both
// places there.
const QStringList &ToolButtonRow::copyItems()
{
    static const QStringList items = {QStringLiteral("Bild"), QStringLiteral("Exif"), QStringLiteral("GPS"),
                                      QStringLiteral("GUID"), QStringLiteral("Info"), QStringLiteral("Name"),
                                      QStringLiteral("Instagram F6")};
    return items;
}

// Slots count from 1 so that 0 can mean "not a slot" and callers can test the result directly; a
// match at position 1 of SlotButtons returns 2.
int ToolButtonRow::slotOfButton(int index)
{
    for (size_t n = 0; n < SlotButtons.size(); ++n)
        if (SlotButtons[n] == index)
            return int(n) + 1;
    return 0;
}

const std::array<int, ToolButtonRow::ButtonCount> &ToolButtonRow::order()
{
    static const std::array<int, ButtonCount> indices = [] {
        std::array<int, ButtonCount> a{};
        // ButtonCount must not exceed the number of table rows, or this would read past the table.
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = kButtons[i].index;
        return a;
    }();
    return indices;
}

QIcon ToolButtonRow::picture(int index)
{
    return drawn(painterFor(index));
}

QIcon ToolButtonRow::copySymbol()
{
    // Drawn once, on first use, because pixmaps need a running GUI application.
    static const QIcon icon = drawn(copyPages);
    return icon;
}

ToolButtonRow::ToolButtonRow(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("cmdButton"));
    setMovable(false);
    setFloatable(false);
    // Keeps a right click from reaching the main window, whose standard menu could hide the bar.
    setContextMenuPolicy(Qt::PreventContextMenu);
    const int iconPixels = modFormUtils::twipsToPixelsY(360, parent);
    setIconSize(QSize(iconPixels, iconPixels));
    // Drawn once and shared, since the slots look alike.
    const QIcon slotPicture = picture(SlotButtons[0]);
    for (const ButtonDesign &d : kButtons) {
        auto *b = new EntryButton(QString::fromUtf8(d.caption), this);
        b->setObjectName(QStringLiteral("cmdButton%1").arg(d.index));
        b->setToolTip(QString::fromUtf8(d.tooltip));
        b->setIcon(slotOfButton(d.index) > 0 ? slotPicture : picture(d.index));
        b->setIconSize(iconSize());
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);  // a click leaves the focus in the list
        b->setMinimumHeight(modFormUtils::twipsToPixelsY(840, parent));
        // The designed width; a caption that needs more (a long program name) widens it.
        b->setMinimumWidth(modFormUtils::twipsToPixelsX(d.width, parent));
        const int index = d.index;
        // The lambda holds its own copy of the number. This signal leads to
        // SurfaceCommands::cmdButton_Click, which runs the entry.
        connect(b, &QToolButton::clicked, this, [this, index] { Q_EMIT buttonClick(index); });
        connect(b, &CommandButton::mouseEnter, this, [this, index] { Q_EMIT buttonMouseEnter(index); });
        cmdButton[size_t(index)] = b;
        addWidget(b);
    }
    // Valid only after the loop, which fills the array.
    CommandButton *copy = cmdButton[CopyButton];
    for (const QString &item : copyItems())
        copy->addDropDownItem(item, copySymbol());
    connect(copy, &CommandButton::dropDownClick, this,
            [this](int item, const QString &caption) { Q_EMIT dropDownClick(CopyButton, item, caption); });
}

// Joins buttons and entries by object name. A button without a match keeps its designed look and
// carries no entry. Slots have an empty caption and tooltip in the table, so their entries' own
// texts remain, and later changes to those reach the button through actionEvent.
void ToolButtonRow::carry(const QList<QAction *> &entries)
{
    for (const ButtonDesign &d : kButtons) {
        const QString name = QString::fromLatin1(d.entry);
        const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                        [&name](const QAction *a) { return a->objectName() == name; });
        if (found == entries.cend())
            continue;
        QAction *entry = *found;
        CommandButton *b = cmdButton[size_t(d.index)];
        // The button's caption, tooltip and picture go with the entry; the menu shows its
        // own caption and no picture.
        if (*d.caption)
            entry->setIconText(QString::fromUtf8(d.caption));
        if (*d.tooltip)
            entry->setToolTip(QString::fromUtf8(d.tooltip));
        // Must precede setDefaultAction(), which copies the entry's icon to the button and would
        // otherwise replace the drawn picture.
        entry->setIcon(b->icon());
        entry->setIconVisibleInMenu(false);
        b->setDefaultAction(entry);
        // setDefaultAction() has just taken over the entry's checkable state, so it is switched
        // off again here.
        b->setCheckable(false);
    }
}
