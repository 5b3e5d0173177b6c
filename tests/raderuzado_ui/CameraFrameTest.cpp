// The camera panel shows its value symbols and the web-site symbol.
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

#include "raderuzado/ui/CameraFrame.h"

TEST(CameraFrame, EverySymbolIsDrawnAndEachIsItsOwn)
{
    CameraFrame frame;
    QList<QImage> pictures;
    for (const QLabel *icon : frame.imgIcon) {
        ASSERT_NE(icon, nullptr);
        const QPixmap pm = icon->pixmap();
        ASSERT_FALSE(pm.isNull()) << icon->toolTip().toStdString();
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
