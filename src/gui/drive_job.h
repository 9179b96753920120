// Drive work of the window: it runs on a thread of its own while the window thread goes on
// serving events (repaints, timers, other tabs, closing), and what it found comes back to the
// window thread as a call its owner gave. A drive that takes many seconds to answer holds
// only its job, never the window.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QThread;

class Drive_Job : public QObject {
    Q_OBJECT

public:
    explicit Drive_Job(QObject* parent = nullptr);
    // Waits for work still on its way; its result is dropped.
    ~Drive_Job() override;

    // True from a Run until its result is back on the window thread.
    bool Running() const { return running_; }

    // WORK runs off the window thread; DONE gets its result on the window thread. A Run while
    // another is on its way waits for that one first and drops its result.
    template <typename Result>
    void Run(std::function<Result()> work, std::function<void(Result&)> done) {
        auto result = std::make_shared<std::optional<Result>>();
        Start([work = std::move(work), result] { result->emplace(work()); },
              [done = std::move(done), result] { done(**result); });
    }

    // The result of work on its way is dropped: what it was about is no longer shown. The
    // job counts as running until that work has returned.
    void Drop_Pending() { ++generation_; }

signals:
    // A job started, or its result came back (just before DONE gets it).
    void Running_Changed();

private:
    void Start(std::function<void()> work, std::function<void()> done);

    std::unique_ptr<QThread> thread_;
    bool running_ = false;
    unsigned job_count_ = 0;   // the latest job's number: an overtaken job's result is dropped
    unsigned generation_ = 0;  // counts Drop_Pending calls
};
