// Drives that come and go: the kernel's uevent messages read into changes, and a real
// announcement followed end to end (a loop device's "add", which the kernel sends again when
// asked through sysfs).
#include "kernel_uevent.h"
#include "linux_drive_watch.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unistd.h>

namespace dprobe {
namespace {

// Joins the fields with a NUL after each one, the layout of a kernel uevent message.
std::string Message(std::initializer_list<std::string> fields) {
    std::string message;
    for (const std::string& field : fields)
        message += field + '\0';
    return message;
}

TEST(Kernel_Uevent, WholeDisksComingAndGoingAreChanges) {
    // Builds a whole-disk message: an ACTION@DEVPATH header, then KEY=VALUE fields. Only the
    // action and the name vary.
    const auto disk = [](const std::string& action, const std::string& name) {
        return Message({action + "@/devices/pci0000:00/host0/block/" + name, "ACTION=" + action, "DEVPATH=/devices/x",
                        "SUBSYSTEM=block", "MAJOR=8", "MINOR=16", "DEVNAME=" + name, "DEVTYPE=disk", "SEQNUM=1"});
    };
    const auto added = Parse_Kernel_Uevent(disk("add", "sdb"));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->kind, Drive_Change::Kind::Added);
    // The change names the device as /dev/ followed by DEVNAME.
    EXPECT_EQ(added->device_path, "/dev/sdb");
    const auto removed = Parse_Kernel_Uevent(disk("remove", "nvme0n1"));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->kind, Drive_Change::Kind::Removed);
    EXPECT_EQ(removed->device_path, "/dev/nvme0n1");
    // The last field cut off without its NUL still counts.
    std::string cut = disk("add", "sdc");
    // This removes the trailing NUL after SEQNUM=1.
    cut.pop_back();
    EXPECT_TRUE(Parse_Kernel_Uevent(cut));
}

TEST(Kernel_Uevent, EverythingElseIsNoChange) {
    const std::string header = "add@/devices/x";
    // Rejected: a change action, a partition, another subsystem, a missing name, names that climb
    // out of /dev, start with '/' or hold control characters, a header without '@', a header with
    // no fields, and empty input.
    for (const std::string& message : {
             Message({"change@/devices/x", "ACTION=change", "SUBSYSTEM=block", "DEVNAME=sdb", "DEVTYPE=disk"}),
             Message({header, "ACTION=add", "SUBSYSTEM=block", "DEVNAME=sdb1", "DEVTYPE=partition"}),
             Message({header, "ACTION=add", "SUBSYSTEM=usb", "DEVNAME=bus/usb/001/002", "DEVTYPE=usb_device"}),
             Message({header, "ACTION=add", "SUBSYSTEM=block", "DEVTYPE=disk"}),                  // no name
             Message({header, "ACTION=add", "SUBSYSTEM=block", "DEVNAME=../sda", "DEVTYPE=disk"}),  // out of /dev
             Message({header, "ACTION=add", "SUBSYSTEM=block", "DEVNAME=/sda", "DEVTYPE=disk"}),
             Message({header, "ACTION=add", "SUBSYSTEM=block", "DEVNAME=sd\x1b[2Jb", "DEVTYPE=disk"}),
             Message({"libudev", "ACTION=add", "SUBSYSTEM=block", "DEVNAME=sdb", "DEVTYPE=disk"}),  // udevd's, not the kernel's
             std::string("add@/devices/x"),  // no NUL at all
             std::string(),
         })
        EXPECT_FALSE(Parse_Kernel_Uevent(message)) << message;
}

// A free loop device announced again as added reaches the listener on the watch's thread.
TEST(Linux_Drive_Watch, FollowsTheSystemsAnnouncements) {
    // Writing to a sysfs uevent file needs root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to ask the kernel for an announcement";
    std::string loop;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/block")) {
        const std::string name = entry.path().filename();
        std::ifstream size(entry.path() / "size");
        std::uint64_t sectors = 1;
        // sectors starts at 1, so an unreadable size file never passes for zero. A loop device of
        // size zero with no backing_file is free.
        if (name.rfind("loop", 0) == 0 && (size >> sectors) && sectors == 0 &&
            !std::filesystem::exists(entry.path() / "loop" / "backing_file")) {
            loop = name;
            break;
        }
    }
    if (loop.empty())
        GTEST_SKIP() << "no free loop device";

    // All callback state sits under the mutex. on_own_thread stays true only if every callback ran
    // off the test thread.
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Drive_Change> changes;
    const std::thread::id test_thread = std::this_thread::get_id();
    bool on_own_thread = true;
    Linux_Drive_Watch watch;
    ASSERT_TRUE(watch.Start([&](const Drive_Change& change) {
        std::lock_guard lock(mutex);
        on_own_thread = on_own_thread && std::this_thread::get_id() != test_thread;
        changes.push_back(change);
        arrived.notify_all();
    }));
    // A second Start on a running watch is refused.
    EXPECT_FALSE(watch.Start([](const Drive_Change&) {}));  // once only
    // Writing "add" to the uevent file makes the kernel send the announcement again.
    std::ofstream("/sys/block/" + loop + "/uevent") << "add\n";

    std::unique_lock lock(mutex);
    // The predicate covers changes that arrived before the wait began and spurious wakeups. any_of
    // skips unrelated events on the same socket.
    const bool seen = arrived.wait_for(lock, std::chrono::seconds(10), [&] {
        return std::any_of(changes.begin(), changes.end(), [&](const Drive_Change& change) {
            return change.kind == Drive_Change::Kind::Added && change.device_path == "/dev/" + loop;
        });
    });
    EXPECT_TRUE(seen) << "no announcement of /dev/" << loop;
    EXPECT_TRUE(on_own_thread);
}

} // namespace
} // namespace dprobe
