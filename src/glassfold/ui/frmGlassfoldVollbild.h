#pragma once
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/PicturesAhead.h"

class QLabel;
class StatusPanels;

// The full-screen view: the main window's current picture on a black screen, with the
// file data at the bottom and the EXIF line at the top. The arrows step through the
// folder's list; the view keeps its own position and never changes the main window's.
class frmGlassfoldVollbild : public QWidget
{
    Q_OBJECT
public:
    // `files` is the main window's list; `frame` its frame option (mnuBildRahmen).
    frmGlassfoldVollbild(const GlassfoldState &state, const QStringList &files, bool frame, QWidget *parent = nullptr);

    void Form_Load();
    int DateiIndex() const { return m_dateiIndex; }
    bool Eingepasst() const { return m_eingepasst; }
    // True while the shown entry's picture is still being decoded.
    bool BildLaedt() const { return m_bildLaedt; }

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(int delta);
    // Shows a file of the folder: at once when its picture is decoded (or `wait`), else
    // when its decode arrives. Gives the loader's error text when it has no picture.
    QString showEntry(const QString &name, bool wait = false);
    QString showPicture(const PicturesAhead::Picture &picture);
    void placePicture();
    void fillStaBar(const QString &name);
    void IsoBlendeVerschluss(const QString &name);

    GlassfoldState m_state;
    QStringList m_files;
    bool m_frame = false;
    int m_dateiIndex = -1;
    bool m_eingepasst = true;
    int m_richtung = +1;        // the last step's direction: its neighbour is wanted first
    QString m_shownPath;        // the entry on view, with its folder
    bool m_bildLaedt = false;
    PicturesAhead *m_ahead = nullptr;
    QPixmap m_picture;  // one picture, shared by the three layers; reduced when only shown reduced
    QSizeF m_natural;   // the picture's own size, device-independent
    QLabel *Image1 = nullptr;  // fitted
    QLabel *Image2 = nullptr;  // natural size
    QLabel *Image3 = nullptr;  // fill picture for a picture larger than the screen
    QLabel *m_note = nullptr;  // why a picture is not shown
    StatusPanels *staBar = nullptr;
    StatusPanels *staExif = nullptr;
};
