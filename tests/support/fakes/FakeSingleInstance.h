#pragma once
#include <QStringList>

#include "platform/SingleInstance.h"

// Primary when primaryAnswer says so; records what it would send to a primary.
class FakeSingleInstance : public SingleInstance
{
    Q_OBJECT
public:
    using SingleInstance::SingleInstance;

    bool tryBecomePrimary() override { return m_primary = primaryAnswer; }
    bool isPrimary() const override { return m_primary; }
    bool sendToPrimary(const QString &command, int = 2000) override
    {
        sent.append(command);
        return !primaryAnswer;
    }
    // Lets a test play a command from a later start.
    void receive(const QString &command) { Q_EMIT commandReceived(command); }

    bool primaryAnswer = true;  // what tryBecomePrimary gives
    QStringList sent;

private:
    bool m_primary = false;
};
