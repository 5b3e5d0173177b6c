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
    buildControls();
    buildCameraPanel();
    buildMenus();
    if (m_state.shell) {
        QPointer<frmExifTool> self(this);
        m_state.shell->openFailed = [self](const QString &what, const QString &why) {
            if (self)
                self->openProblem(what, why);
        };
    }
    chooseFile = [this](const QString &startPath) {
        return QFileDialog::getOpenFileName(
            this, QStringLiteral("Foto auswählen"), startPath,
            QStringLiteral("JPEG (*.jpg);;PNG (*.png);;BMP (*.bmp);;alle Dateien (*)"));
    };
}

frmExifTool::~frmExifTool() = default;

void frmExifTool::buildControls()
{
    QWidget *c = m_central;
    txtBildpfad = new CaptionTextBox(QStringLiteral("Photo:"), c);
    txtBildpfad->setAutoSelectClick(true);
    txtBildpfad->setGeometry(twipsRect(150, 150, 9765, 360, this));

    cmdDatei = new CommandButton(c);
    cmdDatei->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdDatei->setGeometry(twipsRect(10050, 150, 390, 360, this));
    connect(cmdDatei, &QToolButton::clicked, this, &frmExifTool::cmdDatei_Click);

    imgFoto = new ClickLabel(c);
    imgFoto->setToolTip(QStringLiteral(" Show with MS Photo "));
    imgFoto->setCursor(Qt::UpArrowCursor);
    imgFoto->setAlignment(Qt::AlignCenter);
    imgFoto->setGeometry(twipsRect(150, 3900, 2888, 1740, this));
    connect(imgFoto, &ClickLabel::mouseDown, this, [this] { imgFoto->move(imgFoto->pos() + QPoint(1, 1)); });
    connect(imgFoto, &ClickLabel::mouseUp, this, [this] { imgFoto->move(imgFoto->pos() - QPoint(1, 1)); });
    connect(imgFoto, &ClickLabel::clicked, this, &frmExifTool::imgFoto_Click);

    chkExiftool = checkBox(c, QStringLiteral("ExifTool show"), QStringLiteral(" the Dos window remains open "));
    place(chkExiftool, 3255, 4050, 1545, 315, nullptr, this);
    chkTXT = checkBox(c, QStringLiteral("TXT save"),
                      QStringLiteral(" do not delete the text file created by ExifTool  "));
    place(chkTXT, 4950, 4050, 1215, 315, chkExiftool, this);
    chkSort = checkBox(c, QStringLiteral("List sort"), QString());
    place(chkSort, 6255, 4050, 1125, 315, chkTXT, this);
    connect(chkExiftool, &QCheckBox::toggled, this, &frmExifTool::chkExiftool_Click);
    connect(chkTXT, &QCheckBox::toggled, this, &frmExifTool::chkTXT_Click);
    connect(chkSort, &QCheckBox::toggled, this, &frmExifTool::chkSort_Click);

    cboSprache = new QComboBox(c);
    cboSprache->setEditable(true);
    cboSprache->setInsertPolicy(QComboBox::NoInsert);
    cboSprache->setToolTip(QStringLiteral(" Language "));
    cboSprache->setFont(sizedFont(9.75));
    place(cboSprache, 7425, 4000, 765, 375, chkSort, this);
    connect(cboSprache, &QComboBox::activated, this, &frmExifTool::cboSprache_Click);

    cmdExif = button(c, QStringLiteral("ExifTool"), QStringLiteral(" generate Exif data again "));
    cmdExif->setGeometry(twipsRect(3255, 4575, 1065, 430, this));
    cmdAnzeigen = button(c, QStringLiteral("Show"), QStringLiteral(" show exif data again "));
    cmdAnzeigen->setGeometry(twipsRect(4565, 4575, 1065, 430, this));
    cmdCopy = button(c, QStringLiteral("Copy"), QString());
    cmdCopy->setGeometry(twipsRect(5875, 4575, 1065, 430, this));
    cmdExit = button(c, QStringLiteral("End"), QString());
    cmdExit->setGeometry(twipsRect(7185, 4575, 1065, 435, this));
    cmdExit->setCancel(true);
    connect(cmdExif, &QToolButton::clicked, this, &frmExifTool::cmdExif_Click);
    connect(cmdAnzeigen, &QToolButton::clicked, this, &frmExifTool::cmdAnzeigen_Click);
    connect(cmdCopy, &QToolButton::clicked, this, &frmExifTool::cmdCopy_Click);
    connect(cmdExit, &QToolButton::clicked, this, &QWidget::close);

    m_optGroup = new QButtonGroup(this);
    int left = 3255;  // the row starts beside the thumbnail, under the buttons
    const auto groups = TagList::groupButtons();
    for (int i = 0; i < int(groups.size()); ++i) {
        auto *opt = new QRadioButton(QString::fromLatin1(groups[size_t(i)].caption), c);
        opt->setToolTip(QString::fromLatin1(groups[size_t(i)].tooltip));
        opt->setFont(sizedFont(9.75));
        paintBack(opt, OptionBack);
        opt->adjustSize();
        const int width = pixelsToTwipsX(opt->sizeHint().width(), this) + 120;
        opt->setGeometry(twipsRect(left, 5250, width, 315, this));
        left += width + 90;
        m_optGroup->addButton(opt, i);
        optExif[size_t(i)] = opt;
    }
    optExif[0]->setChecked(true);
    connect(m_optGroup, &QButtonGroup::idClicked, this, &frmExifTool::optExif_Click);

    lvwExifTool = new ListView(c);
    lvwExifTool->items().setColumns({QStringLiteral("Lable"), QStringLiteral("Value")});
    lvwExifTool->setColWidth(1, twipsToPixelsX(4000, this));
    lvwExifTool->setColWidth(2, twipsToPixelsX(6000, this));
    lvwExifTool->setMultiSelect(true);
    // Values are long ("Program AE", dates, lens names): the value column takes the width
    // the label column leaves, instead of cutting text beside an empty half of the list.
    lvwExifTool->header()->setStretchLastSection(true);
    lvwExifTool->setGeometry(twipsRect(150, 5700, 10380, 5595, this));
    connect(lvwExifTool, &ListView::columnClick, this, &frmExifTool::lvwExifTool_ColumnClick);
}

