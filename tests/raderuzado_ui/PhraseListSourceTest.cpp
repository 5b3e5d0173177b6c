/*
 * Checks that a text box offers the phrases of a file and that committing its text adds a new
 * phrase to both the offered list and the file.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "controls/CaptionTextBox.h"
#include "raderuzado/ui/PhraseListSource.h"
#include "TestSupport.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

TEST(CaptionTextBox, OffersPhrasesAndAddsTakenValue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Fotograf.dat"));
    writeBytes(path, "Anna\r\n");
    CaptionTextBox box(QStringLiteral("Fotograf:"));
    box.setPhraseSource(PhraseListSource::file(path), true);
    EXPECT_EQ(box.phrases(), QStringList{QStringLiteral("Anna")});

    box.setText(QStringLiteral("Bernd"));
    EXPECT_TRUE(box.commitPhrase());
    // Committing the same text again still succeeds but must not add "Bernd" twice.
    EXPECT_TRUE(box.commitPhrase());
    EXPECT_EQ(box.phrases(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bernd")}));
    EXPECT_EQ(readBytes(path), QByteArray("Anna\r\nBernd\r\n"));
}
