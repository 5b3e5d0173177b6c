#pragma once
#include <QString>
#include <QtGlobal>

#include "common/core/MsgStyle.h"

// A message box as the window shows it through MsgKesp: logic says what to ask or tell,
// the window shows it. Colours are &H00BBGGRR numbers,
// as the settings store them.
struct BoxMessage
{
    QString prompt;
    MsgStyle style = MsgIcon::Information;
    MsgDefault defaultButton = MsgDefault::Ok;
    QString title;
    int seconds = 0;        // below 2: no countdown
    quint32 back = 0xF4EAE3;
    quint32 fore = 0x352300;
};

// The standard error box of a procedure: number, description and "<form>_<procedure>".
struct ErrorReport
{
    int number = 0;
    QString description;
    QString title;

    bool isSet() const { return number != 0 || !description.isEmpty(); }
};
