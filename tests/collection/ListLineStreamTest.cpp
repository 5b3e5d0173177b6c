// The lines of a list file read piece by piece.
#include <QBuffer>
#include <gtest/gtest.h>

#include "collection/ListFileCodec.h"
#include "collection/ListLineStream.h"

// The stream gives the lines the codec gives for the whole file, wherever its pieces end.
TEST(ListLineStream, GivesTheCodecsLinesForAnyPieceSize)
{
    const QByteArray files[] = {
        "", "a", "a\r\nb\r\n", "a\rb\r\nc\n d\r", "a\nb\n\nc", "\r\n\r\n", "\r\r\n\n\r",
        "\xEF\xBB\xBF", "\xEF\xBB\xBF" "a\r\nb", "\xEF\xBB", "x\tlong line " + QByteArray(40, 'y') + "\r\nz",
    };
    for (const QByteArray &file : files) {
        const ListFileCodec::Body body = ListFileCodec::body(file);
        QList<QByteArray> expected;
        for (QByteArrayView line : ListFileCodec::splitLines(body.bytes))
            expected.append(line.toByteArray());
        for (qsizetype piece : {1, 2, 3, 5, 64}) {
            SCOPED_TRACE(file.toStdString() + " in pieces of " + std::to_string(piece));
            QBuffer device;
            device.setData(file);
            ASSERT_TRUE(device.open(QIODevice::ReadOnly));
            ListLineStream stream(device, 1000, piece);
            ASSERT_TRUE(stream.begin());
            EXPECT_EQ(stream.encoding(), body.encoding);
            QList<QByteArray> lines;
            QByteArrayView line;
            while (stream.next(line))
                lines.append(line.toByteArray());
            EXPECT_FALSE(stream.failed());
            EXPECT_EQ(lines, expected);

            // The same lines a buffer's worth at a time.
            ASSERT_TRUE(device.seek(0));
            ListLineStream blocks(device, 1000, piece);
            ASSERT_TRUE(blocks.begin());
            QList<QByteArray> fromBlocks;
            QList<QByteArrayView> some;
            while (blocks.nextLines(some)) {
                EXPECT_FALSE(some.isEmpty());
                for (QByteArrayView l : some)
                    fromBlocks.append(l.toByteArray());
            }
            EXPECT_FALSE(blocks.failed());
            EXPECT_EQ(fromBlocks, expected);
        }
    }
    // A file beyond the cap fails, however far it was read.
    QBuffer big;
    big.setData(QByteArray(100, '\n'));
    ASSERT_TRUE(big.open(QIODevice::ReadOnly));
    ListLineStream stream(big, 50, 16);
    EXPECT_FALSE(stream.begin());
    EXPECT_TRUE(stream.failed());
    EXPECT_TRUE(stream.tooLarge());
}
