#include "worker_thread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaObject>

namespace {
constexpr int WAIT_SLICE_MS = 10;
} // namespace

Worker_Thread::Worker_Thread(QObject* window) : window_(window) {}

Worker_Thread::~Worker_Thread() {
    Wait_Until_Finished();
}

void Worker_Thread::Synchronize(const std::function<void()>& operation) {
    if (QThread::currentThread() == window_->thread()) {
        operation();
        return;
    }
    QMetaObject::invokeMethod(window_, operation, Qt::BlockingQueuedConnection);
}

void Worker_Thread::Wait_Until_Finished() {
    // Short waits between rounds of the window's events: a synchronised call posted meanwhile
    // runs in the next round. The operator's input waits; dialogs opened by those calls get theirs.
    while (!wait(QDeadlineTimer(WAIT_SLICE_MS)))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
