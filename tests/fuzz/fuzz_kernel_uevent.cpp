// A message on the kernel's uevent socket: the kernel writes it, but it is read as any bytes.
#include "kernel_uevent.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto change = dprobe::Parse_Kernel_Uevent(std::string_view(reinterpret_cast<const char*>(data), size)))
        (void)change->device_path.size();
    return 0;
}
