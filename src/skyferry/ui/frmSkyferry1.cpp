/*
 * Shows the upload queue and drives the passes that empty it. Form_Load claims the single
 * instance, then starts a worker thread and a timer; a tick that finds a ready file stops the
 * timer and queues one pass to the worker. The worker's signals come back to the form's thread,
 * where they update the display and restart the timer. Unloading stops the worker before it
 * announces the end, and the flags for a running pass and for unloading are touched only in the
 * form's thread.
 */
#include "skyferry/ui/frmSkyferry1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QThread>
#include <QTimer>

#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "skyferry/core/UploadPass.h"
#include "skyferry/core/UploadWorker.h"
#include "ftp/PasswordVault.h"

using modFormUtils::twipsRect;
using modFormUtils::twipsSize;

frmSkyferry1::frmSkyferry1(const Setup &setup, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_setup(setup)
{
    // The worker's events cross threads in queued signals, which need the type registered.
    qRegisterMetaType<UploadEvent>();
    if (!m_setup.queueFolder.endsWith(u'/'))
        m_setup.queueFolder += u'/';
    createControls();
}

frmSkyferry1::~frmSkyferry1()
{
    // Covers a form destroyed without being closed: destroying a QThread that still runs aborts
    // the program. After Form_Unload this does nothing.
    stopWorker();
}

void frmSkyferry1::createControls()
{
    setObjectName(QStringLiteral("frmSkyferry1"));
    setWindowTitle(QStringLiteral("Skyferry"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogColors::Back);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    move(modFormUtils::twipsToPixelsX(60, this), modFormUtils::twipsToPixelsY(450, this));
    setFixedSize(twipsSize(4680, 2910, this));

    filBilder = new QListWidget(this);
    filBilder->setObjectName(QStringLiteral("filBilder"));
    filBilder->setFont(QFont(QStringLiteral("Segoe UI"), 12));
    filBilder->setGeometry(twipsRect(150, 150, 4365, 1980, this));

    lblBez = new QLabel(this);
    lblBez->setObjectName(QStringLiteral("lblBez"));
    lblBez->setTextFormat(Qt::PlainText);  // file names and server answers
    lblBez->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette text = lblBez->palette();
    text.setColor(QPalette::WindowText, DialogColors::Text);
    lblBez->setPalette(text);
    lblBez->setGeometry(twipsRect(75, 2450, 4515, 390, this));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(m_setup.intervalMs);
    connect(Timer1, &QTimer::timeout, this, &frmSkyferry1::Timer1_Timer);
}

bool frmSkyferry1::Mehrfachstart(SingleInstance &instance)
{
    if (instance.tryBecomePrimary())
        return false;
    instance.sendToPrimary(SingleInstance::Activate);
    return true;
}

bool frmSkyferry1::Form_Load()
{
    // Must come first: a second start returns here, before it could delete the running instance's
    // log.
    if (Mehrfachstart(*m_setup.instance))
        return false;
    connect(m_setup.instance, &SingleInstance::commandReceived, this, &frmSkyferry1::onCommand);

    m_access = FtpAccess::read(*m_setup.lensdeck, *m_setup.vault);
    refreshList();
    // One log per run.
    QFile::remove(m_setup.logPath);

    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("SkyferryUpload"));
    // Created without a parent, since moveToThread refuses an object that has one. The finished
    // connection below frees it instead.
    m_worker = new UploadWorker(m_access, m_setup.queueFolder, m_setup.logPath);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &UploadWorker::event, this, &frmSkyferry1::showPassEvent);
    connect(m_worker, &UploadWorker::passFinished, this, &frmSkyferry1::onPassFinished);
    m_thread->start();

    Timer1->start();
    return true;
}

void frmSkyferry1::refreshList()
{
    const QStringList names = UploadPass::queueFiles(m_setup.queueFolder);
    QStringList shown;
    for (int i = 0; i < filBilder->count(); ++i)
        shown.append(filBilder->item(i)->text());
    // Refilled only when the names differ, so an unchanged queue keeps its selection and scroll
    // position.
    if (shown != names) {
        filBilder->clear();
        filBilder->addItems(names);
    }
}

void frmSkyferry1::Timer1_Timer()
{
    refreshList();
    if (m_passRunning || m_unloading || !m_worker)
        return;
    // With nothing ready the timer keeps running and the next tick looks again.
    if (UploadPass::nextReady(m_setup.queueFolder).isEmpty())
        return;
    // No second pass while this one runs.
    Timer1->stop();
    m_passRunning = true;
    QMetaObject::invokeMethod(m_worker, &UploadWorker::runPass, Qt::QueuedConnection);
}

void frmSkyferry1::showPassEvent(const UploadEvent &event)
{
    lblBez->setText(event.statusText());
    refreshList();
}

// The interval counts from the end of a pass: at 15000 ms, a pass that took 40 seconds is followed
// by the next tick 55 seconds after it began.
void frmSkyferry1::onPassFinished(int outcome)
{
    m_passRunning = false;
    refreshList();
    // After a failed connection too, the next pass tries again; a refused login is not
    // tried again before the next start.
    if (!m_unloading && outcome != int(UploadPass::Outcome::LoginRefused))
        Timer1->start();
}

void frmSkyferry1::onCommand(const QString &command)
{
    if (command == SingleInstance::Quit) {
        close();
    } else if (command == SingleInstance::Activate) {
        // Clears only the minimized bit and keeps the other window states.
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        show();
        raise();
        activateWindow();
    }
}

void frmSkyferry1::stopWorker()
{
    if (!m_thread)
        return;
    // Called directly, because a queued call would wait until the running pass had returned.
    // quit() then ends the thread's event loop, and wait() blocks the form until the pass is out.
    // The worker is deleted as the thread finishes, so both pointers are cleared, which also makes
    // a second call harmless.
    m_worker->cancel();
    m_thread->quit();
    m_thread->wait();
    m_thread = nullptr;
    m_worker = nullptr;
}

void frmSkyferry1::Form_Unload()
{
    if (m_unloading)
        return;
    // Set before anything else, as the event processing and window closing below can lead back
    // here.
    m_unloading = true;
    Timer1->stop();
    // Disconnect: a running transfer is broken off; its file stays in the queue.
    stopWorker();
    m_passRunning = false;
    // Delivers what the worker had already queued. A late onPassFinished sees m_unloading and
    // leaves the timer stopped.
    QCoreApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible())
            w->close();
    }
    Q_EMIT unloaded();
}

void frmSkyferry1::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}
