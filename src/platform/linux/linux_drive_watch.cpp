/*
 * Reports whole-disk arrivals and removals on a background thread, from udev's monitor when the
 * udev daemon's control socket exists and from a kernel uevent netlink socket otherwise. Start
 * opens one source and an eventfd, then runs Follow, which polls both and hands each decoded
 * change to the listener. The destructor signals the eventfd and joins the thread before it
 * releases the udev handles that the thread reads.
 */
#include "linux_drive_watch.h"

#include "kernel_uevent.h"

#include <libudev.h>
#include <linux/netlink.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>

namespace dprobe {

namespace {

// The kernel's uevent multicast group; udevd re-sends processed events on group 2.
constexpr unsigned KERNEL_UEVENT_GROUP = 1;
// The kernel builds a uevent in a buffer of 2048 bytes; room to spare.
constexpr std::size_t UEVENT_BUFFER_BYTES = 8192;

// udevd listens on this socket while it runs.
bool Udev_Daemon_Runs() {
    return ::access("/run/udev/control", F_OK) == 0;
}

// The announcement that events were lost: anything may have come or gone.
Drive_Change Unknown_Change() {
    // An Added change with an empty name, so it names no disk; Receive_Kernel returns it when the
    // socket reports ENOBUFS.
    return Drive_Change{Drive_Change::Kind::Added, std::string()};
}

} // namespace

Linux_Drive_Watch::Linux_Drive_Watch() = default;

Linux_Drive_Watch::~Linux_Drive_Watch() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        // Retried only on EINTR; the eventfd counter just has to become nonzero for poll to see
        // the stop descriptor readable.
        while (::write(stop_.Get(), &one, sizeof one) < 0 && errno == EINTR) {
        }
        thread_.join();
    }
    if (monitor_)
        udev_monitor_unref(monitor_);
    if (udev_)
        udev_unref(udev_);
}

bool Linux_Drive_Watch::Start(Listener listener) {
    // A running thread, an open monitor or an open kernel socket each count as an earlier start
    // and refuse this one.
    if (thread_.joinable() || monitor_ || kernel_socket_.Valid())
        return false;
    if (!(Udev_Daemon_Runs() ? Open_Udev_Monitor() : Open_Kernel_Socket()))
        return false;
    stop_ = Unique_Fd(::eventfd(0, EFD_CLOEXEC));
    if (!stop_.Valid())
        return false;
    thread_ = std::thread([this, listener = std::move(listener)] { Follow(listener); });
    return true;
}

bool Linux_Drive_Watch::Open_Udev_Monitor() {
    udev_ = udev_new();
    if (!udev_)
        return false;
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    // The "udev" group delivers events after udevd has processed them, and the filter keeps block
    // devices of devtype disk, which leaves out partitions.
    return monitor_ && udev_monitor_filter_add_match_subsystem_devtype(monitor_, "block", "disk") >= 0 &&
           udev_monitor_enable_receiving(monitor_) >= 0;
}

bool Linux_Drive_Watch::Open_Kernel_Socket() {
    kernel_socket_ = Unique_Fd(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT));
    if (!kernel_socket_.Valid())
        return false;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    // Group 1 is the kernel's own broadcast; the socket is nonblocking, so a read with nothing
    // queued fails instead of stalling the thread.
    address.nl_groups = KERNEL_UEVENT_GROUP;
    return ::bind(kernel_socket_.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

void Linux_Drive_Watch::Follow(Listener listener) {
    const int events = monitor_ ? udev_monitor_get_fd(monitor_) : kernel_socket_.Get();
    std::array<pollfd, 2> watched{pollfd{events, POLLIN, 0}, pollfd{stop_.Get(), POLLIN, 0}};
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // The stop descriptor is checked before any event is read, so a stop request wins even
        // while events wait.
        if (watched[1].revents != 0)
            return;
        if (watched[0].revents & (POLLERR | POLLNVAL))
            return;
        if (const std::optional<Drive_Change> change = monitor_ ? Receive_Udev() : Receive_Kernel())
            listener(*change);
    }
}

std::optional<Drive_Change> Linux_Drive_Watch::Receive_Udev() {
    udev_device* device = udev_monitor_receive_device(monitor_);
    if (!device)
        return std::nullopt;
    const char* action = udev_device_get_action(device);
    // A device without a node, or with one outside /dev/, yields no change; the name passed on is
    // the node path minus "/dev/", e.g. "sdb".
    const std::string_view node = udev_device_get_devnode(device) ? udev_device_get_devnode(device) : "";
    constexpr std::string_view DEV = "/dev/";
    std::optional<Drive_Change> change =
        node.substr(0, DEV.size()) == DEV ? Drive_Change_Of(action ? action : "", node.substr(DEV.size())) : std::nullopt;
    udev_device_unref(device);
    return change;
}

std::optional<Drive_Change> Linux_Drive_Watch::Receive_Kernel() {
    std::array<char, UEVENT_BUFFER_BYTES> buffer;
    sockaddr_nl sender{};
    socklen_t sender_size = sizeof sender;
    const ssize_t received = ::recvfrom(kernel_socket_.Get(), buffer.data(), buffer.size(), 0,
                                        reinterpret_cast<sockaddr*>(&sender), &sender_size);
    // ENOBUFS means the kernel dropped messages on a full receive buffer, so the unnamed change is
    // reported; any other error, EAGAIN included, reports nothing.
    if (received < 0)
        return errno == ENOBUFS ? std::optional(Unknown_Change()) : std::nullopt;
    // Only the kernel's own messages: another process could send anything to the group.
    if (sender.nl_pid != 0)
        return std::nullopt;
    return Parse_Kernel_Uevent(std::string_view(buffer.data(), static_cast<std::size_t>(received)));
}

} // namespace dprobe
