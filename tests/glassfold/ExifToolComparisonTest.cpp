// The reader against the real ExifTool: pictures the test encodes and has ExifTool tag,
// in both byte orders, must give the values `exiftool -n` reports.
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "glassfold/core/ExifReader.h"
#include "glassfold/core/ExifShortTable.h"
#include "glassfold/core/ExifWords.h"
#include "QtPrinters.h"

namespace {

// How a reader value is compared with ExifTool's numeric output.
enum class Kind {
    Text,       // ASCII or 4-byte UNDEFINED text; the reader keeps the terminating zero in big-endian files
    Number,     // a whole number
    Rational,   // "n/d" against ExifTool's decimal
    CharCodes,  // 4 UNDEFINED bytes against ExifTool's "1 2 3 0"
    FirstByte,  // a one-byte UNDEFINED value, rendered as 4 characters
};

struct Row
{
    qint32 tag;
    const char *key;  // ExifTool's group and name; tags 1 and 2 sit in the Interoperability
                      // IFD, which the reader does not walk, so only IFD0/ExifIFD count
    Kind kind;
};

// The 37 rows of the short table, in its order.
const Row kRows[] = {
    {271, "IFD0:Make", Kind::Text},
    {272, "IFD0:Model", Kind::Text},
    {282, "IFD0:XResolution", Kind::Rational},
    {296, "IFD0:ResolutionUnit", Kind::Number},
    {305, "IFD0:Software", Kind::Text},
    {531, "IFD0:YCbCrPositioning", Kind::Number},
    {34855, "ExifIFD:ISO", Kind::Number},
    {33434, "ExifIFD:ExposureTime", Kind::Rational},
    {33437, "ExifIFD:FNumber", Kind::Rational},
    {34850, "ExifIFD:ExposureProgram", Kind::Number},
    {36864, "ExifIFD:ExifVersion", Kind::Text},
    {306, "IFD0:ModifyDate", Kind::Text},
    {36868, "ExifIFD:CreateDate", Kind::Text},
    {36867, "ExifIFD:DateTimeOriginal", Kind::Text},
    {37121, "ExifIFD:ComponentsConfiguration", Kind::CharCodes},
    {37122, "ExifIFD:CompressedBitsPerPixel", Kind::Rational},
    {37379, "ExifIFD:BrightnessValue", Kind::Rational},
    {37380, "ExifIFD:ExposureCompensation", Kind::Rational},
    {37381, "ExifIFD:MaxApertureValue", Kind::Rational},
    {37383, "ExifIFD:MeteringMode", Kind::Number},
    {37384, "ExifIFD:LightSource", Kind::Number},
    {37385, "ExifIFD:Flash", Kind::Number},
    {37386, "ExifIFD:FocalLength", Kind::Rational},
    {37500, "ExifIFD:MakerNoteUnknown", Kind::Text},
    {40960, "ExifIFD:FlashpixVersion", Kind::Text},
    {40961, "ExifIFD:ColorSpace", Kind::Number},
    {40962, "ExifIFD:ExifImageWidth", Kind::Number},
    {40963, "ExifIFD:ExifImageHeight", Kind::Number},
    {1, "ExifIFD:InteropIndex", Kind::Text},
    {2, "ExifIFD:InteropVersion", Kind::Text},
    {41728, "ExifIFD:FileSource", Kind::FirstByte},
    {41729, "ExifIFD:SceneType", Kind::FirstByte},
    {34850, "ExifIFD:ExposureProgram", Kind::Number},
    {318, "IFD0:WhitePoint", Kind::Rational},
    {41495, "ExifIFD:SensingMethod", Kind::Number},
    {34665, "IFD0:ExifOffset", Kind::Number},
    {33432, "IFD0:Copyright", Kind::Text},
};

QString exiftool()
{
    return QStandardPaths::findExecutable(QStringLiteral("exiftool"));
}

bool run(const QStringList &args, QByteArray *out = nullptr)
{
    QProcess p;
    p.start(exiftool(), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "exiftool " << args.join(u' ').toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return false;
    }
    if (out)
        *out = p.readAllStandardOutput();
    return true;
}

// The 4 value bytes of the 0x8769 entry in `exiftool -v3` output, as a number.
qint64 exifOffsetFromDump(const QByteArray &dump, bool intel)
{
    const QList<QByteArray> lines = dump.split('\n');
    for (qsizetype i = 0; i + 2 < lines.size(); ++i) {
        if (!lines[i].contains("ExifOffset (SubDirectory)") || !lines[i + 1].contains("Tag 0x8769"))
            continue;
        const QByteArray hex = lines[i + 2].mid(lines[i + 2].indexOf(':') + 1).trimmed().left(11);
        const QList<QByteArray> b = hex.split(' ');
        if (b.size() != 4)
            return -1;
        qint64 v = 0;
        for (int k = 0; k < 4; ++k)
            v = v << 8 | b[intel ? 3 - k : k].toInt(nullptr, 16);
        return v;
    }
    return -1;
}

// Checks one reader value against ExifTool's; an empty QJsonValue means ExifTool has none.
void expectSame(const Row &row, const QVariant &mine, const QJsonValue &theirs)
{
    SCOPED_TRACE(row.key);
    const QString text = ExifWords::valueText(mine);
    if (theirs.isUndefined()) {
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
        return;
    }
    ASSERT_FALSE(text.isEmpty());
    switch (row.kind) {
    case Kind::Text: {
        QString t = text;
        while (t.endsWith(QChar(0)))
            t.chop(1);
        EXPECT_EQ(t, theirs.toVariant().toString());
        break;
    }
    case Kind::Number:
        EXPECT_EQ(mine.typeId(), QMetaType::LongLong);
        EXPECT_EQ(mine.toLongLong(), qint64(theirs.toDouble()));
        break;
    case Kind::Rational: {
        const QStringList parts = text.split(u'/');
        ASSERT_EQ(parts.size(), 2);
        const double value = parts[0].toDouble() / parts[1].toDouble();
        EXPECT_NEAR(value, theirs.toDouble(), 1e-9 * std::max(1.0, std::abs(value)));
        break;
    }
    case Kind::CharCodes: {
        QStringList codes;
        for (QChar c : text)
            codes << QString::number(c.unicode());
        EXPECT_EQ(codes.join(u' '), theirs.toVariant().toString());
        break;
    }
    case Kind::FirstByte:
        EXPECT_EQ(text.size(), 4);
        EXPECT_EQ(qint64(text.at(0).unicode()), qint64(theirs.toDouble()));
        break;
    }
}

}  // namespace

