// Files we read but did not write (captured blocks, fault models): only regular files, opened
// without waiting (a FIFO or a device is refused at once) and read only up to a known size, so
// a hostile path costs neither a hang nor the machine's memory.
#pragma once

#include "device/device_result.h"

#include <cstddef>
#include <string>

namespace dprobe {

// The whole file when it is a regular file of at most `max_bytes`. A missing file is a
// Not_Found failure; anything else that is wrong is a failure whose words say why.
Device_Result<std::string> Read_Small_File(const std::string& path, std::size_t max_bytes);

} // namespace dprobe
