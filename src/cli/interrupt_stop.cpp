#include "interrupt_stop.h"

namespace dprobe {

namespace {

std::atomic<bool>* stop_on_interrupt = nullptr;

extern "C" void Stop_On_Interrupt(int) {
    if (stop_on_interrupt)
        stop_on_interrupt->store(true);
}

} // namespace

Interrupt_Stop::Interrupt_Stop(std::atomic<bool>& stop_flag) {
    stop_on_interrupt = &stop_flag;
    previous_ = std::signal(SIGINT, Stop_On_Interrupt);
}

Interrupt_Stop::~Interrupt_Stop() {
    std::signal(SIGINT, previous_);
    stop_on_interrupt = nullptr;
}

} // namespace dprobe
