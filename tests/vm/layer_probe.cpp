// vm_layer_probe: drives the Linux drive layer directly, for the VM checks that no
// dprobe verb covers yet.
//
//   vm_layer_probe read DEVICE FIRST_SECTOR SECTOR_COUNT SECTORS_PER_READ
//     O_DIRECT reads through Read_At, one line per block:
//       start_sector sectors outcome milliseconds
//     outcome "ok" or the errno name of the failed read. Exit 0 when every block was tried.
//   vm_layer_probe identify DEVICE
//     One IDENTIFY DEVICE through Ata_Pio_In, sent whatever the device claims to carry:
//       ok MODEL                                   (exit 0)
//       failed ERRNO_NAME SENSE_KEY ASC ASCQ: WHY  (exit 1)
//
// Exit 2 on bad arguments, 3 when the drive does not open.
#include "device/ata_commands.h"
#include "ata/identify_data.h"
#include "linux_drive_system.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr std::size_t SECTOR_BYTES = 512;
constexpr std::size_t BUFFER_ALIGNMENT = 4096;

struct Free_Deleter {
    void operator()(void* memory) const { std::free(memory); }
};

std::string Errno_Name(int error_number) {
    if (error_number == 0)
        return "none";
    const char* name = strerrorname_np(error_number);
    return name ? name : "errno" + std::to_string(error_number);
}

bool Parse_Count(const char* text, std::uint64_t& value) {
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

int Usage() {
    std::fprintf(stderr, "usage: vm_layer_probe read DEVICE FIRST_SECTOR SECTOR_COUNT SECTORS_PER_READ\n"
                         "       vm_layer_probe identify DEVICE\n");
    return 2;
}

int Read_Blocks(dprobe::Drive_Device& drive, std::uint64_t first, std::uint64_t count, std::uint64_t block) {
    const std::size_t block_bytes = block * SECTOR_BYTES;
    // aligned_alloc wants a whole number of alignment units.
    const std::size_t buffer_bytes = (block_bytes + BUFFER_ALIGNMENT - 1) / BUFFER_ALIGNMENT * BUFFER_ALIGNMENT;
    std::unique_ptr<void, Free_Deleter> buffer(std::aligned_alloc(BUFFER_ALIGNMENT, buffer_bytes));
    if (!buffer) {
        std::fprintf(stderr, "no memory for a %zu-byte buffer\n", buffer_bytes);
        return 3;
    }
    for (std::uint64_t start = first; start < first + count; start += block) {
        const auto before = std::chrono::steady_clock::now();
        const dprobe::Device_Status status = drive.Blocks().value()->Read_At(start * SECTOR_BYTES, buffer.get(), block_bytes);
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - before);
        const std::string outcome = status ? "ok" : Errno_Name(status.error().error_number);
        std::printf("%llu %llu %s %lld\n", static_cast<unsigned long long>(start),
                    static_cast<unsigned long long>(block), outcome.c_str(),
                    static_cast<long long>(elapsed.count()));
    }
    return 0;
}

int Identify(dprobe::Drive_Device& drive) {
    const auto block = dprobe::Ata_Pio_In(drive, dprobe::IDENTIFY_DEVICE);
    if (block) {
        const dprobe::Ata_Block stored = dprobe::Exchange_Word_Bytes(block.value());
        std::printf("ok %s\n", dprobe::Identify_Model(stored).c_str());
        return 0;
    }
    const dprobe::Device_Error& error = block.error();
    std::printf("failed %s %u %u %u: %s\n", Errno_Name(error.error_number).c_str(), error.sense_key,
                error.asc, error.ascq, error.Describe().c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string verb = argc > 1 ? argv[1] : "";
    std::uint64_t first = 0, count = 0, block = 0;
    const bool read_arguments = verb == "read" && argc == 6 && Parse_Count(argv[3], first) &&
                                Parse_Count(argv[4], count) && Parse_Count(argv[5], block) && block > 0;
    if (!read_arguments && !(verb == "identify" && argc == 3))
        return Usage();

    dprobe::Linux_Drive_System system;
    auto opened = system.Open(argv[2], dprobe::Open_Mode{.write = false, .direct = verb == "read", .exclusive = false});
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.error().Describe().c_str());
        return 3;
    }
    return verb == "read" ? Read_Blocks(*opened.value(), first, count, block) : Identify(*opened.value());
}
