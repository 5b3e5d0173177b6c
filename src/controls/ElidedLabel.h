#pragma once
#include <QLabel>

// A one-line label that shows as much of its text as its width holds and ends a cut text
// with "…"; text() stays the whole text. For values whose length the window cannot know
// (camera data, names, paths) in places the layout gives a fixed width.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // The text as it is drawn at the label's present width.
    QString shownText() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
};
