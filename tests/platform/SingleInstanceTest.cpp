/*
 * Checks that one title has at most one primary instance and that later starts can hand it their
 * commands. Instances meet through a lock file and a socket, whose paths depend on the title and
 * the runtime folder. One instance has to succeed in tryBecomePrimary before sendToPrimary on
 * another can reach it; Received records what arrives there. The cases run within one thread,
 * across two processes and across racing threads, and also start from a socket or lock file that a
 * dead instance left behind.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QFile>
#include <QSysInfo>
#include <QThread>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <limits>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/ProcessRunner.h"
#include "platform/SingleInstance.h"
#include "ScopedEnv.h"
#include "fakes/FakeSingleInstance.h"

namespace {

// The process id keeps test programs that run side by side apart: base "Pair" in process 4711
// gives "PairTest4711".
QString uniqueTitle(const char *base)
{
    return QStringLiteral("%1Test%2").arg(QLatin1String(base)).arg(QCoreApplication::applicationPid());
}

// Collects the commands an instance receives.
struct Received {
    QStringList commands;
    explicit Received(SingleInstance *instance)
    {
        // The lambda captures this and the connection has no context object, so it lasts as long
        // as the instance. No command may arrive once the Received object is gone, and a copy
        // would not collect anything.
        QObject::connect(instance, &SingleInstance::commandReceived, [this](const QString &c) { commands << c; });
    }
};

}  // namespace

TEST(SingleInstance, SecondStartSendsCommandsToTheFirst)
{
    const QString title = uniqueTitle("Pair");
    auto first = SingleInstance::create(title);
    auto second = SingleInstance::create(title);
    Received spy(first.get());

    EXPECT_FALSE(second->sendToPrimary(SingleInstance::Activate, 300));  // nobody there yet
    ASSERT_TRUE(first->tryBecomePrimary());
    EXPECT_TRUE(first->isPrimary());
    EXPECT_FALSE(second->tryBecomePrimary());
    EXPECT_FALSE(second->isPrimary());

    // Umlauts and a line break show that a command is free text, which must arrive as one entry
    // and not be split at the newline.
    const QString text = QStringLiteral("Suche: Größe\nzweite Zeile");
    // No event loop runs between these calls and the comparison, so each command must have been
    // delivered by the time sendToPrimary returns.
    EXPECT_TRUE(second->sendToPrimary(SingleInstance::Activate, 30000));
    EXPECT_TRUE(second->sendToPrimary(SingleInstance::Quit, 30000));
    EXPECT_TRUE(second->sendToPrimary(text, 30000));
    EXPECT_EQ(spy.commands, (QStringList{"activate", "quit", text}));

    // Another title is another instance; a new first may start once the old one is gone.
    EXPECT_TRUE(SingleInstance::create(uniqueTitle("Other"))->tryBecomePrimary());
    first.reset();
    EXPECT_FALSE(second->sendToPrimary(SingleInstance::Activate, 300));
    // The same object was refused above; losing once does not keep it from becoming primary later.
    EXPECT_TRUE(second->tryBecomePrimary());
}

TEST(SingleInstance, ALongRuntimeFolderStillHoldsTheSocket)
{
    // A runtime folder so long that the readable socket name no longer fits in a socket path.
    QTemporaryDir base;
    QString runtime = base.path() + QStringLiteral("/run");
    // Pads the path to 72 characters: one of 30 gets 42 times "x". The max keeps the count from
    // going negative when the temporary folder is already longer.
    runtime += QString(std::max<qsizetype>(0, 72 - runtime.size()), u'x');
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // Must be set before the first call that derives a path, because serverName and lockPath are
    // expected below this folder.
    ScopedEnv env("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

    const QString title = uniqueTitle("Long");
    const QString name = SingleInstance::serverName(title);
    EXPECT_TRUE(name.startsWith(runtime + u'/')) << name.toStdString();
    // The limit counts encoded bytes, not characters, and "less than" leaves room for the
    // terminating zero.
    EXPECT_LT(QFile::encodeName(name).size(), qsizetype(sizeof(sockaddr_un::sun_path)));
    EXPECT_TRUE(SingleInstance::lockPath(title).startsWith(runtime + u'/'));
    // Two titles that differ in one letter must not end up on the same socket when the name is
    // shortened.
    EXPECT_NE(SingleInstance::serverName(uniqueTitle("Lang")), name);

    auto first = SingleInstance::create(title);
    auto second = SingleInstance::create(title);
    Received spy(first.get());
    ASSERT_TRUE(first->tryBecomePrimary());
    EXPECT_TRUE(QFileInfo(name).exists());
    EXPECT_FALSE(second->tryBecomePrimary());
    EXPECT_TRUE(second->sendToPrimary(SingleInstance::Activate));
    EXPECT_EQ(spy.commands, QStringList{SingleInstance::Activate});
}

TEST(SingleInstance, StaleSocketIsTakenOver)
{
    const QString title = uniqueTitle("Stale");
    const QByteArray path = QFile::encodeName(SingleInstance::serverName(title));
    ASSERT_TRUE(path.startsWith('/'));  // in the private runtime folder of the test
    // A socket file nobody listens on, as a crashed instance leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    qstrncpy(addr.sun_path, path.constData(), sizeof addr.sun_path);
    // bind creates the socket file, and closing the descriptor does not remove it. As listen was
    // not called, the file exists but refuses connections.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(QFile::decodeName(path)));

    auto instance = SingleInstance::create(title);
    EXPECT_TRUE(instance->tryBecomePrimary());
    // Becoming primary is not enough here: a delivered command shows that the new primary really
    // listens on the path of the old socket.
    EXPECT_TRUE(SingleInstance::create(title)->sendToPrimary(SingleInstance::Activate, 30000));
}

// Runs twice: as the first instance, and (started by itself with SUITE_SI_CHILD set) as a
// second program that asks the first to come forward.
TEST(SingleInstance, SecondProcessReachesTheFirst)
{
    // The variable carries the parent's title. The child cannot build it with uniqueTitle, which
    // would put in its own process id.
    const QString child = qEnvironmentVariable("SUITE_SI_CHILD");
    if (!child.isEmpty()) {
        // Lock and socket lie in the runtime folder, so the child has to use the parent's folder
        // to find the first instance.
        qputenv("XDG_RUNTIME_DIR", qgetenv("SUITE_SI_RUNTIME"));
        auto second = SingleInstance::create(child);
        // A failed assertion makes the child exit with an error, which the parent sees in
        // r.succeeded().
        ASSERT_FALSE(second->tryBecomePrimary());
        ASSERT_TRUE(second->sendToPrimary(SingleInstance::Activate, 30000));
        return;
    }
    const QString title = uniqueTitle("Process");
    auto first = SingleInstance::create(title);
    ASSERT_TRUE(first->tryBecomePrimary());
    Received spy(first.get());

    ScopedEnv role("SUITE_SI_CHILD", title.toUtf8());
    ScopedEnv runtime("SUITE_SI_RUNTIME", qgetenv("XDG_RUNTIME_DIR"));
    LinuxProcessRunner runner;
    ProcessOptions options;
    // Longer than the 30 seconds the child may spend sending, so that it can still report its own
    // failure.
    options.timeoutMs = 60000;
    options.captureOutput = true;
    const ProcessResult r = runner.run(QCoreApplication::applicationFilePath(),
                                       {QStringLiteral("--gtest_filter=SingleInstance.SecondProcessReachesTheFirst")}, options);
    EXPECT_TRUE(r.succeeded()) << r.standardOutput.constData() << r.standardError.constData();
    EXPECT_EQ(spy.commands, QStringList{"activate"});
}

TEST(SingleInstance, FakeIsPrimaryAndPlaysCommands)
{
    auto instance = std::make_unique<FakeSingleInstance>();
    FakeSingleInstance *fake = instance.get();
    EXPECT_TRUE(fake->tryBecomePrimary());
    Received spy(fake);
    fake->receive(SingleInstance::Quit);
    EXPECT_EQ(spy.commands, QStringList{"quit"});
}

TEST(SingleInstance, OfManyStartsAtTheSameInstantOnlyOneBecomesThePrimary)
{
    constexpr int kStarts = 8;
    constexpr int kRounds = 25;
    for (int round = 0; round < kRounds; ++round) {
        const QString title = uniqueTitle("Race") + QString::number(round);
        std::latch ready(kStarts);
        // Without this second latch a winner could be destroyed before a slow thread tried, and
        // that thread would rightly become primary too, giving a count of 2.
        std::latch decided(kStarts);
        std::atomic<int> primaries{0};
        std::vector<std::unique_ptr<QThread>> starts;
        for (int i = 0; i < kStarts; ++i) {
            // The threads use the latches, the counter and the title by reference, so they have to
            // be joined before the round ends.
            starts.emplace_back(QThread::create([&] {
                // Created inside the thread because a QObject belongs to the thread that
                // constructs it.
                LocalSocketSingleInstance instance(title);
                ready.arrive_and_wait();
                if (instance.tryBecomePrimary())
                    ++primaries;
                decided.arrive_and_wait();  // each keeps its socket until all have decided
            }));
            starts.back()->start();
        }
        for (const auto &t : starts)
            t->wait();
        // Comes after the joins, since a failed ASSERT leaves the function at once and would
        // otherwise destroy what the threads still use.
        ASSERT_EQ(primaries.load(), 1) << "round " << round;
    }
}

TEST(SingleInstance, ALockLeftByAProcessThatDiedIsTakenOver)
{
    const QString title = uniqueTitle("DeadLock");
    const QString lock = SingleInstance::lockPath(title);
    // A lock file naming a process that no longer runs.
    {
        QFile f(lock);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The id is 2147483640, far above the highest one Linux hands out. The host name is this
        // machine's, because a process id can only be checked on its own host.
        f.write(QByteArray::number(std::numeric_limits<int>::max() - 7) + "\nraderuzado\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    auto first = SingleInstance::create(title);
    EXPECT_TRUE(first->tryBecomePrimary());
    // The taken-over lock must count as a live one again, so another start is refused.
    EXPECT_FALSE(SingleInstance::create(title)->tryBecomePrimary());
    first.reset();
    EXPECT_FALSE(QFile::exists(lock));
}
