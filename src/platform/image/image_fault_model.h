// Faults an image drive plays back: sector ranges whose reads or writes fail, and ranges
// that answer slowly. Read from a small text file beside the image:
//
//   # 512-byte sectors, ranges inclusive
//   read-error  1000 1099
//   write-error 5000 5000
//   slow        2000 2999 150     (milliseconds per transfer that touches the range)
//   ata-delay   30000             (milliseconds before every ATA command is answered)
//   self-test-seconds 20          (a self-test ends after this many seconds, whatever
//                                  minutes the drive's data give: for trying it out)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dprobe {

struct Sector_Range {
    std::uint64_t first = 0;
    std::uint64_t last = 0;

    bool Overlaps(std::uint64_t offset, std::uint64_t length) const;
};

struct Slow_Range {
    Sector_Range sectors;
    unsigned milliseconds = 0;
};

struct Image_Fault_Model {
    std::vector<Sector_Range> read_errors;
    std::vector<Sector_Range> write_errors;
    std::vector<Slow_Range> slow;
    unsigned ata_delay_ms = 0;
    unsigned self_test_seconds = 0;  // 0: the drive's own minutes

    bool Read_Fails(std::uint64_t offset, std::uint64_t length) const;
    bool Write_Fails(std::uint64_t offset, std::uint64_t length) const;
    // Delay for a transfer of `length` bytes at `offset`: the largest of the ranges it touches.
    unsigned Delay_Ms(std::uint64_t offset, std::uint64_t length) const;
};

// The text form of a model, as Parse_Fault_Model reads it.
std::string Fault_Model_Text(const Image_Fault_Model& model);

// Parses the text; on a malformed line returns false and says which line in `error`.
bool Parse_Fault_Model(const std::string& text, Image_Fault_Model& model, std::string& error);

} // namespace dprobe
