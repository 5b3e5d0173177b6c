/*
 * Asks for a file extension and a description and registers the running program to open such
 * files. One table of picture types feeds both the drop-down list and the lookup that turns a
 * chosen entry into its extension. On OK the input is checked first and only then passed on to
 * FileAssociation, and a message reports how it went. The dialog stays open after that, until
 * Exit, Escape or the close box ends it.
 */
#include "glassfold/ui/frmDateityp.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "controls/Line3D.h"
#include "glassfold/core/FileAssociation.h"
#include "platform/ProcessRunner.h"

namespace {

// The list entries with the extension each puts into the extension box.
struct PictureType
{
    const char *entry;
    const char *extension;
};
// Entries are matched by their full text and read as Latin-1, so keep them distinct and within
// that character set.
constexpr PictureType kTypes[] = {
    {"BMP - Windows Bitmap", ".bmp"},        {"CUR - Windows Cursorfile", ".cur"},
    {"DIB - Windows or OS/2 DIB", ".dib"},   {"EMF - Enhanced Windows Metafile", ".emf"},
    {"GIF - Compuserve GIF", ".gif"},        {"ICO - Windows Icon", ".ico"},
    {"JPG - JEPG Dateien", ".jpg"},          {"JPEG - JEPG Dateien", ".jpeg"},
    {"RLE - Windows or Compuserve", ".rle"}, {"WMF - Windows Meta File", ".wmf"},
};

QFont segoe(double points)
{
    QFont f(QStringLiteral("Segoe UI"));
    // Takes a fractional size such as 9.75, which the integer setPointSize could not hold.
    f.setPointSizeF(points);
    return f;
}

QLabel *label(const QString &text, const char *name, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, DialogColors::Text);
    l->setPalette(pal);
    return l;
}

// The combo box hands every key to the dialog before it handles it, as the key handler
// looks the box's text up at key down.
class KeyDownFilter : public QObject
{
public:
    KeyDownFilter(QObject *parent, std::function<void()> onKey) : QObject(parent), m_onKey(std::move(onKey)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The callback runs while the box still holds the text from before this key. An entry
        // typed by hand is therefore recognised only at the key after its last letter.
        if (e->type() == QEvent::KeyPress)
            m_onKey();
        // false lets the key travel on to the box, so that typing still works.
        return false;
    }

private:
    std::function<void()> m_onKey;
};

}  // namespace

frmDateityp::frmDateityp(QWidget *parent, ProcessRunner *runner) : QDialog(parent), m_runner(runner)
{
    using modFormUtils::twipsRect;
    // A runner passed in is only borrowed; without one the dialog creates and keeps its own.
    if (!m_runner) {
        m_ownRunner = ProcessRunner::create();
        m_runner = m_ownRunner.get();
    }
    setObjectName(QStringLiteral("frmDateityp"));
    setWindowTitle(QStringLiteral("Dateityp mit Glassfold verknüpfen"));
    // Without minimise and maximise buttons: window managers honour the missing hints.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(segoe(9));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogColors::Back);
    setPalette(pal);
    setFixedSize(modFormUtils::twipsSize(5025, 3195, this));

    lblBez3 = label(QStringLiteral("Geben Sie die Dateiendung (Extension) und eine kurze Beschreibung der Dokumentart "
                                   "ein. Als Beispiel sehen Sie die Dateiverknüpfung für eine Bilddatei."),
                    "lblBez3", this);
    lblBez3->setWordWrap(true);
    lblBez3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblBez3->setGeometry(twipsRect(225, 225, 4650, 870, this));

    Line3D1 = new Line3D(this);
    Line3D1->setObjectName(QStringLiteral("Line3D1"));
    Line3D1->setGeometry(twipsRect(300, 1200, 4440, 90, this));

    txtExtension = new QLineEdit(QStringLiteral(".bmp"), this);
    txtExtension->setObjectName(QStringLiteral("txtExtension"));
    txtExtension->setFont(segoe(9.75));
    txtExtension->setGeometry(twipsRect(1500, 1425, 615, 375, this));

    cboBeschreibung = new QComboBox(this);
    cboBeschreibung->setObjectName(QStringLiteral("cboBeschreibung"));
    cboBeschreibung->setEditable(true);
    // Enter after a typed description must not add it to the list.
    cboBeschreibung->setInsertPolicy(QComboBox::NoInsert);
    cboBeschreibung->setFont(segoe(9.75));
    cboBeschreibung->setGeometry(twipsRect(1500, 1950, 3165, 375, this));

    // Right-aligned so that their right edge meets the boxes.
    lblBez0 = label(QStringLiteral("Extension:"), "lblBez0", this);
    lblBez0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblBez0->setGeometry(twipsRect(75, 1425, 1350, 375, this));
    lblBez1 = label(QStringLiteral("Beschreibung:"), "lblBez1", this);
    lblBez1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblBez1->setGeometry(twipsRect(75, 1950, 1350, 375, this));

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(705, 2655, 1365, 360, this));
    // Neither button is an automatic default, so Enter in a text field does not start the
    // registration.
    cmdOK->setAutoDefault(false);
    cmdExit = new QPushButton(QStringLiteral("E&xit "), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(twipsRect(2955, 2655, 1365, 360, this));
    cmdExit->setAutoDefault(false);

    connect(cmdOK, &QPushButton::clicked, this, &frmDateityp::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmDateityp::cmdExit_Click);
    // activated fires for a choice the user makes, even of the entry already current, but not for
    // changes made by code such as those in Form_Load.
    connect(cboBeschreibung, &QComboBox::activated, this, &frmDateityp::cboBeschreibung_Click);
    auto *keys = new KeyDownFilter(this, [this] { cboBeschreibung_Click(); });
    cboBeschreibung->installEventFilter(keys);
    cboBeschreibung->lineEdit()->installEventFilter(keys);  // the lookup gives the same for a key seen twice
    Form_Load();
}

