// Drives that come and go, as Linux announces them: udev's events where the udev daemon runs
// (they come once the device node and udev's database are ready), the kernel's own uevents
// otherwise (a live system or a small VM without udevd).
#pragma once

#include "platform.h"
#include "unique_fd.h"

#include <optional>
#include <thread>

struct udev;
struct udev_monitor;

namespace dprobe {

class Linux_Drive_Watch : public Drive_Watch {
public:
    Linux_Drive_Watch();
    ~Linux_Drive_Watch() override;
    // Once only: a second start returns false.
    bool Start(Listener listener) override;

private:
    bool Open_Udev_Monitor();
    bool Open_Kernel_Socket();
    void Follow(Listener listener);
    // The change one readable event carries, if it is a whole disk coming or going.
    std::optional<Drive_Change> Receive_Udev();
    std::optional<Drive_Change> Receive_Kernel();

    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    Unique_Fd kernel_socket_;
    Unique_Fd stop_;  // an eventfd: written once to end the thread
    std::thread thread_;
};

} // namespace dprobe
