#pragma once
#include <QDialog>
#include <QStringList>
#include <array>

#include "common/core/MsgStyle.h"
#include "raderuzado/core/modSpeicherpfad.h"

class CaptionTextBox;
class CommandButton;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
struct RaderuzadoState;

// The storage-location dialog "Speicherort": where Raderuzado keeps its data and settings
// files (the data folder EinstellungSpeicherPfad). Four places: the program folder, the
// user's documents ("Eigene Dateien"), the public share ("Gemeinsame Dateien") and a
// folder of the user's choice. OK copies the current data folder to a new place first and
// switches to it only when every file arrived; Update copies the files "lstUpdate.ini"
// names after a program update.
class frmSpeicherpfad : public QDialog
{
    Q_OBJECT
public:
    explicit frmSpeicherpfad(RaderuzadoState &state, QWidget *parent = nullptr);
    ~frmSpeicherpfad() override;

    void Form_Load();
    void optSpeicherpfad_Click(int index);
    void txtUserOrdner_Change();
    void cmdOK_Click();
    void cmdUpdate_Click();
    void cmdOrdnerpfad_Click();
    void cmdHilfe_Click();
    void cmdExit_Click();

    // The selected choice, -1 when none is (a stored choice outside 0 to 3).
    int choice() const;
    // The data folder the dialog found stored when it opened ("" when there is none).
    QString currentFolder() const { return m_currentFolder; }

    QFrame *fraLogo = nullptr;
    QLabel *lblLogo = nullptr;
    QLabel *imgLogo = nullptr;
    QGroupBox *fraSpeicherpfad = nullptr;
    std::array<QRadioButton *, 4> optSpeicherpfad{};
    CaptionTextBox *txtUserOrdner = nullptr;
    QStringList lstUpdate;  // the names of "lstUpdate.ini"
    QString m_updateListProblem;  // why "lstUpdate.ini" could not be read
    QProgressBar *ProgressBar1 = nullptr;  // the current file's share; stays hidden
    QProgressBar *ProgressBar2 = nullptr;  // files done
    CommandButton *cmdOK = nullptr;
    CommandButton *cmdUpdate = nullptr;
    CommandButton *cmdOrdnerpfad = nullptr;
    CommandButton *cmdExit = nullptr;
    CommandButton *cmdHilfe = nullptr;

private:
    void build();
    // The data folder of the selected choice; "" after a note that says why there is none.
    QString chosenFolder();
    void store(const QString &dataFolder);
    // Runs a copy with the progress bar; the failures, one a line. Events run meanwhile:
    // the window, disabled, takes no input, but the end of the program closes it, and
    // then nothing is switched and no box is shown (`m_closedDuringCopy`).
    QStringList copy(const modSpeicherpfad::CopyPlan &plan);
    QString ask(const QString &prompt, MsgStyle style, MsgDefault defaultButton, const QString &title);
    void restartNotice();

    RaderuzadoState &m_state;
    QString m_currentFolder;
    bool m_normalising = false;
    bool m_closedDuringCopy = false;
};