void frmExifTool::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&End"), this, &QWidget::close);
    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("Info"), this, &frmExifTool::mnuInfo_Click);
    help->addAction(QStringLiteral("Website"), this, &frmExifTool::mnuWebsite_Click);
    help->addAction(QStringLiteral("Donation"), this, &frmExifTool::mnuSpenden_Click);
    help->addAction(QStringLiteral("License of us"), this, &frmExifTool::mnuNutzungslizenz_Click);
    mnuUpdateExiftool = help->addAction(QStringLiteral("Update Exiftool"), this, &frmExifTool::mnuUpdateExiftool_Click);
    mnuUpdateExiftool->setVisible(false);
    mnuUpdateExiftool->setEnabled(false);
    help->addAction(QStringLiteral("Update Tagscope"), this, &frmExifTool::mnuUpdate_Click);
    help->addAction(QStringLiteral("Send problem report"), this, &frmExifTool::mnuProblemreport_Click);
}

QString frmExifTool::setting(const Key &key) const
{
    return value(*m_state.settings, key);
}

void frmExifTool::setSetting(const Key &key, const QString &text)
{
    setValue(*m_state.settings, key, text);
    m_state.settings->sync();
}

void frmExifTool::Form_Load()
{
    setSetting(ProgrammName, QString::fromLatin1(ProgrammNameValue));
    setSetting(ErscheinungsJahr, QString::fromLatin1(ErscheinungsJahrValue));
    RegistryLesen();
    lvw_SpaltenbreiteLaden();
    cboSprache->clear();
    cboSprache->addItems(ExifToolText::languageCodes());
    cboSprache->setCurrentText(setting(TagscopeSprache));
}

