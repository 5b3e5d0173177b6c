#pragma once
#include <QFrame>
#include <array>

#include "raderuzado/core/CameraPanel.h"

class QLabel;

// The camera panel `fraKamera`: a white frame with the camera and lens pictures, the
// web-site icon, and the recording values `lblExif(0..13)` with their symbols
// `imgIcon(0..11)`, each at its designed place (twips inside the frame).
class CameraFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CameraFrame(QWidget *parent = nullptr);

    // The value labels take the program font (ProgSchriftName, ProgSchriftSize).
    void setValueFont(const QFont &font);
    // The labels that have a text in `texts`, and the camera and lens pictures at their own
    // size: the defaults in programFolder when a picture cannot be loaded, nothing changed
    // when neither can or the path is empty.
    void showTexts(const CameraPanel::Texts &texts, const QString &programFolder);

    static constexpr int LabelCount = 14;
    static constexpr int IconCount = 12;
    // Designed size in twips.
    static constexpr int DesignWidth = 7380;
    static constexpr int DesignHeight = 3525;

    QLabel *picKamera = nullptr;
    QLabel *picObjektiv = nullptr;
    QLabel *imgOnline = nullptr;
    std::array<QLabel *, IconCount> imgIcon{};
    std::array<QLabel *, LabelCount> lblExif{};
};
