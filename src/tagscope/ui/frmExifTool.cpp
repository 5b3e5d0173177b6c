/*
 * Builds the main window and carries its state between the settings and the controls. Form_Load
 * has to follow the constructor: it puts the stored place, font, boxes, column widths and language
 * into controls that already exist. A picture comes in through CommandAbfrage or cmdDatei_Click,
 * which set the path box, ExifTextDatei and m_reportPicture together, then show a usable report at
 * once or start an ExifTool run. The first close stores the layout again and clears up report
 * files. Places are stored in twips and converted to pixels for Qt.
 */
#include "tagscope/ui/frmExifTool.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>

#include "common/core/ExifToolText.h"
#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/frmInfo.h"
#include "common/ui/modFarbverlauf.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "controls/ListView.h"
#include "tagscope/core/TagList.h"
#include "tagscope/ui/ClickLabel.h"
#include "tagscope/ui/TagscopeHelpMenu.h"

namespace {

using namespace TagscopeSettings;
using modFormUtils::pixelsToTwipsX;
using modFormUtils::pixelsToTwipsY;
using modFormUtils::twipsRect;
using modFormUtils::twipsToPixelsX;
using modFormUtils::twipsToPixelsY;

constexpr QColor CheckBack = DialogColors::vbColor(0xEEE0D4);
constexpr QColor OptionBack = DialogColors::vbColor(0xECDED0);

QFont sizedFont(double points)
{
    QFont f = dialogFont();
    f.setPointSizeF(points);
    return f;
}

// The palette colour alone is not painted for a plain child widget; autoFillBackground makes it
// cover the gradient behind.
void paintBack(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QCheckBox *checkBox(QWidget *parent, const QString &caption, const QString &tooltip)
{
    auto *box = new QCheckBox(caption, parent);
    box->setToolTip(tooltip);
    box->setFont(sizedFont(9.75));
    paintBack(box, CheckBack);
    return box;
}

// A design place in a row, widened where this desktop's font needs more room than the
// design gave, and moved right of its left neighbour.
void place(QWidget *w, int left, int top, int width, int height, const QWidget *neighbour, const QWidget *on)
{
    QRect r = twipsRect(left, top, width, height, on);
    r.setWidth(std::max(r.width(), w->sizeHint().width()));
    // The neighbour must have its final place already, so a row is placed from left to right. A
    // neighbour whose right() is 319 pushes this control to 327 at least; moveLeft keeps the width
    // found above.
    if (neighbour)
        r.moveLeft(std::max(r.left(), neighbour->geometry().right() + 8));
    w->setGeometry(r);
}

CommandButton *button(QWidget *parent, const QString &caption, const QString &tooltip)
{
    auto *b = new CommandButton(caption, parent);
    b->setToolTip(tooltip);
    return b;
}

}  // namespace

frmExifTool::frmExifTool(TagscopeState &state, QWidget *parent) : QMainWindow(parent), m_state(state)
{
    setWindowTitle(QStringLiteral("Tagscope - Velmora"));
    setFont(dialogFont(9));
    m_central = new QWidget(this);
    setCentralWidget(m_central);
    modFarbverlauf::Farbverlauf(m_central, DialogColors::Back, DialogColors::GradientEnd, 1);
    // The controls and the camera panel are children of m_central, so it has to exist before these
    // calls.
    buildControls();
    buildCameraPanel();
    buildMenus();
    if (m_state.shell) {
        // The shell belongs to the state and can outlive this window, with the callback still in
        // it. The guarded pointer turns null when the window is gone, and a late failure is then
        // ignored.
        QPointer<frmExifTool> self(this);
        m_state.shell->openFailed = [self](const QString &what, const QString &why) {
            if (self)
                self->m_help->openProblem(what, why);
        };
    }
    chooseFile = [this](const QString &startPath) {
        return QFileDialog::getOpenFileName(
            this, QStringLiteral("Foto auswählen"), startPath,
            QStringLiteral("JPEG (*.jpg);;PNG (*.png);;BMP (*.bmp);;alle Dateien (*)"));
    };
}

// Defined here and not in the header, because the unique_ptr to TagscopeHelpMenu needs the
// complete type to delete it.
frmExifTool::~frmExifTool() = default;

void frmExifTool::buildControls()
{
    QWidget *c = m_central;
    ui.txtBildpfad = new CaptionTextBox(QStringLiteral("Photo:"), c);
    ui.txtBildpfad->setAutoSelectClick(true);
    ui.txtBildpfad->setGeometry(twipsRect(150, 150, 9765, 360, this));

    ui.cmdDatei = new CommandButton(c);
    ui.cmdDatei->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ui.cmdDatei->setGeometry(twipsRect(10050, 150, 390, 360, this));
    connect(ui.cmdDatei, &QToolButton::clicked, this, &frmExifTool::cmdDatei_Click);

    ui.imgFoto = new ClickLabel(c);
    ui.imgFoto->setToolTip(QStringLiteral(" Show with MS Photo "));
    ui.imgFoto->setCursor(Qt::UpArrowCursor);
    ui.imgFoto->setAlignment(Qt::AlignCenter);
    ui.imgFoto->setGeometry(twipsRect(150, 3900, 2888, 1740, this));
    // Press and release move the picture by one pixel in opposite directions, relative to where it
    // is, so the pair brings it back to its place.
    connect(ui.imgFoto, &ClickLabel::mouseDown, this, [this] { ui.imgFoto->move(ui.imgFoto->pos() + QPoint(1, 1)); });
    connect(ui.imgFoto, &ClickLabel::mouseUp, this, [this] { ui.imgFoto->move(ui.imgFoto->pos() - QPoint(1, 1)); });
    connect(ui.imgFoto, &ClickLabel::clicked, this, &frmExifTool::imgFoto_Click);

    ui.chkExiftool = checkBox(c, QStringLiteral("ExifTool show"), QStringLiteral(" the Dos window remains open "));
    place(ui.chkExiftool, 3255, 4050, 1545, 315, nullptr, this);
    ui.chkTXT = checkBox(c, QStringLiteral("TXT save"),
                      QStringLiteral(" do not delete the text file created by ExifTool  "));
    place(ui.chkTXT, 4950, 4050, 1215, 315, ui.chkExiftool, this);
    ui.chkSort = checkBox(c, QStringLiteral("List sort"), QString());
    place(ui.chkSort, 6255, 4050, 1125, 315, ui.chkTXT, this);
    // toggled also fires when RegistryLesen sets a box, but not when the state stays the same: a
    // stored 0 put into an unchecked box runs no handler.
    connect(ui.chkExiftool, &QCheckBox::toggled, this, &frmExifTool::chkExiftool_Click);
    connect(ui.chkTXT, &QCheckBox::toggled, this, &frmExifTool::chkTXT_Click);
    connect(ui.chkSort, &QCheckBox::toggled, this, &frmExifTool::chkSort_Click);

    ui.cboSprache = new QComboBox(c);
    ui.cboSprache->setEditable(true);
    // Text typed into the box is not added to the list of codes.
    ui.cboSprache->setInsertPolicy(QComboBox::NoInsert);
    ui.cboSprache->setToolTip(QStringLiteral(" Language "));
    ui.cboSprache->setFont(sizedFont(9.75));
    place(ui.cboSprache, 7425, 4000, 765, 375, ui.chkSort, this);
    // activated reports a choice by the user only, so Form_Load can fill and preset the box
    // without running the handler.
    connect(ui.cboSprache, &QComboBox::activated, this, &frmExifTool::cboSprache_Click);

    ui.cmdExif = button(c, QStringLiteral("ExifTool"), QStringLiteral(" generate Exif data again "));
    ui.cmdExif->setGeometry(twipsRect(3255, 4575, 1065, 430, this));
    ui.cmdAnzeigen = button(c, QStringLiteral("Show"), QStringLiteral(" show exif data again "));
    ui.cmdAnzeigen->setGeometry(twipsRect(4565, 4575, 1065, 430, this));
    ui.cmdCopy = button(c, QStringLiteral("Copy"), QString());
    ui.cmdCopy->setGeometry(twipsRect(5875, 4575, 1065, 430, this));
    ui.cmdExit = button(c, QStringLiteral("End"), QString());
    ui.cmdExit->setGeometry(twipsRect(7185, 4575, 1065, 435, this));
    ui.cmdExit->setCancel(true);
    connect(ui.cmdExif, &QToolButton::clicked, this, &frmExifTool::cmdExif_Click);
    connect(ui.cmdAnzeigen, &QToolButton::clicked, this, &frmExifTool::cmdAnzeigen_Click);
    connect(ui.cmdCopy, &QToolButton::clicked, this, &frmExifTool::cmdCopy_Click);
    connect(ui.cmdExit, &QToolButton::clicked, this, &QWidget::close);

    m_optGroup = new QButtonGroup(this);
    int left = 3255;  // the row starts beside the thumbnail, under the buttons
    const auto groups = TagList::groupButtons();
    for (int i = 0; i < int(groups.size()); ++i) {
        auto *opt = new QRadioButton(QString::fromLatin1(groups[size_t(i)].caption), c);
        opt->setToolTip(QString::fromLatin1(groups[size_t(i)].tooltip));
        opt->setFont(sizedFont(9.75));
        paintBack(opt, OptionBack);
        opt->adjustSize();
        // Widths are measured from the real font, then the next button starts 90 twips further on.
        // At 15 twips to a pixel, a 60 pixel button gets 900 + 120 = 1020 twips, and its neighbour
        // starts at 3255 + 1020 + 90 = 4365.
        const int width = pixelsToTwipsX(opt->sizeHint().width(), this) + 120;
        opt->setGeometry(twipsRect(left, 5250, width, 315, this));
        left += width + 90;
        // The id is the index in groupButtons(), and idClicked passes it on to optExif_Click. The
        // array ui.optExif has six places, so groupButtons() must not return more entries than
        // that.
        m_optGroup->addButton(opt, i);
        ui.optExif[size_t(i)] = opt;
    }
    // idClicked answers the user's clicks only, so this first choice does not call optExif_Click.
    ui.optExif[0]->setChecked(true);
    connect(m_optGroup, &QButtonGroup::idClicked, this, &frmExifTool::optExif_Click);

    ui.lvwExifTool = new ListView(c);
    ui.lvwExifTool->items().setColumns({QStringLiteral("Lable"), QStringLiteral("Value")});
    // The list counts its columns from 1, as the loops that load and store the widths do.
    ui.lvwExifTool->setColWidth(1, twipsToPixelsX(4000, this));
    ui.lvwExifTool->setColWidth(2, twipsToPixelsX(6000, this));
    ui.lvwExifTool->setMultiSelect(true);
    // Values are long ("Program AE", dates, lens names): the value column takes the width
    // the label column leaves, instead of cutting text beside an empty half of the list.
    ui.lvwExifTool->header()->setStretchLastSection(true);
    ui.lvwExifTool->setGeometry(twipsRect(150, 5700, 10380, 5595, this));
    connect(ui.lvwExifTool, &ListView::columnClick, this, &frmExifTool::lvwExifTool_ColumnClick);
}

void frmExifTool::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&End"), this, &QWidget::close);
    m_help = std::make_unique<TagscopeHelpMenu>(m_state, this, menuBar());
}