void frmExifTool::RegistryLesen()
{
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
    font.setFamilies(QStringList{setting(ProgSchriftName)} + dialogFont().families());
    if (const auto size = toNumber(setting(ProgSchriftSize)); size && *size > 0 && *size < 200)
        font.setPointSizeF(*size);
    txtBildpfad->setFont(font);
    lvwExifTool->setFont(txtBildpfad->font());

    // A changed box runs its handler, as a click would.
    if (const auto v = toWholeNumber(setting(ExiftoolCheck)))
        chkExiftool->setChecked(*v != 0);
    if (const auto v = toWholeNumber(setting(TXTcheck)))
        chkTXT->setChecked(*v != 0);
    if (const auto v = toWholeNumber(setting(ExiftoolSort)))
        chkSort->setChecked(*v != 0);
}

void frmExifTool::lvw_SpaltenbreiteLaden()
{
    const Key *keys[] = {&ExiftoolHeader1, &ExiftoolHeader2};
    for (int i = 1; i <= lvwExifTool->items().columns() && i <= 2; ++i) {
        if (const auto w = number(*m_state.settings, *keys[i - 1]); w && *w >= 0)
            lvwExifTool->setColWidth(i, twipsToPixelsX(*w, this));
    }
}

void frmExifTool::lvw_SpaltenbreiteSpeichern()
{
    const Key *keys[] = {&ExiftoolHeader1, &ExiftoolHeader2};
    for (int i = 1; i <= lvwExifTool->items().columns() && i <= 2; ++i)
        setSetting(*keys[i - 1], numberText(pixelsToTwipsX(lvwExifTool->colWidth(i), this)));
}

void frmExifTool::CommandAbfrage(const QString &commandLine)
{
    if (commandLine.isEmpty())
        return;
    const QString picture = QFileInfo(QString(commandLine).remove(u'"')).absoluteFilePath();
    txtBildpfad->setText(picture);
    ExifTextDatei = ReportFiles::cachedReport(picture);
    m_reportPicture = picture;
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
    if (m_running)
        return;
    const QString chosen = chooseFile ? chooseFile(txtBildpfad->text()) : QString();
    if (chosen.isEmpty())
        return;  // cancelled: nothing changes
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!chkTXT->isChecked())
        m_state.reports->removeIfOwn(ExifTextDatei);
    lvwExifTool->items().clear();
    const QString picture = QFileInfo(chosen).absoluteFilePath();
    txtBildpfad->setText(picture);
    clearCameraLabels();
    ExifTextDatei = ReportFiles::cachedReport(picture);
    m_reportPicture = picture;
    QApplication::restoreOverrideCursor();
    if (ExifToolText::isUsableReport(ExifTextDatei))
        cmdAnzeigen_Click();
    else
        cmdExif_Click();
}

