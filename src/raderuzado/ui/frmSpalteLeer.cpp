/*
 * Lets the user tick columns of the picture list and runs one search and replace pass over their
 * contents. The constructor builds the widgets and fills the column list; OK then collects the
 * ticked headers, has ColumnContentsEditor work on a copy of the entries and stores that copy back
 * into the list. Because events are processed while the pass runs, m_running guards against a
 * second pass and against closing, and m_endDuringPass carries a close request from the program's
 * end over to the end of the pass.
 */
#include "raderuzado/ui/frmSpalteLeer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "common/ui/modDesktop3Ui.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "controls/ListView.h"
#include "raderuzado/core/ColumnContentsEditor.h"
#include "raderuzado/ui/DialogBanner.h"
#include "raderuzado/ui/PhraseListSource.h"
#include "raderuzado/ui/PictureListEdits.h"
#include "raderuzado/ui/PictureListView.h"

namespace {

constexpr QColor CounterText = DialogColors::vbColor(0x2B2B2B);

}  // namespace

// The picture list is held by reference and must outlive the dialog. build() has to run before the
// rows are added, since it creates lvwSpalten.
frmSpalteLeer::frmSpalteLeer(PictureListView &lvwBilder, const QString &programFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_list(lvwBilder)
{
    setObjectName(QStringLiteral("frmSpalteLeer"));
    setWindowTitle(ColumnContentsEditor::Caption);
    setFont(dialogFont(9));
    QPalette p = palette();
    p.setColor(QPalette::Window, DialogColors::Back);
    p.setColor(QPalette::WindowText, DialogColors::Text);
    setPalette(p);
    setAutoFillBackground(true);
    build(programFolder);
    // Form_Load
    for (const QString &header : ColumnContentsEditor::columnHeaders())
        lvwSpalten->items().addRow({header});
}

frmSpalteLeer::~frmSpalteLeer() = default;

// Creates the widgets from top to bottom and connects them last, when every sender exists.
void frmSpalteLeer::build(const QString &programFolder)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(10);
    // Ties the dialog to the layout's size hint, so the window follows its contents and cannot be
    // resized.
    column->setSizeConstraint(QLayout::SetFixedSize);

    const DialogBanner banner = DialogBanner::make(this, ColumnContentsEditor::LogoText, 14);
    fraLogo = banner.frame;
    lblLogo = banner.title;
    imgLogo = banner.logo;
    QFont logoFont = lblLogo->font();
    logoFont.setPointSizeF(14.25);
    lblLogo->setFont(logoFont);
    column->addWidget(fraLogo);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(14, 0, 14, 0);
    body->setSpacing(8);
    lvwSpalten = new ListView(this);
    lvwSpalten->setObjectName(QStringLiteral("lvwSpalten"));
    lvwSpalten->items().setColumns({QStringLiteral("Spalten")});
    lvwSpalten->items().setCheckBoxes(true);
    // Columns count from 1 here, as rows do.
    lvwSpalten->setColWidth(1, modFormUtils::twipsToPixelsX(4200, this));
    lvwSpalten->setFixedSize(modFormUtils::twipsSize(5400, 4200, this));
    body->addWidget(lvwSpalten);

    // Capturing programFolder by reference is fine because the lambda is used only within build().
    // The folder must end in "/", as the file name is simply appended.
    const auto box = [this, &programFolder](const QString &caption, const QString &phraseFile) {
        auto *b = new CaptionTextBox(caption, this);
        b->setAutoSelectClick(true);
        b->setPhraseSource(PhraseListSource::file(programFolder + phraseFile), true);
        b->setCaptionWidth(modFormUtils::twipsToPixelsX(900, this));
        return b;
    };
    txtSuchen = box(ColumnContentsEditor::SuchenCaption, QStringLiteral("SpalteSuchen.dat"));
    txtErsetzen = box(ColumnContentsEditor::ErsetzenCaption, QStringLiteral("SpalteErsetzen.dat"));
    txtSuchen->setObjectName(QStringLiteral("txtSuchen"));
    txtErsetzen->setObjectName(QStringLiteral("txtErsetzen"));
    body->addWidget(txtSuchen);
    body->addWidget(txtErsetzen);
    column->addLayout(body);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(14, 4, 14, 0);
    buttons->setSpacing(8);
    // Buttons appear in the order of the calls, which is why the counters are added between the
    // Info and the Exit button.
    const auto button = [this, buttons](const QString &caption, const char *name) {
        auto *b = new CommandButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumSize(modFormUtils::twipsSize(1000, 390, this));
        buttons->addWidget(b);
        return b;
    };
    cmdOK = button(QStringLiteral("&OK"), "cmdOK");
    cmdInfo = button(QStringLiteral("&Info"), "cmdInfo");
    // Counter 0 shows the entries searched and counter 1 the cells changed; cmdOK_Click relies on
    // this order.
    for (int i = 0; i < 2; ++i) {
        auto *counter = new QLabel(QStringLiteral("0"), this);
        counter->setObjectName(QStringLiteral("lblCounter%1").arg(i));
        counter->setAlignment(Qt::AlignCenter);
        counter->setFont(dialogFont(12));
        QPalette cp = counter->palette();
        cp.setColor(QPalette::WindowText, CounterText);
        counter->setPalette(cp);
        counter->setMinimumWidth(modFormUtils::twipsToPixelsX(800, this));
        counter->setToolTip(i == 0 ? QStringLiteral("Listeneinträge durchsucht") : QStringLiteral("Spalteninhalte bearbeitet"));
        lblCounter[size_t(i)] = counter;
        // The stretch of 1 lets the two counters share the spare width while the buttons keep
        // their size.
        buttons->addWidget(counter, 1);
    }
    cmdExit = button(QStringLiteral("E&xit "), "cmdExit");
    column->addLayout(buttons);

    connect(lvwSpalten, &ListView::columnClick, this, &frmSpalteLeer::lvwSpalten_ColumnClick);
    connect(cmdOK, &QToolButton::clicked, this, &frmSpalteLeer::cmdOK_Click);
    connect(cmdInfo, &QToolButton::clicked, this, &frmSpalteLeer::cmdInfo_Click);
    connect(cmdExit, &QToolButton::clicked, this, &frmSpalteLeer::cmdExit_Click);
}

