// Ctrl-C, SIGTERM (a service stop) and SIGHUP (a closed terminal) stop long work the way the
// window's stop button does: the work's stop flag is set and it ends at the next block, with
// its summary and report. A second signal means the work did not stop (a read or write that
// never returns): the process then ends at once, saying so, with the stopped exit code.
// Several may live at once (a batch, one per drive): a signal stops them all.
#pragma once

#include <atomic>
#include <chrono>
#include <csignal>

namespace dprobe {

class Interrupt_Stop {
public:
    // `json`: the immediate end also prints {"error": ...} on stdout, the only output then.
    Interrupt_Stop(std::atomic<bool>& stop_flag, bool json);
    ~Interrupt_Stop();
    Interrupt_Stop(const Interrupt_Stop&) = delete;
    Interrupt_Stop& operator=(const Interrupt_Stop&) = delete;

private:
    std::atomic<bool>& stop_flag_;
};

// Sleeps up to INTERVAL; false when a stop came first.
bool Wait_Unless_Stopped(const std::atomic<bool>& stop, std::chrono::milliseconds interval);

} // namespace dprobe
