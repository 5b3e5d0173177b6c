/*
 * Checks phrase lists stored as text files with one phrase per line, in Windows-1252 with CR LF.
 * Reading yields cleaned phrases; appending compares a text with them and leaves the lines already
 * in the file as they are. The tests compare down to the bytes on disk, each in its own temporary
 * directory.
 */
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

#include "collection/PhraseList.h"
#include "TestSupport.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

TEST(PhraseList, ReadsPhrasesWithoutBarEmptyLinesAndRepeats)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kamera.dat"));
    // The bar is dropped wherever it stands, so "Canon EOS|" makes the later "Canon EOS" a repeat,
    // and "Leica|Q" comes out as "LeicaQ" without the CR that ends the text.
    writeBytes(path, "Canon EOS|\r\n\r\nNikon D7\xe4\r\nCanon EOS\r\n  \r\nLeica|Q\r");
    const PhraseList::ReadResult r = PhraseList::read(path);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.phrases, (QStringList{QStringLiteral("Canon EOS"), QStringLiteral("Nikon D7ä"), QStringLiteral("LeicaQ")}));

    const PhraseList::ReadResult missing = PhraseList::read(dir.filePath(QStringLiteral("none.dat")));
    // A list that does not exist yet is empty and no error.
    EXPECT_TRUE(missing.ok);
    EXPECT_TRUE(missing.phrases.isEmpty());
}

struct AppendCase {
    const char *name;
    const char *text;
    bool added;
    QByteArray fileAfter;
};

void PrintTo(const AppendCase &c, std::ostream *os)
{
    *os << c.name;
}

class PhraseListAppend : public ::testing::TestWithParam<AppendCase>
{
};

TEST_P(PhraseListAppend, AppendsOnlyNewNonEmptyText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bhf.dat"));
    writeBytes(path, "K\xf6ln Hbf|\r\nBonn\r\n");
    const AppendCase &c = GetParam();
    // Starts as true so that a case expecting false also proves that append sets the flag.
    bool added = true;
    EXPECT_TRUE(PhraseList::append(path, QString::fromUtf8(c.text), &added));
    EXPECT_EQ(added, c.added);
    EXPECT_EQ(readBytes(path), c.fileAfter);
}

// The comparison ignores the bar but not letter case, so "Köln Hbf" is known and "bonn" is new.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhraseListAppend,
    ::testing::Values(AppendCase{"new", "Düren", true, "K\xf6ln Hbf|\r\nBonn\r\nD\xfcren\r\n"},
                      AppendCase{"known", "Bonn", false, "K\xf6ln Hbf|\r\nBonn\r\n"},
                      AppendCase{"knownWithoutBar", "Köln Hbf", false, "K\xf6ln Hbf|\r\nBonn\r\n"},
                      AppendCase{"otherCase", "bonn", true, "K\xf6ln Hbf|\r\nBonn\r\nbonn\r\n"},
                      AppendCase{"blank", "   ", false, "K\xf6ln Hbf|\r\nBonn\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PhraseList, FirstPhraseCreatesFileAndUnreadableFileIsLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KBS.dat"));
    EXPECT_TRUE(PhraseList::append(path, QStringLiteral("KBS 470")));
    EXPECT_EQ(readBytes(path), QByteArray("KBS 470\r\n"));

    // A folder where the list should be cannot be read: no write, an error.
    const QString folder = dir.filePath(QStringLiteral("Blende.dat"));
    QDir().mkpath(folder);
    const AtomicSave::Result r = PhraseList::append(folder, QStringLiteral("2,8"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}
