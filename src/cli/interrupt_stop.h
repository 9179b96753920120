// Ctrl-C stops long work the way the window's stop button does: it sets the work's stop flag.
#pragma once

#include <atomic>
#include <csignal>

namespace dprobe {

class Interrupt_Stop {
public:
    explicit Interrupt_Stop(std::atomic<bool>& stop_flag);
    ~Interrupt_Stop();
    Interrupt_Stop(const Interrupt_Stop&) = delete;
    Interrupt_Stop& operator=(const Interrupt_Stop&) = delete;

private:
    void (*previous_)(int);
};

} // namespace dprobe
