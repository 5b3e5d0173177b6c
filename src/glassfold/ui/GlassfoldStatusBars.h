#pragma once

class StatusPanels;
class QWidget;
struct GlassfoldState;

// The EXIF line at the top and the file bar at the bottom, and what they show of the
// current picture.
class GlassfoldStatusBars
{
public:
    GlassfoldStatusBars(const GlassfoldState &state, QWidget *area);

    void staBarClear();
    void KBMB(double size);
    void IsoBlendeVerschluss();
    // The file panels of the current picture.
    void showPictureFile();

    StatusPanels *staExif = nullptr;
    StatusPanels *staBar = nullptr;

private:
    const GlassfoldState &m_state;
};
