#pragma once
#include <QString>

// The processor-load threshold of the command line.
struct IdleThreshold
{
    enum class Kind {
        NoWait,  // nothing given, or a threshold no load can go below
        Wait,    // wait until the averaged load is below `percent`
        Error    // a number beyond the 16-bit range: reported, then no wait
    };
    Kind kind = Kind::NoWait;
    int percent = 0;
    int errorNumber = 0;
    QString errorText;

    // Every double quote removed, the leading number (point as decimal sign) rounded,
    // halves to even. 0, below 0, or no leading number means no wait: the load is never
    // below 0, so such a threshold would wait for ever.
    static IdleThreshold parse(const QString &commandLine);
};
