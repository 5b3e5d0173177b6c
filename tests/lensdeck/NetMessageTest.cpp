// The network message: "netsend.bat" byte for byte, the addresses, the configured command
// and the one-a-minute rule.
#include <gtest/gtest.h>

#include "lensdeck/core/NetMessage.h"
#include "TestSupport.h"

// Follows a message from the webcam's name to the commands that send it. text() builds the
// sentence, batchFile() writes it once per address, and addresses() lists the recipients.
// command() makes a program and its arguments from a configured line, one address and the message.
// NetMessageGate decides separately, from a time in milliseconds, whether a message may go out.
TEST(NetMessage, BatchFileByteExact)
{
    const QString msg = NetMessage::text(QStringLiteral("Küche"));
    EXPECT_EQ(msg, QStringLiteral("Der Bewegungsmelder der Webcam Küche hat eine Bewegung aufgezeichnet."));
    // The literal is split because the c after the escape is a hex digit and would be read as part
    // of it. FC is ü as one Latin-1 byte; UTF-8 would take two.
    const QByteArray line = "Der Bewegungsmelder der Webcam K\xFC" "che hat eine Bewegung aufgezeichnet.\r\n";
    struct Case {
        const char *ip1, *ip2, *ip3;
        QByteArray expected;
    };
    // With a first address given, at most two lines come out: the third address is used only when
    // the second is empty.
    const Case cases[] = {
        {" 10.0.0.1 ", "", "", "net send 10.0.0.1 " + line},
        {"a", "b", "c", "net send a " + line + "net send b " + line},
        {"a", "", " c", "net send a " + line + "net send c " + line},
        // The first line is there even without a first address.
        {"", "", "", "net send  " + line},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NetMessage::batchFile(QString::fromUtf8(c.ip1), QString::fromUtf8(c.ip2), QString::fromUtf8(c.ip3), msg),
                  c.expected)
            << c.ip1 << "|" << c.ip2 << "|" << c.ip3;
}

TEST(NetMessage, AddressesFollowTheBatchLinesWithoutEmptyOnes)
{
    EXPECT_EQ(NetMessage::addresses(QStringLiteral(" a "), QStringLiteral("b"), QStringLiteral("c")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(NetMessage::addresses(QString(), QString(), QStringLiteral("c")), QStringList{QStringLiteral("c")});
    EXPECT_TRUE(NetMessage::addresses(QString(), QString(), QString()).isEmpty());
}

TEST(NetMessage, CommandIsAnArgumentListWithThePlaceholdersFilledIn)
{
    const QString msg = QStringLiteral("Bewegung; rm -rf / \"%ADRESSE%\"");
    // Blanks and quotes in the message start no new argument, and the %ADRESSE% inside it stays as
    // it is: only the configured line's own quotes and placeholders count.
    const auto marked = NetMessage::command(QStringLiteral("ssh %ADRESSE% \"notify-send 'Lensdeck: %NACHRICHT%'\""),
                                            QStringLiteral("pc1"), msg);
    ASSERT_TRUE(marked.has_value());
    EXPECT_EQ(*marked, (QStringList{QStringLiteral("ssh"), QStringLiteral("pc1"),
                                    QStringLiteral("notify-send 'Lensdeck: ") + msg + u'\''}));
    // Without placeholders, the address and the message follow as the last two arguments.
    const auto plain = NetMessage::command(QStringLiteral("/usr/bin/sender --urgent"), QStringLiteral("pc1"), msg);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, (QStringList{QStringLiteral("/usr/bin/sender"), QStringLiteral("--urgent"), QStringLiteral("pc1"), msg}));
    EXPECT_FALSE(NetMessage::command(QStringLiteral("  "), QStringLiteral("pc1"), msg).has_value());
    EXPECT_FALSE(NetMessage::command(QStringLiteral("sender \"open"), QStringLiteral("pc1"), msg).has_value());
}

TEST(NetMessageGate, AtMostOneAMinute)
{
    NetMessageGate gate;
    EXPECT_TRUE(gate.take(5000));
    EXPECT_FALSE(gate.take(5001));
    EXPECT_FALSE(gate.take(65000));  // exactly 60 s later
    // The minute runs from the last message let through, at 5000. The refusals at 5001 and 65000
    // do not restart it.
    EXPECT_TRUE(gate.take(65001));
    EXPECT_FALSE(gate.take(100000));
}
