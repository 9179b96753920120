// The window's worker threads: created suspended, started with Start, running Execute on their
// own thread and reaching the window only through Synchronize, a call that runs on the window
// thread while the worker waits.
#pragma once

#include "work/clocks.h"
#include "scan/scan_engine.h"

#include <QThread>

#include <functional>

class Worker_Thread : public QThread, public dprobe::Synchronizer {
public:
    // `window` lives on the window thread: synchronised calls run in its thread.
    explicit Worker_Thread(QObject* window);
    ~Worker_Thread() override;

    void Start() { start(); }
    void Synchronize(const std::function<void()>& operation) override;

protected:
    virtual void Execute() = 0;
    // Returns once Execute has returned, running the worker's synchronised calls meanwhile:
    // a plain wait() here would block them, and the worker would wait for ever. Destructors of
    // derived classes call it first, while what Execute uses still exists.
    void Wait_Until_Finished();

private:
    void run() final { Execute(); }

    QObject* window_;
};

// The clocks of a worker's engine, as a base of the worker so that they exist before the
// engine that holds references to them.
struct Worker_Clocks {
    dprobe::Steady_Millisecond_Clock Milliseconds;
    dprobe::Local_Wall_Clock Wall_Clock;
};
