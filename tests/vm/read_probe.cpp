// vm_read_probe DEVICE FIRST_SECTOR SECTOR_COUNT SECTORS_PER_READ
//
// Reads a range of a drive through the Linux drive layer (O_DIRECT, aligned buffer,
// one Read_At per block) and prints one line per block for the VM fault checks:
//   start_sector sectors outcome milliseconds
// where outcome is "ok" or the errno name of the failed read. Exit 0 when every block
// was attempted, 2 on bad arguments, 3 when the drive does not open.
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

std::string Outcome_Of(const dprobe::Device_Error& error) {
    if (error.error_number == 0)
        return "drive-error";
    const char* name = strerrorname_np(error.error_number);
    return name ? name : "errno" + std::to_string(error.error_number);
}

bool Parse_Count(const char* text, std::uint64_t& value) {
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t first = 0, count = 0, block = 0;
    if (argc != 5 || !Parse_Count(argv[2], first) || !Parse_Count(argv[3], count) ||
        !Parse_Count(argv[4], block) || block == 0) {
        std::fprintf(stderr, "usage: vm_read_probe DEVICE FIRST_SECTOR SECTOR_COUNT SECTORS_PER_READ\n");
        return 2;
    }

    dprobe::Linux_Drive_System system;
    auto opened = system.Open(argv[1], dprobe::Open_Mode{.write = false, .direct = true, .exclusive = false});
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.error().Describe().c_str());
        return 3;
    }
    dprobe::Drive_Device& drive = *opened.value();

    const std::size_t block_bytes = block * SECTOR_BYTES;
    // aligned_alloc wants a whole number of alignment units.
    const std::size_t buffer_bytes = (block_bytes + BUFFER_ALIGNMENT - 1) / BUFFER_ALIGNMENT * BUFFER_ALIGNMENT;
    std::unique_ptr<void, Free_Deleter> buffer(std::aligned_alloc(BUFFER_ALIGNMENT, buffer_bytes));
    if (!buffer) {
        std::fprintf(stderr, "no memory for a %zu-byte buffer\n", block_bytes);
        return 3;
    }

    for (std::uint64_t start = first; start < first + count; start += block) {
        const auto before = std::chrono::steady_clock::now();
        const dprobe::Device_Status status = drive.Read_At(start * SECTOR_BYTES, buffer.get(), block_bytes);
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - before);
        const std::string outcome = status ? "ok" : Outcome_Of(status.error());
        std::printf("%llu %llu %s %lld\n", static_cast<unsigned long long>(start),
                    static_cast<unsigned long long>(block), outcome.c_str(),
                    static_cast<long long>(elapsed.count()));
    }
    return 0;
}
