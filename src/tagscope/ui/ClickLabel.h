#pragma once
#include "controls/ElidedLabel.h"

// A label that reports the mouse going down and up and a click (release inside), as the
// camera panel's link and the thumbnail need. Its text comes from ExifTool reports, so it
// is always plain text: a camera model such as <img src="/dev/zero"> is shown, not loaded;
// a value longer than its place ends in "…".
class ClickLabel : public ElidedLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void mouseDown();
    void mouseUp();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
