#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "platform/TextFile.h"
#include "TestSupport.h"

namespace SkyferryTest {

// Binary data that an ASCII-mode transfer or a truncation would change.
inline QByteArray sample(int size, int seed)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + seed) % 256);
    data.replace(0, 4, "\r\n\n\r");
    return data;
}

// A queued file, old enough to be uploaded at once.
inline void queue(const QString &folder, const QString &name, const QByteArray &data, int ageSeconds = 10)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    TestSupport::writeBytes(path, data);
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}

// The log's event texts; every line must start with "dd.MM.yyyy HH:mm:ss - ".
inline QStringList logTexts(const QString &logPath, bool *wellFormed = nullptr)
{
    static const QRegularExpression stamp(QStringLiteral(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d - )"));
    QStringList texts;
    bool ok = true;
    for (const QString &line : TextFile::readLines(logPath).lines) {
        const auto m = stamp.match(line);
        ok = ok && m.hasMatch();
        texts.append(m.hasMatch() ? line.mid(m.capturedLength()) : line);
    }
    if (wellFormed)
        *wellFormed = ok;
    return texts;
}

}  // namespace SkyferryTest
