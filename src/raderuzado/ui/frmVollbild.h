#pragma once
#include <QDialog>
#include <QImage>
#include <QStringList>

// The manager's full-screen view: one picture of a list on black over the whole screen,
// in its proportions. On the picture list and the search list the keys step through the
// list when released (Space, Right, Down on; Left, Up back; both wrap around); Escape
// closes on every tab, and so does a click.
class frmVollbild : public QDialog
{
    Q_OBJECT
public:
    // entries: the texts of the list's entries, file names in pictureFolder (ending in
    // "/"); start: the 1-based number of the entry shown first, 0 when none is selected.
    frmVollbild(const QStringList &entries, const QString &pictureFolder, int tab, int start,
                QWidget *parent = nullptr);
    ~frmVollbild() override;

    // The number of the entry on screen (VollbildNr).
    int VollbildNr() const { return m_number; }
    // What is on screen; null when the entry could not be loaded.
    const QImage &picture() const { return m_picture; }

    void Form_Activate();
    void Form_KeyUp(int key);
    void imgVollbild_Click();

    QWidget *imgVollbild = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load(int number);
    QSize screenPixels() const;

    QStringList m_entries;
    QString m_folder;
    int m_tab;
    int m_number;
    QImage m_picture;
};
