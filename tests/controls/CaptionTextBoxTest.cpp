/*
 * Sends typed characters one by one to the box's line edit and checks the key filter, which works
 * on character codes: 44 is replaced by 46, and 0 drops the key.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "controls/CaptionTextBox.h"

TEST(CaptionTextBox, KeyFilterDropsAndReplacesTypedCharacters)
{
    CaptionTextBox box(QStringLiteral("Breite:"));
    // As the coordinate boxes do: "," becomes ".", "N" is dropped.
    box.setKeyFilter([](int code) { return code == 44 ? 46 : code == 78 ? 0 : code; });
    for (QChar ch : QStringLiteral("45,1N2")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(box.lineEdit(), &press);
    }
    EXPECT_EQ(box.text(), QStringLiteral("45.12"));
}