QString frmExifTool::setting(const Key &key) const
{
    return value(*m_state.settings, key);
}

void frmExifTool::setSetting(const Key &key, const QString &text)
{
    // Each value is followed by its own sync(), so a toggled box is not held back until the window
    // closes.
    setValue(*m_state.settings, key, text);
    m_state.settings->sync();
}

void frmExifTool::Form_Load()
{
    setSetting(ProgrammName, QString::fromLatin1(ProgrammNameValue));
    setSetting(ErscheinungsJahr, QString::fromLatin1(ErscheinungsJahrValue));
    RegistryLesen();
    lvw_SpaltenbreiteLaden();
    ui.cboSprache->clear();
    ui.cboSprache->addItems(ExifToolText::languageCodes());
    // Set after the list is filled, because filling an empty box selects its first entry. The box
    // is editable, so a stored code that is not in the list is still shown.
    ui.cboSprache->setCurrentText(setting(TagscopeSprache));
}

void frmExifTool::RegistryLesen()
{
    // Position and size are each taken as a pair: if one number of a pair is unreadable, neither
    // is used. At 15 twips to a pixel the default size of 10920 by 12360 twips gives 728 by 824
    // pixels.
    const auto top = number(*m_state.settings, ExiftoolTop);
    const auto left = number(*m_state.settings, ExiftoolLeft);
    const auto height = number(*m_state.settings, ExiftoolHeight);
    const auto width = number(*m_state.settings, ExiftoolWidth);
    if (top && left)
        move(twipsToPixelsX(*left, this), twipsToPixelsY(*top, this));
    if (height && width && *height > 0 && *width > 0)
        resize(twipsToPixelsX(*width, this), twipsToPixelsY(*height, this));
    // Whole on the screen it opens on, whatever screen or scale the place was stored for.
    modFormUtils::FitToScreen(this);

    QFont font = dialogFont();
    // The stored family comes first and the dialog font's families follow, so text still has a
    // font where the stored one is not installed.
    font.setFamilies(QStringList{setting(ProgSchriftName)} + dialogFont().families());
    // A size that is not a number, not above 0 or not below 200 leaves the dialog font's own size.
    if (const auto size = toNumber(setting(ProgSchriftSize)); size && *size > 0 && *size < 200)
        font.setPointSizeF(*size);
    ui.txtBildpfad->setFont(font);
    ui.lvwExifTool->setFont(ui.txtBildpfad->font());

    // A changed box runs its handler, as a click would.
    if (const auto v = toWholeNumber(setting(ExiftoolCheck)))
        ui.chkExiftool->setChecked(*v != 0);
    if (const auto v = toWholeNumber(setting(TXTcheck)))
        ui.chkTXT->setChecked(*v != 0);
    // A stored 1 runs chkSort_Click, which turns sorting on while the list is still empty at
    // start-up; rows filled in later meet a list that already sorts.
    if (const auto v = toWholeNumber(setting(ExiftoolSort)))
        ui.chkSort->setChecked(*v != 0);
}

