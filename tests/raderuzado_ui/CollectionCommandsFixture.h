#pragma once
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <functional>

#include "common/ui/DialogColors.h"
#include "raderuzado/ui/PictureListView.h"
#include "WindowFixture.h"

// The main window on a copy of the sample collection, with helpers that answer the modal
// dialogs of the import, group, repair and removal commands as a user would.
class CollectionCommandsFixture : public WindowFixture
{
protected:
    void TearDown() override
    {
        // A helper armed for a dialog that never opened must not act in the next test.
        for (QTimer *t : std::as_const(m_timers))
            delete t;
        m_timers.clear();
        WindowFixture::TearDown();
    }

    // The sample collection without the camera and lens pictures of the program folder,
    // which are no wallpapers.
    void sampleCollection()
    {
        copySampleCollection();
        QFile::remove(pictures + QStringLiteral("Kamera_default.jpg"));
        QFile::remove(pictures + QStringLiteral("Objektiv_default.jpg"));
    }

    // Runs `act` on the next modal dialog of type T once it is open (and, given `ready`,
    // once `ready` holds for it).
    template <class T>
    void whenModal(std::function<void(T *)> act, std::function<bool(T *)> ready = {})
    {
        auto *timer = new QTimer;
        m_timers.append(timer);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, act, ready] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!dialog || (ready && !ready(dialog)))
                return;
            timer->stop();
            act(dialog);
        });
        timer->start();
    }

    QStringList entryTexts() const
    {
        QStringList t;
        for (int row = 1; row <= lvwBilder()->items().count(); ++row)
            t.append(lvwBilder()->items().text(row, 1));
        return t;
    }

    DialogSeam::Request lastRequest() const
    {
        return seam->requests().isEmpty() ? DialogSeam::Request{} : seam->requests().constLast();
    }

    QList<QTimer *> m_timers;
};
