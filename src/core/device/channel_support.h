// The answer of a channel call a drive does not take.
#pragma once

#include "device/device_result.h"

#include <string>

namespace dprobe {

inline Device_Error Unsupported(const std::string& what) {
    return Failure(Failure_Kind::Not_Supported, what + " is not supported by this drive");
}

} // namespace dprobe
