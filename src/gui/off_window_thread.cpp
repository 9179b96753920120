#include "off_window_thread.h"

#include <QEventLoop>

#include <thread>

void Run_Off_Window_Thread(const std::function<void()>& work) {
    QEventLoop loop;
    std::thread worker([&] {
        work();
        // Queued: delivered by the loop below, even when the work ends before the loop starts.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
}
