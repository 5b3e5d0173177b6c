#pragma once
#include <QFrame>

// A sunken horizontal line that separates parts of a dialog.
class Line3D : public QFrame
{
public:
    explicit Line3D(QWidget *parent = nullptr) : QFrame(parent)
    {
        setFrameShape(QFrame::HLine);
        setFrameShadow(QFrame::Sunken);
    }
};
