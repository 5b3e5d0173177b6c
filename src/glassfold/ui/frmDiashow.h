#pragma once
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/PicturesAhead.h"
#include "glassfold/core/SlideShow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class SettingsStore;
class StatusPanels;

// The slide show: a black screen with the "Intervallbox" in its middle; Start shows the
// folder's pictures one after another. A timer drives the run, so the window keeps
// answering during every wait and hold, and the next picture is decoded on a worker.
class frmDiashow : public QWidget
{
    Q_OBJECT
public:
    frmDiashow(const GlassfoldState &state, const QStringList &files, SettingsStore &settings,
               QWidget *parent = nullptr);
    ~frmDiashow() override;

    // Tests move time by hand: seconds since midnight.
    void setClock(std::function<double()> secondsSinceMidnight);
    void Form_Load();
    void cmdOK_Click();
    void cmdExit_Click();
    const SlideShow::Run &run() const { return *m_run; }
    // One step of the run, as the timer gives it.
    void tick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void RegistryLesen();
    SlideShow::BoxValues boxValues() const;
    void setBoxValues(const SlideShow::BoxValues &v);
    void prepare(const QString &name, const QString &next);
    void draw(const QString &name);
    void clearPicture();
    void showBox(const QString &startName);

    GlassfoldState m_state;
    QStringList m_files;
    SettingsStore &m_settings;
    std::function<double()> m_clock;
    std::unique_ptr<SlideShow::Run> m_run;
    QTimer *m_timer = nullptr;
    // A picture as the show draws it, or why it has none.
    struct Slide
    {
        QImage picture;
        QString note;
    };
    Slide m_current;
    PicturesAhead *m_ahead = nullptr;  // the slide shown and the next

    QGroupBox *fraDiabox = nullptr;
    QLineEdit *txtIntervall = nullptr;
    QLineEdit *txtMillisek = nullptr;
    QCheckBox *chkDauerlauf = nullptr;
    QCheckBox *chkStatusleiste = nullptr;
    QCheckBox *chkStartBild = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExit = nullptr;
    QLabel *Picture1 = nullptr;
    StatusPanels *staBar = nullptr;
};
