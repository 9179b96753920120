// Outcome of one call at the drive boundary: a value, or a description of why the
// operating system or the drive refused. Failures are values, never exceptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace dprobe {

// What kind of failure it was: the core and the front ends act on this, never on native codes.
enum class Failure_Kind {
    Other,          // none of the kinds below
    Not_Supported,  // the backend, the path or the drive has no such capability
    Refused,        // the drive answered the command with an error (command aborted, illegal request)
    Bad_Request,    // malformed for this drive (e.g. direct I/O not aligned to its sector size)
    Medium_Error,   // the medium could not be read or written
    Timeout,        // no answer in the time allowed
    Gone,           // the drive is no longer there
    Busy,           // something else holds the drive
    Permission,     // not allowed to do this (not root, no raw I/O capability)
    Not_Found,      // no such drive or file
    Not_A_Drive,    // a folder, a FIFO, /dev/null, a kernel file: nothing with sectors
};

// A few English words for a kind, for messages and logs.
const char* Failure_Kind_Text(Failure_Kind kind);

struct Device_Error {
    Failure_Kind kind = Failure_Kind::Other;
    int error_number = 0;      // errno of the refused call (for messages); 0 when the drive itself answered with an error
    std::uint8_t sense_key = 0; // SCSI sense of a failed pass-through (0 when none came back)
    std::uint8_t asc = 0;
    std::uint8_t ascq = 0;
    std::uint8_t ata_status = 0; // ATA status/error registers from the sense descriptor, when present
    std::uint8_t ata_error = 0;
    std::optional<std::uint64_t> medium_lba; // the logical sector a medium error names, when the drive names one
    std::uint16_t nvme_status = 0; // NVMe status field (type and code) of a failed admin command, 0 when none
    std::string what;           // which step failed, for messages

    std::string Describe() const;
};

// A failure of a kind, told in words; `native_code` is the system's code when there is one.
inline Device_Error Failure(Failure_Kind kind, std::string what, int native_code = 0) {
    Device_Error error;
    error.kind = kind;
    error.error_number = native_code;
    error.what = std::move(what);
    return error;
}

template <typename T>
class Device_Result {
public:
    Device_Result(T value) : state_(std::move(value)) {}
    Device_Result(Device_Error error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<T>(state_); }
    const T& value() const { return std::get<T>(state_); }
    const Device_Error& error() const { return std::get<Device_Error>(state_); }

private:
    std::variant<T, Device_Error> state_;
};

// For calls that give nothing back but success.
struct Done {};
using Device_Status = Device_Result<Done>;

} // namespace dprobe