void frmExifTool::lvw_SpaltenbreiteLaden()
{
    const Key *keys[] = {&ExiftoolHeader1, &ExiftoolHeader2};
    for (int i = 1; i <= ui.lvwExifTool->items().columns() && i <= 2; ++i) {
        // A missing number or a negative one keeps the width given in buildControls; 0 is
        // accepted.
        if (const auto w = number(*m_state.settings, *keys[i - 1]); w && *w >= 0)
            ui.lvwExifTool->setColWidth(i, twipsToPixelsX(*w, this));
    }
}

void frmExifTool::lvw_SpaltenbreiteSpeichern()
{
    const Key *keys[] = {&ExiftoolHeader1, &ExiftoolHeader2};
    // Stored in twips, the counterpart of lvw_SpaltenbreiteLaden, so the width keeps its size when
    // the screen scale differs next time.
    for (int i = 1; i <= ui.lvwExifTool->items().columns() && i <= 2; ++i)
        setSetting(*keys[i - 1], numberText(pixelsToTwipsX(ui.lvwExifTool->colWidth(i), this)));
}

void frmExifTool::CommandAbfrage(const QString &commandLine)
{
    if (commandLine.isEmpty())
        return;
    // A relative name is resolved against the current directory here, so the path box and the
    // report lookup both work with the absolute path.
    const QString picture = QFileInfo(QString(commandLine).remove(u'"')).absoluteFilePath();
    ui.txtBildpfad->setText(picture);
    ExifTextDatei = ReportFiles::cachedReport(picture);
    m_reportPicture = picture;
    // The report is tested before the picture: if a usable one is there, it is shown even when the
    // picture itself is gone. Only without a report does a missing picture give an error.
    if (ExifToolText::isUsableReport(ExifTextDatei)) {
        cmdAnzeigen_Click();
    } else if (!QFileInfo(picture).isFile()) {
        modMsgKesp::ErrorBox(this, 53, QStringLiteral("File not found: ") + picture,
                             QStringLiteral("frmExifTool_CommandAbfrage"));
    } else {
        cmdExif_Click();
    }
}

