// The editor's window: its frame, its areas and its controls.
#include "raderuzado/ui/frmParameter.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/modFormUtils.h"
#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "controls/ListView.h"
#include "controls/TabStrip.h"
#include "platform/ProcessRunner.h"
#include "raderuzado/core/ExifToolLoader.h"
#include "raderuzado/ui/DialogBanner.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/RaderuzadoState.h"

namespace {

// The window's design colour and client area (twips).
const QColor kFormBack = DialogColors::GradientEnd;
// Twips are 1440 to the inch, so at 96 dpi (15 twips to a pixel) the client area is 1246 x 809
// pixels.
constexpr int kClientWidth = 18690;
constexpr int kClientHeight = 12135;

// Creates a framed box with its own background and hands back two things: the frame as the result
// and its column through inner. An empty caption gives a box without a title line, as the months
// use it. Callers that add a whole row cast inner back to QVBoxLayout, because QLayout has no
// addLayout; the layout made here must therefore stay a QVBoxLayout.
QFrame *optionFrame(QWidget *parent, const char *name, const QString &caption, QLayout *&inner)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    // Without this the frame would not paint its own Window colour and the form's colour would
    // show through.
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, DialogColors::Back);
    p.setColor(QPalette::WindowText, DialogColors::Text);
    frame->setPalette(p);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(2);
    if (!caption.isEmpty()) {
        auto *title = new QLabel(caption, frame);
        title->setTextFormat(Qt::PlainText);
        QFont f = dialogFont(9);
        // The families are tried in this order, so a system without the first one still gets a
        // named sans-serif font.
        f.setFamilies({QStringLiteral("Segoe UI Semibold"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
        f.setBold(true);
        title->setFont(f);
        column->addWidget(title);
    }
    inner = column;
    return frame;
}

// Exclusive choice and the number of a button do not come from here; the caller's QButtonGroup
// adds both.
QRadioButton *option(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    return b;
}

ListView *lookupView(QWidget *parent, const char *name, const QStringList &headers)
{
    auto *v = new ListView(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->items().setColumns(headers);
    return v;
}

}  // namespace

// Takes its own copy of the entry, so edits do not touch the caller's, while state and memory are
// kept as references and must outlive the editor. Only the window is built here. Form_Load is left
// to a separate call, because its result tells whether the editor may be shown at all.
frmParameter::frmParameter(RaderuzadoState &state, ParameterRecord::Memory &memory, const PictureEntry &entry,
                           const QPixmap &picture, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_state(state), m_memory(memory), m_entry(entry), m_picture(picture)
{
    setObjectName(QStringLiteral("frmParameter"));
    setWindowTitle(QStringLiteral("Anzeige-Parameter"));
    setFont(dialogFont(9));
    QPalette p = palette();
    p.setColor(QPalette::Window, kFormBack);
    p.setColor(QPalette::WindowText, DialogColors::Text);
    setPalette(p);
    setAutoFillBackground(true);
    build();
}

frmParameter::~frmParameter() = default;  // after ExifToolLoader is complete

// Two layouts are nested: the outer one holds the scroll area and the bottom row, the inner one
// everything that scrolls. A new control that must stay in view belongs in the outer layout.
void frmParameter::build()
{
    // The designed size where the screen has room for it; on a smaller screen (or a larger
    // scale) the editor shrinks to the screen and its areas scroll, while the bottom row
    // with OK and Exit always stays in view.
    resize(modFormUtils::twipsToPixelsX(kClientWidth, this), modFormUtils::twipsToPixelsY(kClientHeight, this));
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 8);
    frame->setSpacing(6);
    auto *scroll = m_scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrParameter"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the size of the viewport and scrolls only once it would fall below its
    // minimum size. Without this, the stretch factors further down would have no spare room to
    // share out.
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    // The form's colour shows through.
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget switches this on for the widget it takes, so it has to be switched
    // off after that call, not before it.
    content->setAutoFillBackground(false);
    frame->addWidget(scroll, 1);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 0);
    column->setSpacing(6);

    // The dialog is only the first parent of the controls made here. When their row joins the
    // column, the layout moves them under the content widget, and so they scroll with it.
    auto *top = new QHBoxLayout;
    txtBildname = new CaptionTextBox(QStringLiteral("Dateiname:"), this);
    txtBildname->setObjectName(QStringLiteral("txtBildname"));
    cmdUmbenennen = new CommandButton(QStringLiteral("Umbennen"), this);
    cmdUmbenennen->setObjectName(QStringLiteral("cmdUmbenennen"));
    cmdUmbenennen->setToolTip(QStringLiteral(" Datei umbenennen "));
    txtParameter = new CaptionTextBox(this);
    txtParameter->setObjectName(QStringLiteral("txtParameter"));
    txtParameter->setLocked(true);
    txtParameter->setAlignment(Qt::AlignHCenter);
    txtParameter->setToolTip(QStringLiteral(" Parameter "));
    txtParameter->setFixedWidth(modFormUtils::twipsToPixelsX(1300, this));
    lblBez0 = new QLabel(ParameterRecord::OnlineCaption, this);
    lblBez0->setObjectName(QStringLiteral("lblBez0"));
    lblBez0->setTextFormat(Qt::PlainText);
    top->addWidget(txtBildname, 1);
    top->addWidget(cmdUmbenennen);
    top->addWidget(txtParameter);
    top->addWidget(lblBez0);
    column->addLayout(top);

    auto *middle = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    imgFoto = new PictureBox(this);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    // The designed box, narrower where the boxes beside it need the room (the picture keeps
    // its proportions in it). The preview's own policy would let a layout give it no height
    // at all: here it has its designed height, and the tabs start below it.
    imgFoto->setMinimumSize(modFormUtils::twipsToPixelsX(5400, this), modFormUtils::twipsToPixelsY(2595, this));
    // Both limits have the same height, so only the width can vary: at 96 dpi from 360 to 606
    // pixels, with a height of 173.
    imgFoto->setMaximumSize(modFormUtils::twipsToPixelsX(9090, this), modFormUtils::twipsToPixelsY(2595, this));
    imgFoto->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    left->addWidget(imgFoto);
    auto *tabArea = new QWidget(this);
    buildTabs(tabArea);
    // The preview above has a fixed height, so the tabs take all the height left in this column.
    left->addWidget(tabArea, 1);
    middle->addLayout(left);

    auto *right = new QWidget(this);
    buildOptionFrames(right);
    // The left column has no stretch of its own, so spare width goes to the option frames first.
    middle->addWidget(right, 1);
    column->addLayout(middle, 1);

    txtInfo = new CaptionTextBox(QStringLiteral("Info:"), this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    column->addWidget(txtInfo);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 0);
    txtRegistersuche = new CaptionTextBox(QStringLiteral("Registerkartensuche:"), this);
    txtRegistersuche->setObjectName(QStringLiteral("txtRegistersuche"));
    bottom->addWidget(txtRegistersuche, 1);
    cmdOK = dialogButton(this, bottom, QStringLiteral("&OK"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdInf = dialogButton(this, bottom, QString());
    cmdInf->setObjectName(QStringLiteral("cmdInf"));
    cmdClipboard = dialogButton(this, bottom, QStringLiteral("Daten vom letzten Foto"),
                                QStringLiteral(" Daten vom letzten Foto einfügen "));
    cmdClipboard->setObjectName(QStringLiteral("cmdClipboard"));
    cmdExit = dialogButton(this, bottom, QStringLiteral("E&xit"));
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setCancel(true);
    frame->addLayout(bottom);
    m_bottomRow = bottom;

    // This label and the next one join no layout and are hidden, so they take up no room; as
    // children of the dialog they are deleted with it.
    lblCenter = new QLabel(this);
    lblCenter->setObjectName(QStringLiteral("lblCenter"));
    lblCenter->setTextFormat(Qt::PlainText);
    lblCenter->hide();
    lblMouseLatLng = new QLabel(this);
    lblMouseLatLng->setObjectName(QStringLiteral("lblMouseLatLng"));
    lblMouseLatLng->setTextFormat(Qt::PlainText);
    lblMouseLatLng->hide();

    // The connections come last because they need finished controls: cmdCheck, for one, is created
    // in buildTabs.
    connect(cmdOK, &CommandButton::clicked, this, &frmParameter::cmdOK_Click);
    connect(cmdExit, &CommandButton::clicked, this, &frmParameter::cmdExit_Click);
    connect(cmdCheck, &CommandButton::clicked, this, &frmParameter::cmdCheck_Click);
    connectLookups();
    connectTools();
    connectWeb();
    connectLastPhoto();
}

// Puts the tab strip above one shared page area and creates the six pages in it: five lists and
// the frame for the home coordinates. The pages are made first and paired with their captions at
// the end, in a single table.
void frmParameter::buildTabs(QWidget *area)
{
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    tabStrip = new TabStrip(area);
    tabStrip->setObjectName(QStringLiteral("tabStrip"));
    column->addWidget(tabStrip);
    auto *pages = new QWidget(area);
    auto *stack = new QGridLayout(pages);
    stack->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pages, 1);

    lvwExifTool = lookupView(pages, "lvwExifTool", {QStringLiteral("Bezeichnung"), QStringLiteral("Wert")});
    lvwGeoDaten = lookupView(pages, "lvwGeoDaten",
                             {QStringLiteral("Ort"), QStringLiteral("geo. Breite"), QStringLiteral("geo. Länge"),
                              QStringLiteral("KBS"), QStringLiteral("Bhf")});
    // An uncoloured holder that serves as the tab page. The coloured box lies inside it, so the
    // box need not fill the whole page.
    fraWohnort = new QFrame(pages);
    fraWohnort->setObjectName(QStringLiteral("fraWohnort"));
    {
        QLayout *inner = nullptr;
        QFrame *frame = optionFrame(fraWohnort, "fraWohnortBox",
                                    QStringLiteral("Wohnort-Koordinaten zur Tageszeitberechnung eintragen"), inner);
        txtBreitengrad = new CaptionTextBox(QStringLiteral("geo. Breite"), frame);
        txtBreitengrad->setObjectName(QStringLiteral("txtBreitengrad"));
        txtLaengengrad = new CaptionTextBox(QStringLiteral("geo. Länge"), frame);
        txtLaengengrad->setObjectName(QStringLiteral("txtLaengengrad"));
        cmdCheck = new CommandButton(QStringLiteral("&Save"), frame);
        cmdCheck->setObjectName(QStringLiteral("cmdCheck"));
        // The plain QLayout pointer is enough here, since addWidget is part of QLayout; only
        // adding a nested layout needs the cast.
        inner->addWidget(txtBreitengrad);
        inner->addWidget(txtLaengengrad);
        inner->addWidget(cmdCheck);
        auto *holder = new QVBoxLayout(fraWohnort);
        holder->addWidget(frame);
        // The stretch takes the spare height below, so the box stays at the top at its natural
        // height.
        holder->addStretch(1);
    }
    lvwBhf = lookupView(pages, "lvwBhf", {QStringLiteral("Ort"), QStringLiteral("Bhf"), QStringLiteral("KBS")});
    lvwKBS = lookupView(pages, "lvwKBS",
                        {QStringLiteral("Kursbahnstrecke"), QStringLiteral("KBS"), QStringLiteral("Bezeichnung")});
    lvwIBNR = lookupView(pages, "lvwIBNR", {QStringLiteral("Bahnhof"), QStringLiteral("leer"), QStringLiteral("IBNR")});
    lvwIBNR->setColWidth(2, 0);

    // The order of this table is the order of the tabs. A new page needs an entry here to get both
    // its place in the grid and its tab.
    const std::pair<QString, QWidget *> tabs[] = {
        {QStringLiteral("Exif Tool"), lvwExifTool}, {QStringLiteral("geo. Orte"), lvwGeoDaten},
        {QStringLiteral("geo. Wohnort"), fraWohnort}, {QStringLiteral("Bhf"), lvwBhf},
        {QStringLiteral("KBS"), lvwKBS}, {QStringLiteral("IBNR"), lvwIBNR},
    };
    for (const auto &[caption, page] : tabs) {
        // All pages share one grid cell, so the visible one fills the whole area. Nothing here
        // hides the others; the tab strip is given each page together with its caption.
        stack->addWidget(page, 0, 0);
        tabStrip->addTab(caption, page);
    }
}

// Stacks the frames for season, months, time of day and Exif data. In the first three, a button's
// place in its array is also its id in the button group, and the id is what the handlers receive
// as Index.
void frmParameter::buildOptionFrames(QWidget *column)
{
    auto *rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);

    // One variable serves all the frames: each call of optionFrame overwrites it, so a frame's row
    // must be added before the next frame is made.
    QLayout *inner = nullptr;
    fraJahreszeit = optionFrame(column, "fraJahreszeit", QStringLiteral("Jahreszeit"), inner);
    auto *seasonRow = new QHBoxLayout;
    m_seasons = new QButtonGroup(this);
    const QString seasons[] = {QStringLiteral("&Ohne"), QStringLiteral("&Frühling"), QStringLiteral("&Sommer"),
                               QStringLiteral("&Herbst"), QStringLiteral("&Winter")};
    // The ids 0 to 4 stand for Ohne, Frühling, Sommer, Herbst and Winter. Reordering the captions
    // would change what Index means in optJahreszeit_MouseUp.
    for (int i = 0; i < 5; ++i) {
        optJahreszeit[size_t(i)] = option(fraJahreszeit, QStringLiteral("optJahreszeit%1").arg(i), seasons[i]);
        m_seasons->addButton(optJahreszeit[size_t(i)], i);
        seasonRow->addWidget(optJahreszeit[size_t(i)]);
    }
    Exiftool = new CommandButton(QString(), fraJahreszeit);
    Exiftool->setObjectName(QStringLiteral("Exiftool"));
    Exiftool->setToolTip(QStringLiteral(" Exif aktualisieren "));
    Exiftool->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    connect(Exiftool, &CommandButton::clicked, this, &frmParameter::Exiftool_Click);
    seasonRow->addStretch(1);
    // The stretch before it pushes the refresh button to the right edge, away from the seasons. It
    // is not part of the button group, so pressing it leaves the choice alone.
    seasonRow->addWidget(Exiftool);
    static_cast<QVBoxLayout *>(inner)->addLayout(seasonRow);
    rows->addWidget(fraJahreszeit);

    fraMonate = optionFrame(column, "fraMonate", QString(), inner);
    auto *monthGrid = new QGridLayout;
    m_months = new QButtonGroup(this);
    const QString months[] = {QStringLiteral("&ohne Monate"), QStringLiteral("Januar"), QStringLiteral("Februar"),
                              QStringLiteral("März"), QStringLiteral("April"), QStringLiteral("Mai"),
                              QStringLiteral("Juni"), QStringLiteral("Juli"), QStringLiteral("August"),
                              QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"),
                              QStringLiteral("Dezember")};
    // Button 0 has the first row to itself, across all six columns; the months fill two rows of
    // six below it. Januar (1) lands in row 1, column 0, Juni (6) in row 1, column 5, Juli (7) in
    // row 2, column 0 and Dezember (12) in row 2, column 5. The ids thus match the calendar
    // numbers of the months.
    for (int i = 0; i <= 12; ++i) {
        optMonate[size_t(i)] = option(fraMonate, QStringLiteral("optMonate%1").arg(i), months[i]);
        m_months->addButton(optMonate[size_t(i)], i);
        if (i == 0)
            monthGrid->addWidget(optMonate[0], 0, 0, 1, 6);
        else
            monthGrid->addWidget(optMonate[size_t(i)], 1 + (i - 1) / 6, (i - 1) % 6);
    }
    static_cast<QVBoxLayout *>(inner)->addLayout(monthGrid);
    rows->addWidget(fraMonate);

    fraTageszeit = optionFrame(column, "fraTageszeit", QStringLiteral("Tageszeit"), inner);
    auto *dayRow = new QHBoxLayout;
    m_days = new QButtonGroup(this);
    const QString days[] = {QStringLiteral("&Ohne"), QStringLiteral("&Morgen"), QStringLiteral("&Tag"),
                            QStringLiteral("&Abend"), QStringLiteral("&Nacht")};
    // Numbered like the seasons: 0 is Ohne, then Morgen, Tag, Abend and Nacht up to 4, passed on
    // to optTageszeit_MouseUp.
    for (int i = 0; i < 5; ++i) {
        optTageszeit[size_t(i)] = option(fraTageszeit, QStringLiteral("optTageszeit%1").arg(i), days[i]);
        m_days->addButton(optTageszeit[size_t(i)], i);
        dayRow->addWidget(optTageszeit[size_t(i)]);
    }
    dayRow->addStretch(1);
    static_cast<QVBoxLayout *>(inner)->addLayout(dayRow);
    rows->addWidget(fraTageszeit);

    fraExif = buildExifFrame();
    fraExif->setParent(column);
    // Only this frame has a stretch factor, so it takes the spare height while the three above
    // keep theirs.
    rows->addWidget(fraExif, 1);

    // The design's selection: "Ohne" twice, no month.
    optJahreszeit[0]->setChecked(true);
    // Both selections are made before the groups are connected, so no handler runs for them. The
    // month group stays without a checked button, which an exclusive group allows until the first
    // one is chosen.
    optTageszeit[0]->setChecked(true);

    // Season and day period follow the user's click only; a month follows every selection.
    connect(m_seasons, &QButtonGroup::idClicked, this, &frmParameter::optJahreszeit_MouseUp);
    connect(m_days, &QButtonGroup::idClicked, this, &frmParameter::optTageszeit_MouseUp);
    // The signal idToggled also comes for selections made by code, and a change sends it twice:
    // going from März to April reports 3 as off and 4 as on. Only the button switched on is passed
    // on, so optMonate_Click runs once for each change.
    connect(m_months, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            optMonate_Click(id);
    });
}
