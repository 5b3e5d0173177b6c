/*
 * Shows one picture with six adjustable values and prints the result on a landscape page. Opening
 * the dialog reads the stored values into labels, loads the picture into a fitted snapshot and
 * applies the values to a copy of it, which is both shown and printed. The radio buttons choose
 * which label the single scroll bar edits, and a change made on the bar rebuilds the copy from the
 * snapshot. A null snapshot marks a picture that didn't load, and the later steps test for null
 * before they use it. The labels are the working store of the values, so they must be filled
 * before the preview is built.
 */
#include "raderuzado/ui/frmDruckvorschau.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CommandButton.h"
#include "platform/SettingsStore.h"
#include "raderuzado/core/PrintPreview.h"
#include "raderuzado/ui/DialogBanner.h"
#include "raderuzado/ui/WaitCursor.h"

namespace {

// The window, the preview label and the snapshot share this one value, so the surround of the
// picture matches the dialog. Giving one of them another colour would show as an edge in the
// preview.
constexpr quint32 BackBgr = 0xE8D8C4;
const QString CrLf = QStringLiteral("\r\n");

// Builds the title of an error box from the form and the failing procedure: "FotoLaden" gives
// "frmDruckvorschau_FotoLaden".
QString errorTitle(const char *procedure)
{
    return QStringLiteral("frmDruckvorschau_") + QString::fromLatin1(procedure);
}

// The eye of the "before / after" button.
QPixmap eyePicture()
{
    QPixmap pixmap(34, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath lid;
    lid.moveTo(2, 10);
    // The control points lie outside the 20 pixel high pixmap, but the curve goes only halfway
    // towards them: the upper arc peaks at 0.5 * 10 + 0.5 * -4 = 3 and the lower one at 0.5 * 10 +
    // 0.5 * 24 = 17.
    lid.quadTo(17, -4, 32, 10);
    lid.quadTo(17, 24, 2, 10);
    p.setPen(QPen(DialogColors::Text, 1.6));
    p.setBrush(Qt::white);
    p.drawPath(lid);
    p.setBrush(QColor(70, 110, 170));
    p.drawEllipse(QPointF(17, 10), 5.5, 5.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(17, 10), 2.3, 2.3);
    return pixmap;
}

}  // namespace

frmDruckvorschau::frmDruckvorschau(SettingsStore &settings, const QString &pictureFolder, const QString &entryText,
                                   QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_settings(settings), m_pictureFolder(pictureFolder), m_entryText(entryText)
{
    setObjectName(QStringLiteral("frmDruckvorschau"));
    setWindowTitle(QStringLiteral("Druckvorschau - Velmora"));
    setFont(dialogFont(12));
    QPalette p = palette();
    p.setColor(QPalette::Window, DialogColors::vbColor(BackBgr));
    p.setColor(QPalette::WindowText, DialogColors::Text);
    setPalette(p);
    setAutoFillBackground(true);
    // The widgets must exist before Form_Load, which writes to the labels and the scroll bar and
    // may open an error box with this dialog as parent.
    build();
    Form_Load();
}

frmDruckvorschau::~frmDruckvorschau() = default;

void frmDruckvorschau::build()
{
    auto *row = new QHBoxLayout(this);
    const int edge = modFormUtils::twipsToPixelsX(150, this);
    row->setContentsMargins(edge, edge, edge, edge);
    row->setSpacing(edge);

    // The preview keeps its pixels; on a screen too small for it, it scrolls beside the
    // settings and buttons, which stay in view.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrVorschau"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An unfilled viewport lets the dialog's own background show around the preview label.
    scroll->viewport()->setAutoFillBackground(false);
    picVorschau = new QLabel(scroll);
    picVorschau->setObjectName(QStringLiteral("picVorschau"));
    picVorschau->setFixedSize(PrintPreview::BoxPixels);
    picVorschau->setAutoFillBackground(true);
    QPalette back = picVorschau->palette();
    back.setColor(QPalette::Window, DialogColors::vbColor(BackBgr));
    picVorschau->setPalette(back);
    scroll->setWidget(picVorschau);
    scroll->setMinimumSize(modFormUtils::twipsSize(3000, 2000, this));
    row->addWidget(scroll, 1);

    auto *side = new QVBoxLayout;
    side->setSpacing(8);
    row->addLayout(side, 0);

    imgAuge = new QLabel(this);
    imgAuge->setObjectName(QStringLiteral("imgAuge"));
    imgAuge->setPixmap(eyePicture());
    imgAuge->setToolTip(QStringLiteral(" Vorher / Nachher "));
    imgAuge->setCursor(Qt::PointingHandCursor);
    // A QLabel has no pressed or released signal, so the dialog watches the label's mouse events
    // in eventFilter.
    imgAuge->installEventFilter(this);
    side->addWidget(imgAuge, 0, Qt::AlignRight);

    fraAlle = new QGroupBox(QStringLiteral("Ausdruck-Bildbearbeitung"), this);
    fraAlle->setObjectName(QStringLiteral("fraAlle"));
    auto *grid = new QGridLayout(fraAlle);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // From top to bottom: brightness, contrast, saturation, vibrance, temperature, sharpening.
    constexpr int shownOrder[] = {0, 1, 2, 4, 3, 5};
    // The grid row and the adjustment index differ: row 3 holds index 4 and row 4 holds index 3.
    // Widgets, captions, setting keys and the values given to applyAll all go by the index i; the
    // row matters for the layout alone.
    for (int line = 0; line < 6; ++line) {
        const int i = shownOrder[line];
        const PrintPreview::Adjustment &a = PrintPreview::adjustments()[size_t(i)];
        optAlle[size_t(i)] = new QRadioButton(QString::fromUtf8(a.caption), fraAlle);
        optAlle[size_t(i)]->setObjectName(QStringLiteral("optAlle") + QString::number(i));
        lblAlle[size_t(i)] = new QLabel(QStringLiteral("0"), fraAlle);
        lblAlle[size_t(i)]->setObjectName(QStringLiteral("lblAlle") + QString::number(i));
        lblAlle[size_t(i)]->setTextFormat(Qt::PlainText);
        lblAlle[size_t(i)]->setAlignment(Qt::AlignCenter);
        lblAlle[size_t(i)]->setMinimumWidth(40);
        grid->addWidget(optAlle[size_t(i)], line, 0);
        grid->addWidget(lblAlle[size_t(i)], line, 1);
        // The clicked signal comes from the user and not from setChecked, so the setChecked calls
        // in RegistryLaden and optAlle_Click don't start this handler again.
        connect(optAlle[size_t(i)], &QRadioButton::clicked, this, [this, i] { optAlle_Click(i); });
    }
    hscAlle = new QScrollBar(Qt::Horizontal, fraAlle);
    hscAlle->setObjectName(QStringLiteral("hscAlle"));
    hscAlle->setPageStep(5);
    hscAlle->setSingleStep(1);
    grid->addWidget(hscAlle, 6, 0, 1, 2);
    // One signal serves dragging and the other ways to move the bar, such as arrow keys, wheel or
    // setValue. Both handlers end in takeScrollValue, so the preview follows the slider while it
    // is still held.
    connect(hscAlle, &QScrollBar::valueChanged, this, [this] {
        if (hscAlle->isSliderDown())
            hscAlle_Scroll();
        else
            hscAlle_Change();
    });
    side->addWidget(fraAlle);
    side->addStretch(1);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    side->addLayout(buttons);
    // Wraps each button in a row of its own inside the column; the expanding width policy then
    // makes the stacked buttons equally wide.
    const auto button = [this, buttons](const QString &caption, const char *name) {
        auto *line = new QHBoxLayout;
        buttons->addLayout(line);
        CommandButton *b = dialogButton(this, line, caption);
        b->setObjectName(QString::fromLatin1(name));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    cmdInfo = button(QStringLiteral("&Info"), "cmdInfo");
    cmdDrucken = button(QStringLiteral("Drucker bereit?"), "cmdDrucken");
    cmdExit = button(QStringLiteral("&Exit"), "cmdExit");
    connect(cmdInfo, &CommandButton::clicked, this, &frmDruckvorschau::cmdInfo_Click);
    connect(cmdDrucken, &CommandButton::clicked, this, &frmDruckvorschau::cmdDrucken_Click);
    connect(cmdExit, &CommandButton::clicked, this, &frmDruckvorschau::cmdExit_Click);

    // The designed size; PositionForm makes it smaller where the screen is.
    resize(modFormUtils::twipsToPixelsX(22995, this), modFormUtils::twipsToPixelsY(11085, this));
}

void frmDruckvorschau::Form_Load()
{
    RegistryLaden();
}

// Works in a fixed order: values into the labels, then the picture, then the adjusted preview,
// because UpdateAllePreview reads both the labels and the snapshot. If the picture fails to load,
// FotoLaden has reported it and the last step returns without a second message.
void frmDruckvorschau::RegistryLaden()
{
    {
        // Setting up moves the scroll bar without counting as the user's change.
        const QSignalBlocker quiet(hscAlle);
        // The range has to come before setValue. Qt's default range is 0 to 99, and under it a
        // stored -20 would be held at 0.
        hscAlle->setRange(-100, 100);
        optAlle[0]->setChecked(true);
        for (size_t i = 0; i < lblAlle.size(); ++i) {
            const PrintPreview::Adjustment &a = PrintPreview::adjustments()[i];
            // A stored value out of range or no number at all is held or replaced, so the
            // preview always opens.
            const int value = PrintPreview::storedValue(m_settings.value(PrintPreview::settingKey(int(i))), a.defaultValue);
            lblAlle[i]->setText(QString::number(value));
        }
        // Option 0 was checked above, so the bar starts with label 0. The bar must match the
        // checked option's label, since the next movement overwrites that label with the bar's
        // value.
        hscAlle->setValue(lblAlle[0]->text().toInt());
    }
    FotoLaden();
    UpdateAllePreview();
}

// Replaces the snapshot with the picture named by folder and entry. The old images are dropped
// first, so a failure at any step below leaves both null and the preview empty rather than showing
// an earlier picture.
void frmDruckvorschau::FotoLaden()
{
    WaitCursor busy;
    m_snapshot = QImage();
    m_preview = QImage();
    picVorschau->clear();
    // Gives the wait cursor back before the modal box opens, so the user doesn't face the box with
    // a busy pointer. It returns nothing, which lets the checks below write "return fail(...)" in
    // one statement.
    const auto fail = [&](int number, const QString &description) {
        busy.release();
        modMsgKesp::ErrorBox(this, number, description, errorTitle("FotoLaden"));
    };
    if (m_entryText.isEmpty())
        return fail(91, QStringLiteral("Kein Bild in der Bilderliste ausgewählt."));
    const QString path = m_pictureFolder + m_entryText;
    // The test is false for a missing path and also for a folder, so both stop here before the
    // reader is tried.
    if (!QFileInfo(path).isFile())
        return fail(53, QStringLiteral("Datei nicht gefunden: ") + path);
    QImageReader reader(path);
    reader.setAutoTransform(false);  // as stored, as the plain loader gives it
    const QImage picture = reader.read();
    if (picture.isNull())
        return fail(481, QStringLiteral("Ungültiges Bild: ") + path);

    m_snapshot = PrintPreview::snapshot(picture, PrintPreview::BoxPixels, BackBgr);
    m_preview = m_snapshot;
    showPicture(m_preview);
}

// Applies the six label values to a fresh copy of the snapshot. Because of the copy, values
// replace one another instead of adding up: brightness 10 followed by 20 gives 20, not 30.
void frmDruckvorschau::UpdateAllePreview()
{
    if (m_snapshot.isNull())
        return;
    // Every application starts from the unadjusted picture.
    m_preview = m_snapshot.copy();
    std::array<int, 6> values{};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = lblAlle[i]->text().toInt();
    const PrintPreview::Failure failure = PrintPreview::applyAll(m_preview, values);
    // Shown before the failure is reported, so the picture as applyAll left it is already in place
    // behind the modal box.
    showPicture(m_preview);
    if (failure.failed)
        modMsgKesp::ErrorBox(this, 6, QStringLiteral("Überlauf"),
                             QString::fromLatin1(modBrightness::errorTitle(failure.operation)));
}

void frmDruckvorschau::showPicture(const QImage &picture)
{
    picVorschau->setPixmap(QPixmap::fromImage(picture));
}

// Falls back to 0 when no button is checked, so callers can use the result as an index into
// lblAlle without testing it.
int frmDruckvorschau::chosenOption() const
{
    for (size_t i = 0; i < optAlle.size(); ++i)
        if (optAlle[i]->isChecked())
            return int(i);
    return 0;
}

void frmDruckvorschau::optAlle_Click(int index)
{
    if (index < 0 || index >= int(optAlle.size()))
        return;
    // Must come before the bar moves, because takeScrollValue writes to the checked option's
    // label. On a direct call for contrast at -5 while brightness at 10 is checked, the reverse
    // order would put -5 into the brightness label.
    optAlle[size_t(index)]->setChecked(true);
    // Only shows the value on the scroll bar; the preview stays as it is.
    m_optionMove = true;
    // The change signal runs inside this call, while m_optionMove is still true: takeScrollValue
    // writes the same number back to the label and skips the rebuild.
    hscAlle->setValue(lblAlle[size_t(index)]->text().toInt());
    m_optionMove = false;
}

void frmDruckvorschau::takeScrollValue()
{
    lblAlle[size_t(chosenOption())]->setText(QString::number(hscAlle->value()));
    if (!m_optionMove)
        UpdateAllePreview();
}

void frmDruckvorschau::hscAlle_Change()
{
    takeScrollValue();
}

void frmDruckvorschau::hscAlle_Scroll()
{
    takeScrollValue();
}

// Shifts the eye down and to the right as a pressed look; imgAuge_MouseUp uses the same step to
// shift it back. Only the label's pixmap changes to the snapshot, while m_preview keeps the
// adjusted picture for printing.
void frmDruckvorschau::imgAuge_MouseDown()
{
    const int step = modFormUtils::twipsToPixelsX(20, this);
    imgAuge->move(imgAuge->pos() + QPoint(step, step));
    if (!m_snapshot.isNull())
        showPicture(m_snapshot);
}

void frmDruckvorschau::imgAuge_MouseUp()
{
    const int step = modFormUtils::twipsToPixelsX(20, this);
    imgAuge->move(imgAuge->pos() - QPoint(step, step));
    UpdateAllePreview();
}

// The event type is tested before the cast, which is valid for mouse events only. The events are
// watched and then passed on to the base class, and buttons other than the left one have no effect
// here.
bool frmDruckvorschau::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imgAuge) {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            imgAuge_MouseDown();
        else if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            imgAuge_MouseUp();
    }
    return QDialog::eventFilter(watched, event);
}

// Returns false for Cancel, whether the answer comes from the printDialog callback or from the
// real dialog. On true the printer already carries the chosen settings.
bool frmDruckvorschau::choosePrinter(QPrinter &printer)
{
    if (printDialog)
        return printDialog(printer);
    QPrintDialog dialog(&printer, this);
    // No page range; printing to a PDF file stays offered, the only printer many Linux
    // machines have.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

void frmDruckvorschau::paintPage(QPainter &painter, const QPaintDevice &page, const QImage &picture)
{
    const double dpiX = page.logicalDpiX();
    const double dpiY = page.logicalDpiY();
    // The placement is worked out in twips, 1440 to the inch, so it doesn't depend on the
    // resolution: 6600 dots at 600 dpi are 6600 * 1440 / 600 = 15840 twips. The way back keeps
    // fractions, so 567 twips become 236.25 dots.
    const QSize printable(int(std::nearbyint(page.width() * 1440.0 / dpiX)), int(std::nearbyint(page.height() * 1440.0 / dpiY)));
    const QRect twips = PrintPreview::printPlacement(printable, PrintPreview::himetricSize(picture.size()));
    const QRectF target(twips.x() * dpiX / 1440.0, twips.y() * dpiY / 1440.0, twips.width() * dpiX / 1440.0,
                        twips.height() * dpiY / 1440.0);
    // The picture has preview size and is stretched to printer dots, so smoothing keeps its pixels
    // from showing as hard blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}

void frmDruckvorschau::cmdDrucken_Click()
{
    // The values are kept even when the print dialog is then cancelled.
    for (size_t i = 0; i < lblAlle.size(); ++i)
        m_settings.setValue(PrintPreview::settingKey(int(i)), lblAlle[i]->text());
    m_settings.sync();

    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(printer))
        return;  // Cancel ends the command quietly
    WaitCursor busy;
    // Set after the dialog, so landscape holds whatever orientation was chosen there, and before
    // begin(), so paintPage measures the turned page.
    printer.setPageOrientation(QPageLayout::Landscape);
    const QImage picture = printImage();
    if (picture.isNull()) {
        busy.release();
        modMsgKesp::ErrorBox(this, 481, QStringLiteral("Kein Bild zum Drucken geladen."), errorTitle("cmdDrucken_Click"));
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return;  // a printer that cannot start the job ends the command quietly
    paintPage(painter, printer, picture);
    // Ends the job before the box below reports it as finished.
    painter.end();
    busy.release();
    // The box comes at once, modal: a click that came while the page printed must not
    // print again inside this print.
    modMsgKesp::MsgKesp(this, QStringLiteral("Druckvorgang abgeschlossen."), MsgIcon::Information, MsgDefault::Ok,
                        QStringLiteral("Drucken"), 1);
}

void frmDruckvorschau::cmdInfo_Click()
{
    // The default values are typed into this text and not read from PrintPreview::adjustments(),
    // so a changed default has to be changed here as well.
    const QString text = QStringLiteral("Das Wallpaper wird nicht geändert, nur das Druckbild!") + CrLf + CrLf
                         + QStringLiteral("Foto vor dem Ausdruck aufhellen. Den Kontrast und die Sättigung verringern. "
                                          "Die Dynamik der schwachen Farben erhöhen.")
                         + CrLf + CrLf + QStringLiteral("Default: Helligkeit +10, Kontrast -5, Sättigung -3, Dynamik +2") + CrLf
                         + CrLf
                         + QStringLiteral("Bei DIN-A5 und DIN-A6 wird der Ausdruck durch das verkleinern der Fotos dunkler "
                                          "und muss mehr aufgehellt und mit weniger Kontrast versehen werden.");
    modMsgKesp::MsgKesp(this, text, MsgIcon::Information, MsgDefault::Ok, QStringLiteral("Druckvorschau"), 1);
}

// Empties the preview and both images before closing, so previewImage() and snapshotImage() return
// null afterwards. Label values that were not printed are lost.
void frmDruckvorschau::cmdExit_Click()
{
    picVorschau->clear();
    m_preview = QImage();
    m_snapshot = QImage();
    reject();
}