void frmExifTool::cmdDatei_Click()
{
    // setBusy already disables the button; this test also stops a direct call while ExifTool runs.
    if (m_running)
        return;
    const QString chosen = chooseFile ? chooseFile(ui.txtBildpfad->text()) : QString();
    if (chosen.isEmpty())
        return;  // cancelled: nothing changes
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // ExifTextDatei still names the previous picture's report here, so this has to happen before
    // it is assigned below.
    if (!ui.chkTXT->isChecked())
        m_state.reports->removeIfOwn(ExifTextDatei);
    ui.lvwExifTool->items().clear();
    const QString picture = QFileInfo(chosen).absoluteFilePath();
    ui.txtBildpfad->setText(picture);
    clearCameraLabels();
    ExifTextDatei = ReportFiles::cachedReport(picture);
    m_reportPicture = picture;
    // Override cursors are stacked, so each one set needs its own restore. This one ends before
    // the report is shown or a run begins, where setBusy may push another.
    QApplication::restoreOverrideCursor();
    if (ExifToolText::isUsableReport(ExifTextDatei))
        cmdAnzeigen_Click();
    else
        cmdExif_Click();
}

void frmExifTool::chkExiftool_Click()
{
    setSetting(ExiftoolCheck, ui.chkExiftool->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmExifTool::chkTXT_Click()
{
    setSetting(TXTcheck, ui.chkTXT->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmExifTool::chkSort_Click()
{
    ListViewModel &items = ui.lvwExifTool->items();
    if (!ui.chkSort->isChecked()) {
        items.clearHeaderIcons();
        // Sorting goes off before the list is shown again, so the refill meets an unsorted list.
        items.setSorted(false);
        cmdAnzeigen_Click();  // back to the file's order
    } else {
        items.setSorted(true);
        items.setHeaderIcon(1, ListView::arrowIcon(true));
        items.setHeaderIcon(2, ListView::arrowIcon(true));
    }
    setSetting(ExiftoolSort, ui.chkSort->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmExifTool::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmExifTool::Form_Resize()
{
    // A resize event can only be handled once the central widget is there.
    if (!m_central)
        return;
    const int innerWidth = pixelsToTwipsX(m_central->width(), this);
    const int innerHeight = pixelsToTwipsY(m_central->height(), this);
    const int listTop = pixelsToTwipsY(ui.lvwExifTool->y(), this);
    // A size that would not be positive leaves the control as it was.
    const int listWidth = innerWidth - 300;
    // The camera panel copies the list's new width, which keeps their right edges in line.
    if (listWidth > 0) {
        ui.lvwExifTool->resize(twipsToPixelsX(listWidth, this), ui.lvwExifTool->height());
        ui.fraKamera->resize(ui.lvwExifTool->width(), ui.fraKamera->height());
    }
    // The button moves first, because the path box takes its width from the button's new place.
    // With 10680 twips inside and a 390 twip button, the button goes to 10680 - 390 - 150 = 10140.
    // The box gets 10140 - 250 = 9890 and, starting at 150, ends 100 twips before the button.
    const int fileLeft = innerWidth - pixelsToTwipsX(ui.cmdDatei->width(), this) - 150;
    if (fileLeft > 0)
        ui.cmdDatei->move(twipsToPixelsX(fileLeft, this), ui.cmdDatei->y());
    const int pathWidth = pixelsToTwipsX(ui.cmdDatei->x(), this) - 250;
    if (pathWidth > 0)
        ui.txtBildpfad->resize(twipsToPixelsX(pathWidth, this), ui.txtBildpfad->height());
    // The list keeps its top and takes the height that is left, less a margin of 100 twips: 11500
    // inside with the top at 5700 gives 5700.
    const int listHeight = innerHeight - listTop - 100;
    if (listHeight > 0)
        ui.lvwExifTool->resize(ui.lvwExifTool->width(), twipsToPixelsY(listHeight, this));
    // Comes last, since the limit passed here is half of the list's new width.
    ui.lvwExifTool->widenToContents(1, ui.lvwExifTool->width() / 2);
}

void frmExifTool::closeEvent(QCloseEvent *event)
{
    // close() can come more than once, from the End command and from the end of the session. The
    // flag lets the settings be stored and the files be removed only the first time.
    if (!m_closed)
        Form_Unload();
    event->accept();
}

void frmExifTool::Form_Unload()
{
    // x() and y() include the window frame while width() and height() leave it out. move() and
    // resize() in RegistryLesen take them in the same sense, so the window does not creep or grow
    // from one start to the next.
    setSetting(ExiftoolTop, numberText(pixelsToTwipsY(y(), this)));
    setSetting(ExiftoolLeft, numberText(pixelsToTwipsX(x(), this)));
    setSetting(ExiftoolHeight, numberText(pixelsToTwipsY(height(), this)));
    setSetting(ExiftoolWidth, numberText(pixelsToTwipsX(width(), this)));
    lvw_SpaltenbreiteSpeichern();
    // The same rule as in cmdDatei_Click: without "TXT save" the current report goes, if it is one
    // of this program's own.
    if (!ui.chkTXT->isChecked())
        m_state.reports->removeIfOwn(ExifTextDatei);
    // A report that could not go beside its picture does not outlive the window.
    m_state.reports->removePrivateFolder();
    m_closed = true;
}

// Calls must come in pairs, true then false: each true pushes one override cursor and each false
// pops one, so an extra false would take away a cursor set elsewhere. The Show and Copy buttons
// stay enabled during a run.
void frmExifTool::setBusy(bool busy)
{
    m_running = busy;
    ui.cmdExif->setEnabled(!busy);
    ui.cmdDatei->setEnabled(!busy);
    ui.cboSprache->setEnabled(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QString frmExifTool::pictureAbsolute() const
{
    // The text box can be edited by hand, so its path may be relative; it is then taken from the
    // current directory.
    return QFileInfo(ui.txtBildpfad->text()).absoluteFilePath();
}
