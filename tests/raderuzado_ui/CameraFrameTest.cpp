// The camera panel shows its value symbols and the web-site symbol.
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

#include "controls/ElidedLabel.h"
#include "raderuzado/ui/CameraFrame.h"

// Builds a CameraFrame without showing it and reads its labels directly. One test gathers the
// images of the value symbols in a list, compares each new one with those before it, and then does
// the same with the web-site symbol. The other passes long values through showTexts and asks each
// label for the text it would draw in its width.
TEST(CameraFrame, EverySymbolIsDrawnAndEachIsItsOwn)
{
    CameraFrame frame;
    QList<QImage> pictures;
    for (const QLabel *icon : frame.imgIcon) {
        ASSERT_NE(icon, nullptr);
        const QPixmap pm = icon->pixmap();
        ASSERT_FALSE(pm.isNull()) << icon->toolTip().toStdString();
        // The device-independent size leaves the screen's scale factor out, so the comparison also
        // holds on a scaled display.
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), icon->size());
        const QImage picture = pm.toImage();
        EXPECT_FALSE(pictures.contains(picture)) << icon->toolTip().toStdString();
        pictures.append(picture);
    }
    const QPixmap online = frame.imgOnline->pixmap();
    ASSERT_FALSE(online.isNull());
    EXPECT_EQ(online.deviceIndependentSize().toSize(), frame.imgOnline->size());
    EXPECT_FALSE(pictures.contains(online.toImage()));
}

// Values longer than their place, at the program font: one line, shortened with "…".
TEST(CameraFrame, LongValuesEndInAnEllipsisOnOneLine)
{
    CameraFrame frame;
    QFont font = frame.font();
    // The size is fixed because the last check below, that no value fits, depends on it.
    font.setPointSizeF(12);
    frame.setValueFont(font);
    CameraPanel::Texts texts;
    const QString values[] = {QStringLiteral("Blendenpriorität"), QStringLiteral("Programmautomatik"),
                              QStringLiteral("Nicht definiert"), QStringLiteral("Center-weighted average")};
    // Places in lblExif, paired with values by position: "Blendenpriorität" goes to lblExif[8],
    // "Center-weighted average" to lblExif[7].
    const int labels[] = {8, 11, 13, 7};
    for (int i = 0; i < 4; ++i)
        texts.lblExif[size_t(labels[i])] = values[i];
    frame.showTexts(texts, QString());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(values[i].toStdString());
        auto *label = qobject_cast<ElidedLabel *>(frame.lblExif[size_t(labels[i])]);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->wordWrap());
        EXPECT_EQ(label->text(), values[i]);
        const QString shown = label->shownText();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
        // chopped(1) takes the ellipsis off, and the rest must be the true start of the value:
        // "Progr…" passes for "Programmautomatik" because "Progr" begins it.
        EXPECT_TRUE(shown == values[i] || (shown.endsWith(QChar(0x2026)) && values[i].startsWith(shown.chopped(1))));
        EXPECT_NE(shown, values[i]);  // none of them fits its place at 12 points
    }
}
