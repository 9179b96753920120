#include "drive_job.h"

#include <QThread>

Drive_Job::Drive_Job(QObject* parent) : QObject(parent) {}

Drive_Job::~Drive_Job() {
    if (thread_)
        thread_->wait();
}

void Drive_Job::Start(std::function<void()> work, std::function<void()> done) {
    if (thread_)
        thread_->wait();  // an overtaken job: its result is dropped below
    const unsigned job = ++job_count_;
    const unsigned generation = generation_;
    thread_.reset(QThread::create([this, work = std::move(work), done = std::move(done), job, generation] {
        work();
        // Queued onto the window thread; dropped by Qt when the job is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, done, job, generation] {
                if (job != job_count_)
                    return;
                running_ = false;
                emit Running_Changed();
                if (generation == generation_)
                    done();
            },
            Qt::QueuedConnection);
    }));
    running_ = true;
    emit Running_Changed();
    thread_->start();
}
