// /proc/self/mountinfo as the kernel (or a container runtime) writes it: any text.
#include "linux_volumes.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const dprobe::Mount_Entry& entry : dprobe::Parse_Mountinfo(text))
        (void)(entry.device_number.size() + entry.mount_point.size() + entry.source.size());
    return 0;
}
