// The block I/O channel of an open drive: its size, whole-buffer transfers at byte offsets,
// flushing. Every backend that stores data offers it.
#pragma once

#include "device/channel_support.h"
#include "device/device_result.h"

#include <cstddef>
#include <cstdint>

namespace dprobe {

struct Drive_Geometry {
    std::uint64_t cylinders = 0;
    std::uint32_t tracks_per_cylinder = 0;
    std::uint32_t sectors_per_track = 0;
    std::uint32_t bytes_per_sector = 0;
    std::uint64_t size_bytes = 0;
};

class Block_Io {
public:
    virtual ~Block_Io() = default;

    virtual Device_Result<Drive_Geometry> Geometry() { return Unsupported("geometry"); }
    // Whole-buffer transfers at a byte offset; a short transfer is a failure.
    virtual Device_Status Read_At(std::uint64_t, void*, std::size_t) { return Unsupported("reading"); }
    virtual Device_Status Write_At(std::uint64_t, const void*, std::size_t) { return Unsupported("writing"); }
    // A read of whole logical sectors that the drive must answer within `timeout_ms`, with no
    // retries of the system's own: a sector the drive fights for costs at most that. Where
    // the drive takes no such command, the caller reads with Read_At instead.
    virtual Device_Status Read_Within(std::uint64_t, void*, std::size_t, std::uint32_t /*timeout_ms*/) {
        return Unsupported("reads with a time limit");
    }
    // Makes written data durable on the drive.
    virtual Device_Status Flush() { return Unsupported("flushing"); }
    // The largest transfer the system hands the drive as one request, in bytes.
    virtual Device_Result<std::uint64_t> Largest_Transfer_Bytes() { return Unsupported("the largest transfer"); }
    // False once the drive behind the open handle has gone (unplugged, its host removed).
    virtual bool Still_Attached() { return true; }
};

} // namespace dprobe