void frmExifTool::chkExiftool_Click()
{
    setSetting(ExiftoolCheck, chkExiftool->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmExifTool::chkTXT_Click()
{
    setSetting(TXTcheck, chkTXT->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmExifTool::chkSort_Click()
{
    ListViewModel &items = lvwExifTool->items();
    if (!chkSort->isChecked()) {
        items.clearHeaderIcons();
        items.setSorted(false);
        cmdAnzeigen_Click();  // back to the file's order
    } else {
        items.setSorted(true);
        items.setHeaderIcon(1, ListView::arrowIcon(true));
        items.setHeaderIcon(2, ListView::arrowIcon(true));
    }
    setSetting(ExiftoolSort, chkSort->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmExifTool::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmExifTool::Form_Resize()
{
    if (!m_central)
        return;
    const int innerWidth = pixelsToTwipsX(m_central->width(), this);
    const int innerHeight = pixelsToTwipsY(m_central->height(), this);
    const int listTop = pixelsToTwipsY(lvwExifTool->y(), this);
    // A size that would not be positive leaves the control as it was.
    const int listWidth = innerWidth - 300;
    if (listWidth > 0) {
        lvwExifTool->resize(twipsToPixelsX(listWidth, this), lvwExifTool->height());
        fraKamera->resize(lvwExifTool->width(), fraKamera->height());
    }
    const int fileLeft = innerWidth - pixelsToTwipsX(cmdDatei->width(), this) - 150;
    if (fileLeft > 0)
        cmdDatei->move(twipsToPixelsX(fileLeft, this), cmdDatei->y());
    const int pathWidth = pixelsToTwipsX(cmdDatei->x(), this) - 250;
    if (pathWidth > 0)
        txtBildpfad->resize(twipsToPixelsX(pathWidth, this), txtBildpfad->height());
    const int listHeight = innerHeight - listTop - 100;
    if (listHeight > 0)
        lvwExifTool->resize(lvwExifTool->width(), twipsToPixelsY(listHeight, this));
    lvwExifTool->widenToContents(1, lvwExifTool->width() / 2);
}

void frmExifTool::closeEvent(QCloseEvent *event)
{
    if (!m_closed)
        Form_Unload();
    event->accept();
}

void frmExifTool::Form_Unload()
{
    setSetting(ExiftoolTop, numberText(pixelsToTwipsY(y(), this)));
    setSetting(ExiftoolLeft, numberText(pixelsToTwipsX(x(), this)));
    setSetting(ExiftoolHeight, numberText(pixelsToTwipsY(height(), this)));
    setSetting(ExiftoolWidth, numberText(pixelsToTwipsX(width(), this)));
    lvw_SpaltenbreiteSpeichern();
    if (!chkTXT->isChecked())
        m_state.reports->removeIfOwn(ExifTextDatei);
    // A report that could not go beside its picture does not outlive the window.
    m_state.reports->removePrivateFolder();
    m_closed = true;
}

void frmExifTool::mnuInfo_Click()
{
    frmInfo::ShowAbout(this, *m_state.settings);
}

void frmExifTool::mnuUpdate_Click()
{
    const QString answer = modMsgKesp::MsgKesp(
        this, QStringLiteral("aktuelle Version: ") + QApplication::applicationVersion(),
        MsgButtons::OkExit | MsgIcon::Information, MsgDefault::Ok, QStringLiteral("Programminformation"), 1);
    if (answer == QLatin1String("Ok"))
        openPage(Update);
}

void frmExifTool::mnuWebsite_Click() { openPage(Website); }
void frmExifTool::mnuSpenden_Click() { openPage(Spenden); }
void frmExifTool::mnuNutzungslizenz_Click() { openPage(Nutzungslizenz); }
void frmExifTool::mnuUpdateExiftool_Click() { openPage(UpdateExiftool); }
void frmExifTool::mnuProblemreport_Click() { openPage(Problemreport); }

void frmExifTool::openPage(const Key &key)
{
    const QString address = setting(key).trimmed();
    if (address.isEmpty()) {
        modMsgKesp::MsgKesp(this, QStringLiteral("No web address is set for this page."), MsgIcon::Information,
                            MsgDefault::Ok, QStringLiteral("Tagscope"), 1);
        return;
    }
    if (!m_state.shell->openAddress(address))  // refuses anything but http, https and mailto
        openProblem(address, m_state.shell->openProblem());
}

void frmExifTool::openProblem(const QString &what, const QString &why)
{
    QString text = QStringLiteral("Could not open:\r\n") + what;
    if (!why.isEmpty())
        text += QStringLiteral("\r\n\r\n") + why;
    modMsgKesp::MsgKesp(this, text, MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Tagscope"), 1);
}

void frmExifTool::setBusy(bool busy)
{
    m_running = busy;
    cmdExif->setEnabled(!busy);
    cmdDatei->setEnabled(!busy);
    cboSprache->setEnabled(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QString frmExifTool::pictureAbsolute() const
{
    return QFileInfo(txtBildpfad->text()).absoluteFilePath();
}
