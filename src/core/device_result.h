// Outcome of one call at the drive boundary: a value, or a description of why the
// operating system or the drive refused. Failures are values, never exceptions.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace dprobe {

struct Device_Error {
    int error_number = 0;      // errno of the refused call; 0 when the drive itself answered with an error
    std::uint8_t sense_key = 0; // SCSI sense of a failed pass-through (0 when none came back)
    std::uint8_t asc = 0;
    std::uint8_t ascq = 0;
    std::uint8_t ata_status = 0; // ATA status/error registers from the sense descriptor, when present
    std::uint8_t ata_error = 0;
    std::string what;           // which step failed, for messages

    std::string Describe() const;
};

// The usual ways a call fails: the system refused it, or it failed for a reason told in words.
inline Device_Error Errno_Failure(int error_number, std::string what) {
    Device_Error error;
    error.error_number = error_number;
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