frmDateityp::~frmDateityp() = default;

void frmDateityp::Form_Load()
{
    for (const PictureType &t : kTypes)
        cboBeschreibung->addItem(QString::fromLatin1(t.entry));
    // The first item added to an empty box becomes current; -1 undoes that. The sample text
    // follows, because changing the index resets the edit field. It equals no entry, so the
    // extension stays .bmp.
    cboBeschreibung->setCurrentIndex(-1);
    cboBeschreibung->setEditText(QStringLiteral("BildDokument"));
}

void frmDateityp::cboBeschreibung_Click()
{
    const QString text = cboBeschreibung->currentText();
    for (const PictureType &t : kTypes) {
        // The whole text must match, case included: "GIF - Compuserve GIF" puts .gif into the
        // extension box, while "gif" or a description of the user's own leaves that box as it is.
        if (text == QLatin1String(t.entry)) {
            txtExtension->setText(QString::fromLatin1(t.extension));
            return;
        }
    }
}

void frmDateityp::cmdOK_Click()
{
    const QString extension = txtExtension->text();
    const QString description = cboBeschreibung->currentText();
    const auto tell = [this](const QString &text, const QString &title, int style, QColor back) {
        modMsgKesp::MsgKesp(this, text, MsgStyle::fromNumber(style), MsgDefault::Ok, title, 1, back,
                            DialogColors::Text);
    };
    FileAssociation::InputProblem problem;
    // A failed check fills problem with the message, its look and the field concerned, and nothing
    // is registered.
    if (!FileAssociation::checkInput(extension, description, &problem)) {
        tell(problem.text, problem.title, problem.style, DialogColors::vbColor(problem.back));
        // The focus goes to the field that needs correcting, so the user can type at once.
        if (problem.focusDescription)
            cboBeschreibung->setFocus();
        else
            txtExtension->setFocus();
        return;
    }
    // The open command is made from the path the program is running from now. Both inputs are
    // passed on exactly as they stand in the boxes.
    const FileAssociation::Result r = FileAssociation::WriteFileAssociation(
        extension, description, QStringLiteral("Glassfold"),
        FileAssociation::openCommand(QCoreApplication::applicationFilePath()), m_runner);
    // Neither outcome calls accept(), so the user can go on to link another type or try again
    // after an error.
    if (r.ok)
        tell(QStringLiteral("Dateiverknüpfung angelegt."), QStringLiteral("velmora"), 1, DialogColors::Back);
    else
        tell(QStringLiteral("Die Dateiverknüpfung konnte nicht angelegt werden.\r\n") + r.error,
             QStringLiteral("Fehler"), 3, DialogColors::ErrorBackOrange);
}

void frmDateityp::cmdExit_Click()
{
    // Associations already written by OK stay in place; leaving undoes nothing.
    reject();
}
