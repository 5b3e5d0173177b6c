// The camera panel, its maker link and the thumbnail.
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "common/core/ExifToolText.h"
#include "common/core/modDesktop2.h"
#include "common/core/modDesktop3.h"
#include "common/ui/DialogFont.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "tagscope/ui/ClickLabel.h"
#include "tagscope/ui/frmExifTool.h"
#include "tagscope/ui/TagscopeHelpMenu.h"

namespace {

// A picture fitted into a box in its proportions; an empty pixmap for no picture.
QPixmap fitted(const QImage &image, const QSize &box)
{
    // An image that failed to load becomes an empty pixmap, which clears the label it is set on.
    if (image.isNull() || box.isEmpty())
        return QPixmap();
    // The tighter side decides: 6000 by 4000 in a box of 111 by 77 becomes 111 by 74. Smaller
    // pictures are enlarged in the same way.
    return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QImage loadPicture(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QImage();
    // The error text is dropped on purpose of simplicity: callers only test for a null image.
    QString error;
    return modDesktop2::LoadPictureEx(path, error);
}

// The small sign beside a value of the panel.
QPixmap iconPicture(const QString &sign)
{
    QPixmap pm(22, 22);
    // A new pixmap has undefined content, so it is cleared before the rounded corners leave parts
    // of it uncovered.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x9E, 0xBF, 0xD8));
    p.setPen(QColor(0x00, 0x23, 0x35));
    // The half pixel inset centres the one pixel outline on whole pixels and keeps it inside the
    // 22 by 22 picture.
    p.drawRoundedRect(QRectF(0.5, 0.5, 21, 21), 5, 5);
    // Three-character signs such as "ISO" get the smaller font to fit the frame.
    QFont f = dialogFont(sign.size() > 2 ? 6 : 8);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, sign);
    return pm;
}

// The numbers are indexes into ui.lblExif. The ten cases are the same labels as in the places
// table of buildCameraPanel, so a label added there needs its sign here; a number not listed gives
// an empty sign.
QString iconSign(int label)
{
    switch (label) {
    case 0: return QStringLiteral("f/");
    case 1: return QStringLiteral("sec");
    case 2: return QStringLiteral("mm");
    case 3: return QStringLiteral("ISO");
    case 6: return QStringLiteral("[•]");
    case 7: return QStringLiteral("±");
    case 8: return QStringLiteral("P");
    case 9: return QStringLiteral("M");
    case 10: return QStringLiteral("WB");
    case 11: return QStringLiteral("∞");
    default: return QString();
    }
}

}  // namespace

void frmExifTool::buildCameraPanel()
{
    ui.fraKamera = new QFrame(m_central);
    ui.fraKamera->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    ui.fraKamera->setBackgroundRole(QPalette::Base);
    ui.fraKamera->setAutoFillBackground(true);
    // The frame itself is placed in twips, but its children below are placed in pixels.
    ui.fraKamera->setGeometry(modFormUtils::twipsRect(150, 600, 10380, 3240, this));

    QFont labelFont = dialogFont();
    labelFont.setPointSizeF(11.25);
    for (int i = 0; i < TagscopeCameraPanel::LabelCount; ++i) {
        auto *label = new ClickLabel(ui.fraKamera);
        label->setFont(labelFont);
        ui.lblExif[size_t(i)] = label;
        // The index is captured by value, since the loop variable is gone when a click arrives.
        // lblExif_Click then ignores labels other than the maker's.
        connect(label, &ClickLabel::clicked, this, [this, i] { lblExif_Click(i); });
    }
    ClickLabel *maker = ui.lblExif[TagscopeCameraPanel::MakerLabel];
    QPalette linkPalette = maker->palette();
    linkPalette.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
    maker->setPalette(linkPalette);
    maker->setCursor(Qt::UpArrowCursor);
    maker->setGeometry(12, 8, 585, 24);
    ui.lblExif[TagscopeCameraPanel::LensLabel]->setGeometry(12, 34, 585, 22);

    ui.picKamera = new QLabel(ui.fraKamera);
    ui.picKamera->setTextFormat(Qt::PlainText);
    ui.picKamera->setToolTip(QStringLiteral(" B 111 x H 77 Pixel "));
    ui.picKamera->setAlignment(Qt::AlignCenter);
    // Kamera fits the picture to this size, so changing it here also changes the scaling.
    ui.picKamera->setGeometry(12, 66, 111, 77);
    ui.picObjektiv = new QLabel(ui.fraKamera);
    ui.picObjektiv->setTextFormat(Qt::PlainText);
    ui.picObjektiv->setToolTip(QStringLiteral(" B 77 x H 111 Pixel "));
    ui.picObjektiv->setAlignment(Qt::AlignCenter);
    ui.picObjektiv->setGeometry(605, 8, 77, 111);

    // Two columns of five values, each behind its icon.
    struct Place { int label; int column; int row; };
    static constexpr Place places[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2},  {3, 0, 3},  {7, 0, 4},
                                       {6, 1, 0}, {8, 1, 1}, {9, 1, 2}, {10, 1, 3}, {11, 1, 4}};
    const auto &labels = TagscopeCameraPanel::iconLabels();
    for (int k = 0; k < int(labels.size()); ++k) {
        const int label = labels[size_t(k)];
        // The search result is used directly, so each number from iconLabels() must have an entry
        // in places; extend both together.
        const Place &place = *std::find_if(std::begin(places), std::end(places),
                                           [label](const Place &p) { return p.label == label; });
        const int x = place.column == 0 ? 140 : 395;
        // Label 7 is in column 0, row 4: its icon goes to x 140, y 64 + 4 * 29 = 180, and its text
        // starts at x 168. With a width of 225 the text ends before the second column at 395;
        // there 423 + 180 = 603 stays left of the lens picture at 605.
        const int y = 64 + place.row * 29;
        auto *icon = new QLabel(ui.fraKamera);
        icon->setPixmap(iconPicture(iconSign(label)));
        icon->setToolTip(TagscopeCameraPanel::iconTooltip(label));
        icon->setGeometry(x, y, 22, 22);
        ui.imgIcon[size_t(k)] = icon;
        ui.lblExif[size_t(label)]->setGeometry(x + 28, y - 1, place.column == 0 ? 225 : 180, 24);
    }
}