TEST(ExifToolComparison, ShortTableTagsAgreeWithExifToolInBothByteOrders)
{
    if (exiftool().isEmpty())
        GTEST_SKIP() << "exiftool is not installed";
    QTemporaryDir dir;
    for (const char *order : {"II", "MM"}) {
        SCOPED_TRACE(order);
        const QString path = dir.filePath(QStringLiteral("tagged-%1.jpg").arg(QLatin1String(order)));
        QImage img(96, 64, QImage::Format_RGB32);
        img.fill(QColor(40, 90, 160));
        ASSERT_TRUE(img.save(path, "JPG", 85));
        ASSERT_TRUE(run({QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-n"),
                         QStringLiteral("-ExifByteOrder=%1").arg(QLatin1String(order)),
                         QStringLiteral("-Make=Canon"), QStringLiteral("-Model=Canon EOS 5D Mark IV"),
                         QStringLiteral("-FNumber=2.8"), QStringLiteral("-ExposureTime=0.004"),
                         QStringLiteral("-ISO=400"), QStringLiteral("-ExposureProgram=3"),
                         QStringLiteral("-MeteringMode=5"),
                         QStringLiteral("-DateTimeOriginal=2023:07:14 18:30:05"),
                         QStringLiteral("-FocalLength=50"), path}));

        QByteArray json;
        ASSERT_TRUE(run({QStringLiteral("-j"), QStringLiteral("-n"), QStringLiteral("-a"), QStringLiteral("-u"), QStringLiteral("-G1"), path}, &json));
        QJsonObject tags = QJsonDocument::fromJson(json).array().at(0).toObject();
        // ExifTool lists no pointer as a tag; its verbose dump shows the sub-IFD pointer.
        QByteArray dump;
        ASSERT_TRUE(run({QStringLiteral("-v3"), path}, &dump));
        const qint64 pointer = exifOffsetFromDump(dump, QLatin1String(order) == QLatin1String("II"));
        ASSERT_GT(pointer, 0);
        tags.insert(QStringLiteral("IFD0:ExifOffset"), double(pointer));
        ASSERT_EQ(tags.value(QStringLiteral("File:ExifByteOrder")).toString(), QLatin1String(order));
        ASSERT_EQ(tags.value(QStringLiteral("IFD0:Make")).toString(), QStringLiteral("Canon"));

        ExifReader reader;
        ASSERT_EQ(reader.Load(path), ExifReader::Status::Ok);
        int compared = 0;
        for (const Row &row : kRows) {
            const QJsonValue theirs = tags.value(QLatin1String(row.key));
            compared += !theirs.isUndefined();
            expectSame(row, reader.Tag(row.tag), theirs);
        }
        // The nine tagged values, the ones ExifTool adds itself (resolution,
        // versions, colour space...) and the sub-IFD pointer.
        EXPECT_GE(compared, 18);

        // The formatted cells of the short table from the same numbers.
        const QList<ExifTableRow> rows = ExifShortTable::rows(path);
        EXPECT_EQ(rows[7].value, QStringLiteral("1/250 sec"));
        EXPECT_EQ(rows[8].value, QString::number(tags.value(QStringLiteral("ExifIFD:FNumber")).toDouble(), 'f', 1));
        EXPECT_EQ(rows[9].value, QStringLiteral("Blende"));
        EXPECT_EQ(rows[19].value, QStringLiteral("All"));
        EXPECT_EQ(rows[6].value, QStringLiteral("400"));
        EXPECT_EQ(rows[22].value.split(u'/').size(), 2);
    }
}