// Each click turns the sort direction round, whichever column is clicked. After an ascending sort
// by one column, a click on another sorts that one descending.
void frmSpalteLeer::lvwSpalten_ColumnClick(int column)
{
    ListViewModel &items = lvwSpalten->items();
    // Removes the arrow from the previously sorted column, so that only the current one carries
    // it.
    items.clearHeaderIcons();
    // This is the direction about to be set, not the present one; the arrow therefore gets the
    // negated value, meaning ascending.
    const bool descending = items.sortOrder() == Qt::AscendingOrder;
    items.setSortColumn(column);
    items.setSortOrder(descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    items.setSorted(true);
    items.setHeaderIcon(column, ListView::arrowIcon(!descending));
}

// Runs one pass: read the boxes and ticks, lock the buttons, edit a copy, store it, unlock,
// report. Whatever is locked here must be released before the end, including the override cursor,
// which Qt keeps on a stack.
void frmSpalteLeer::cmdOK_Click()
{
    // Pending events run during the pass: a second OK waits for the first to end.
    if (m_running)
        return;
    m_running = true;
    // Cleared for each pass, so that a request from an earlier one cannot close the dialog now.
    m_endDuringPass = false;
    // Both texts are read before commitPhrase and before any event can run, so the whole pass
    // works with what the boxes held at the click.
    const QString S = txtSuchen->text();
    const QString R = txtErsetzen->text();
    for (CaptionTextBox *b : {txtSuchen, txtErsetzen})
        b->commitPhrase();
    QStringList checked;
    const ListViewModel &rows = lvwSpalten->items();
    // The last row is count() itself because rows start at 1. Headers are collected by text, so
    // sorting the list does not change which columns are meant.
    for (int row = 1; row <= rows.count(); ++row)
        if (rows.isChecked(row))
            checked.append(rows.text(row, 1));
    const QList<int> columns = ColumnContentsEditor::columnsFor(checked);

    // With the buttons off, the event processing below cannot start Exit or the info box in the
    // middle of the pass.
    for (CommandButton *b : {cmdOK, cmdInfo, cmdExit})
        b->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A local copy: the picture list keeps its old contents during the pass and receives the
    // result in one step through store().
    QList<PictureEntry> entries = m_list.entries();
    const ColumnContentsEditor::Counts counts =
        ColumnContentsEditor::applyToEntries(entries, columns, S, R, [this](const ColumnContentsEditor::Counts &c) {
            lblCounter[0]->setText(QString::number(c.searched));
            lblCounter[1]->setText(QString::number(c.changed));
            // Lets the counters repaint during the pass, but also delivers user input, which is
            // what m_running and the disabled buttons are there for.
            QCoreApplication::processEvents();
        });
    PictureListEdits::store(m_list, entries);
    // The labels end with the final numbers too.
    lblCounter[0]->setText(QString::number(counts.searched));
    lblCounter[1]->setText(QString::number(counts.changed));
    QApplication::restoreOverrideCursor();
    for (CommandButton *b : {cmdOK, cmdInfo, cmdExit})
        b->setEnabled(true);
    m_running = false;
    // Picks up the request that reject() noted while the pass was running.
    if (m_endDuringPass) {
        // Nobody is left to answer the box.
        QDialog::reject();
        return;
    }

    modMsgKesp::MsgKesp(this, counts.message(), MsgIcon::Information, MsgDefault::Ok, ColumnContentsEditor::InfoTitle,
                        1, DialogColors::Back, DialogColors::Text);
}

void frmSpalteLeer::cmdInfo_Click()
{
    modMsgKesp::MsgKesp(this, ColumnContentsEditor::infoText(), MsgIcon::Information, MsgDefault::Ok,
                        ColumnContentsEditor::Caption, 1);
}

// Goes through close(), which makes QDialog call reject(), so Exit, Escape and the close box all
// follow the same rule.
void frmSpalteLeer::cmdExit_Click()
{
    close();
}

// While a pass runs, a request from the user is ignored; only when the program is unloading its
// forms is it remembered for cmdOK_Click to carry out. Closing at once would end the dialog while
// its own loop is still on the stack.
void frmSpalteLeer::reject()
{
    if (!m_running)
        QDialog::reject();
    else if (modDesktop3::UnloadingAllForms())
        m_endDuringPass = true;
}
