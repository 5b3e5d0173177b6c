#pragma once
#include <QWidget>

class FrameSource;

// The live picture: the source's current frame fitted into the box in its proportions.
class PreviewBox : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewBox(QWidget *parent = nullptr);
    void setSource(FrameSource *source);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FrameSource *m_source = nullptr;
};
