// Turns a refused system call into a failure of the kind the core acts on.
#pragma once

#include "device/device_result.h"

#include <string>

namespace dprobe {

Failure_Kind Failure_Kind_Of_Errno(int error_number);

// A failure from errno: its kind, the number kept for the message.
Device_Error Errno_Failure(int error_number, std::string what);

} // namespace dprobe
