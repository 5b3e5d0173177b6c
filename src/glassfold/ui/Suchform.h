#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
struct GlassfoldState;

// The search dialog: the text sought and two options; the replace controls stay disabled.
// It writes the text and the case option into the program's state.
class Suchform : public QDialog
{
    Q_OBJECT
public:
    explicit Suchform(GlassfoldState &state, QWidget *parent = nullptr);

    void Form_Load();
    void Button_OK_Click();
    void Button_Exit_Click();

    QLineEdit *textSuchen() const { return Text_Suchen; }
    QCheckBox *ganzesWort() const { return Check_GanzesWort; }
    QCheckBox *grossKlein() const { return Check_GrossKleinschreibung; }

    // Escape and the close box end the dialog as Exit does.
    void reject() override;

private:
    GlassfoldState &m_state;
    QLineEdit *Text_Suchen;
    QLineEdit *Text_Ersetzen;
    QCheckBox *Check_AllesErsetzen;
    QCheckBox *Check_GanzesWort;
    QCheckBox *Check_GrossKleinschreibung;
    QPushButton *Button_OK;
    QPushButton *Button_Exit;
};
