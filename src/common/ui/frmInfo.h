#pragma once
#include <QDialog>
#include <QSet>
#include <QStringList>
#include <QTimer>

class QLabel;
class QPainter;
class SettingsStore;

// The about box: the maker's logo and credits that scroll up endlessly to music. A key,
// or pressing and releasing the logo, closes it; a click on the credits stops or resumes
// the scrolling.
class frmInfo : public QDialog
{
    Q_OBJECT

public:
    // programName: the letter-spaced name the program keeps in its "ProgrammName" setting;
    // version: "major.minor.revision".
    frmInfo(const QString &programName, const QString &version, QWidget *parent = nullptr);

    // The about command: reads "ProgrammName" from the program's settings and the version
    // from the application, places the box centred on owner with a gap of 10 and shows it
    // modally.
    static void ShowAbout(QWidget *owner, const SettingsStore &settings);

    // The 20 credit lines.
    static QStringList creditLines(const QString &programName, const QString &version);

    // Starts the music and the credits again from below the viewport.
    void Bildtext();
    // One scroll step of Timer1; a click on the credits.
    void Timer1_Timer();
    void Picture2_MouseUp();

    QLabel *BildKesp = nullptr;  // the logo
    QWidget *Picture1 = nullptr;  // the viewport
    QLabel *Picture2 = nullptr;  // the credits, inside Picture1
    QTimer Timer1;
    QString Timer1Tag = QStringLiteral("1");  // scroll step in pixels

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // A 3D frame of width pixels around a control's rectangle; sunken or raised.
    static void Border3D(QPainter &painter, const QRect &control, int width, bool sunken);
    static void PrintCenter(QPainter &target, int targetWidth, int &printY, const QString &text);
    void Form_Unload();

    QString m_programName;
    QString m_version;
    QRect m_rahmen;
    bool m_logoSunken = false;
    QSet<int> m_keysDown;
};