void frmExifTool::clearCameraLabels()
{
    // While ExifTool runs for another picture, the panel shows nothing of the last one.
    for (QLabel *label : ui.lblExif)
        label->clear();
}

void frmExifTool::Kamera()
{
    // The values are taken from the rows the list shows, so the list has to be filled before this
    // call.
    const TagscopeCameraPanel::Fill fill = TagscopeCameraPanel::Kamera(rowsInViewOrder(), m_state.programFolder);
    for (int i = 0; i < TagscopeCameraPanel::LabelCount; ++i)
        ui.lblExif[size_t(i)]->setText(fill.labels[size_t(i)]);
    // If there is no picture, the empty pixmap removes the one shown before, whereas showThumbnail
    // keeps the old one.
    ui.picKamera->setPixmap(fitted(loadPicture(fill.cameraPicture), ui.picKamera->size()));
    ui.picObjektiv->setPixmap(fitted(loadPicture(fill.lensPicture), ui.picObjektiv->size()));
}

void frmExifTool::lblExif_Click(int index)
{
    if (index != TagscopeCameraPanel::MakerLabel)
        return;
    // The address is worked out from the label's text at the moment of the click, so it follows
    // the camera shown. An empty address does nothing, without a message.
    const QString address = TagscopeCameraPanel::makerAddress(ui.lblExif[size_t(index)]->text());
    if (!address.isEmpty() && !m_state.shell->openAddress(address))
        m_help->openProblem(address, m_state.shell->openProblem());
}

void frmExifTool::showThumbnail(const QString &picturePath)
{
    const QImage image = loadPicture(picturePath);
    if (!image.isNull())  // an unreadable picture leaves the previous one
        ui.imgFoto->setPixmap(fitted(image, ui.imgFoto->size()));
}

void frmExifTool::imgFoto_Click()
{
    // An empty path box has nothing to open, not even a folder.
    if (ExifToolText::trimBlanks(ui.txtBildpfad->text()).isEmpty())
        return;
    const QString picture = pictureAbsolute();
    // The associated program is looked up only for an existing file; a missing picture gives an
    // empty name and takes the folder branch below.
    const QString program = QFileInfo(picture).isFile()
                                ? modDesktop3::GetAssociatedProgram(picture, *m_state.shell)
                                : QString();
    if (program.isEmpty()) {
        // No program for it, or the picture is gone: show its folder instead.
        const QString folder = QFileInfo(picture).absolutePath();
        // A folder that is gone as well is reported here instead of being passed to the shell.
        if (!QFileInfo(folder).isDir())
            m_help->openProblem(picture, QStringLiteral("Neither the picture nor its folder exists."));
        else if (!m_state.shell->openDocument(folder))
            m_help->openProblem(folder, m_state.shell->openProblem());
        return;
    }
    // The path is one element of the argument list, so blanks in it need no quoting.
    if (!m_state.runner->startDetached(program, {picture})) {
        modMsgKesp::ErrorBox(this, 5, QStringLiteral("The program could not be started: ") + program,
                             QStringLiteral("frmExiftool_imgFoto_Click"));
    }
}
