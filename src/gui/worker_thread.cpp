#include "worker_thread.h"

#include <QEventLoop>
#include <QMetaObject>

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
    if (isRunning()) {
        QEventLoop loop;
        connect(this, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        // Connected before the check: a worker that finishes in between still quits the loop.
        // The operator's input waits meanwhile; dialogs that the worker's calls open get theirs.
        if (isRunning())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    wait();
}
