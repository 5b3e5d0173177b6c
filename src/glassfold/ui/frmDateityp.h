#pragma once
#include <QDialog>
#include <memory>

class Line3D;
class ProcessRunner;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Registers Glassfold as the program for one file extension. Stays open after each
// registration so that further types can follow.
class frmDateityp : public QDialog
{
    Q_OBJECT

public:
    // runner refreshes the desktop's caches; null: the dialog's own.
    explicit frmDateityp(QWidget *parent = nullptr, ProcessRunner *runner = nullptr);
    ~frmDateityp() override;

    void cmdOK_Click();
    void cmdExit_Click();

private:
    void Form_Load();
    void cboBeschreibung_Click();

    QLabel *lblBez0 = nullptr;
    QLabel *lblBez1 = nullptr;
    QLabel *lblBez3 = nullptr;
    Line3D *Line3D1 = nullptr;
    QLineEdit *txtExtension = nullptr;
    QComboBox *cboBeschreibung = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExit = nullptr;

    std::unique_ptr<ProcessRunner> m_ownRunner;
    ProcessRunner *m_runner;
};
