/*
 * Keeps the queued answers and recorded requests of the dialog seam in one state shared by all
 * DialogSeam objects. The depth counts the living objects, and the state is emptied when the first
 * appears and when the last goes.
 */
#include "common/ui/DialogSeam.h"

namespace {

struct SeamState
{
    int depth = 0;
    QStringList answers;
    QList<DialogSeam::Request> requests;
};

SeamState &state()
{
    static SeamState s;
    return s;
}

}  // namespace

DialogSeam::DialogSeam(const QStringList &answers)
{
    SeamState &s = state();
    // A nested seam keeps what is there and adds its answers behind those still waiting.
    if (s.depth++ == 0) {
        s.answers.clear();
        s.requests.clear();
    }
    s.answers += answers;
}

DialogSeam::~DialogSeam()
{
    SeamState &s = state();
    if (--s.depth == 0) {
        s.answers.clear();
        s.requests.clear();
    }
}

void DialogSeam::answer(const QString &text)
{
    state().answers.append(text);
}

const QList<DialogSeam::Request> &DialogSeam::requests() const
{
    // This refers to the shared list, so it grows with later requests and is emptied with the last
    // seam.
    return state().requests;
}

QStringList DialogSeam::pending() const
{
    return state().answers;
}

bool DialogSeam::armed()
{
    return state().depth > 0;
}

QString DialogSeam::take(const Request &request)
{
    SeamState &s = state();
    s.requests.append(request);
    return s.answers.isEmpty() ? QString() : s.answers.takeFirst();
}
