// Faults that the test file system plays back, in the text form image drives use:
//
//   read-error FIRST LAST      reads touching sectors FIRST..LAST fail with EIO
//   slow       FIRST LAST MS   reads touching them take MS milliseconds longer
//
// Sectors are 512 bytes, ranges inclusive; '#' starts a comment. Tests build a list,
// write it beside an image and work out from the same list what a scan must report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fault_fuse {

constexpr std::uint64_t SECTOR_BYTES = 512;

struct Sector_Span {
    std::uint64_t first = 0;
    std::uint64_t last = 0;  // inclusive

    bool Touches(std::uint64_t first_sector, std::uint64_t sector_count) const {
        return sector_count > 0 && first <= first_sector + sector_count - 1 && first_sector <= last;
    }
};

struct Slow_Span {
    Sector_Span sectors;
    unsigned milliseconds = 0;
};

struct Fault_List {
    std::vector<Sector_Span> read_errors;
    std::vector<Slow_Span> slow;

    bool Read_Fails(std::uint64_t first_sector, std::uint64_t sector_count) const;
    // The largest delay of the slow spans the read touches; 0 when it touches none.
    unsigned Delay_Ms(std::uint64_t first_sector, std::uint64_t sector_count) const;
    std::string Text() const;
};

// The list, or nothing with the offending line in `error`.
std::optional<Fault_List> Parse_Fault_List(const std::string& text, std::string& error);

} // namespace fault_fuse
