#pragma once
#include <QDialog>
#include <array>

class CaptionTextBox;
class CommandButton;
class ListView;
class PictureListView;
class QFrame;
class QLabel;

// "Spalteninhalte bearbeiten": replaces a search text, empties cells or fills empty cells
// in the checked columns of every entry of the picture list, in memory only. The opener
// has made "Wallpaper - Kopie.ini" first; that copy is the way back. OK may run any
// number of times; the dialog stays open until Exit or its close box.
class frmSpalteLeer : public QDialog
{
    Q_OBJECT
public:
    // programFolder ends in "/"; the two boxes' phrase lists lie there.
    frmSpalteLeer(PictureListView &lvwBilder, const QString &programFolder, QWidget *parent = nullptr);
    ~frmSpalteLeer() override;

    void lvwSpalten_ColumnClick(int column);
    void cmdOK_Click();
    void cmdInfo_Click();
    void cmdExit_Click();

    QFrame *fraLogo = nullptr;
    QLabel *lblLogo = nullptr;
    QLabel *imgLogo = nullptr;
    ListView *lvwSpalten = nullptr;
    CaptionTextBox *txtSuchen = nullptr;
    CaptionTextBox *txtErsetzen = nullptr;
    std::array<QLabel *, 2> lblCounter{};
    CommandButton *cmdOK = nullptr;
    CommandButton *cmdInfo = nullptr;
    CommandButton *cmdExit = nullptr;

    // Neither Escape nor the close box ends the dialog while OK works through the list;
    // the end of the program closes it once the pass is through, without its box.
    void reject() override;

private:
    void build(const QString &programFolder);

    PictureListView &m_list;
    bool m_running = false;
    bool m_endDuringPass = false;
};
