/*
 * Lays out a fixed-size modal search form and exchanges its input with the shared GlassfoldState.
 * Loading moves the previous term out of the state into the text box, so the state holds no term
 * while the form is open. Only the OK path puts one back; Exit, Escape and the close box meet in
 * one handler that leaves it empty. A caller can therefore read the outcome from the state once
 * the dialog has ended.
 */
#include "glassfold/ui/Suchform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "glassfold/core/FileNameSearch.h"
#include "glassfold/core/GlassfoldState.h"

using modFormUtils::twipsRect;

Suchform::Suchform(GlassfoldState &state, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_state(state)
{
    setObjectName(QStringLiteral("Suchform"));
    setWindowTitle(QStringLiteral("Suchen"));
    setModal(true);
    setFixedSize(modFormUtils::twipsSize(4980, 3090, this));
    QPalette p = palette();
    p.setColor(QPalette::Window, DialogColors::vbColor(0xF4EAE3));
    p.setColor(QPalette::WindowText, DialogColors::vbColor(0x352300));
    setPalette(p);
    setAutoFillBackground(true);

    const auto label = [this](const QString &text, double left, double top) {
        auto *l = new QLabel(text, this);
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(twipsRect(left, top, 1500, 255, this));
    };
    label(QStringLiteral("Suchen nach:"), 120, 150);
    Text_Suchen = new QLineEdit(this);
    Text_Suchen->setObjectName(QStringLiteral("Text_Suchen"));
    Text_Suchen->setGeometry(twipsRect(1680, 120, 3060, 315, this));
    label(QStringLiteral("Ersetzen durch:"), 120, 570);
    Text_Ersetzen = new QLineEdit(this);
    Text_Ersetzen->setObjectName(QStringLiteral("Text_Ersetzen"));
    Text_Ersetzen->setGeometry(twipsRect(1680, 540, 3060, 315, this));
    Text_Ersetzen->setEnabled(false);

    auto *frame = new QGroupBox(this);
    frame->setGeometry(twipsRect(120, 960, 4620, 1140, this));
    // The boxes are children of the group box, so left and top count from its corner, not from the
    // dialog's.
    const auto check = [frame, this](const char *name, const QString &text, double top) {
        auto *c = new QCheckBox(text, frame);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(twipsRect(120, top, 4300, 255, this));
        return c;
    };
    Check_AllesErsetzen = check("Check_AllesErsetzen", QStringLiteral("&Alles ersetzen"), 120);
    Check_AllesErsetzen->setEnabled(false);
    Check_GanzesWort = check("Check_GanzesWort", QStringLiteral("Nur ganzes &Wort"), 450);
    Check_GrossKleinschreibung = check("Check_GrossKleinschreibung", QStringLiteral("Groß/Kleinschreibung"), 780);

    Button_OK = new QPushButton(QStringLiteral("&Suchen"), this);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    Button_OK->setToolTip(QStringLiteral("OK"));
    // Enter in the search box presses this button.
    Button_OK->setDefault(true);
    Button_OK->setGeometry(twipsRect(1680, 2220, 1440, 375, this));
    Button_Exit = new QPushButton(QStringLiteral("E&xit "), this);
    Button_Exit->setObjectName(QStringLiteral("Button_Exit"));
    Button_Exit->setToolTip(QStringLiteral("Exit"));
    Button_Exit->setGeometry(twipsRect(3300, 2220, 1440, 375, this));
    connect(Button_OK, &QPushButton::clicked, this, &Suchform::Button_OK_Click);
    connect(Button_Exit, &QPushButton::clicked, this, &Suchform::Button_Exit_Click);
    // Runs last because it fills Text_Suchen, which must exist by then.
    Form_Load();
}

void Suchform::Form_Load()
{
    m_state.SuchGrossKlein = false;
    Text_Suchen->setText(m_state.SuchBegriff);
    // The old term is selected, so the first key typed replaces it.
    Text_Suchen->selectAll();
    // Cleared only after the text box has taken its copy.
    m_state.SuchBegriff.clear();
}

void Suchform::Button_OK_Click()
{
    // The whole-word choice is not stored on its own: it is worked into the term here, while the
    // case option goes into the state separately.
    m_state.SuchBegriff = FileNameSearch::term(Text_Suchen->text(), Check_GanzesWort->isChecked());
    m_state.SuchGrossKlein = Check_GrossKleinschreibung->isChecked();
    accept();
}

void Suchform::Button_Exit_Click()
{
    m_state.SuchBegriff.clear();
    // The qualified name matters: a plain reject() would reach the override below, which calls
    // this handler again, without end.
    QDialog::reject();
}

void Suchform::reject()
{
    Button_Exit_Click();
}
