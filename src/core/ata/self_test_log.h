// Self-tests: what the SMART data says a drive can run and is running, and the self-test
// logs of ATA (SMART log 06h) and NVMe (log page 06h) as one kind of entry.
#pragma once

#include "device/ata_commands.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dprobe {

enum class Self_Test_Kind { Short, Extended, Conveyance, Selective, Offline, Other };

// Subcommands of SMART EXECUTE OFF-LINE IMMEDIATE (ACS-3, table "Off-line immediate
// subcommands"): the tests run in the background ("off-line mode").
enum Self_Test_Subcommand : std::uint8_t {
    SELF_TEST_SHORT = 1,
    SELF_TEST_EXTENDED = 2,
    SELF_TEST_CONVEYANCE = 3,
    SELF_TEST_ABORT = 127,
};

// Bytes 362-375 of the SMART data structure.
struct Smart_Self_Test_Capabilities {
    bool self_test = false;        // byte 367 bit 4: short and extended self-tests
    bool conveyance = false;       // byte 367 bit 5
    bool error_logging = false;    // byte 370 bit 0
    unsigned short_minutes = 0;    // byte 372: recommended polling time
    unsigned extended_minutes = 0; // byte 373, or word 375 when that says FFh
    unsigned conveyance_minutes = 0; // byte 374
};
Smart_Self_Test_Capabilities Decode_Self_Test_Capabilities(const Ata_Block& smart_data);
bool Supports(const Smart_Self_Test_Capabilities& capabilities, Self_Test_Subcommand test);
// The recommended polling time of a test, in minutes (at least 1).
unsigned Polling_Minutes(const Smart_Self_Test_Capabilities& capabilities, Self_Test_Subcommand test);

// Byte 363 of the SMART data structure: the status of the latest or running self-test.
struct Self_Test_Execution {
    std::uint8_t status = 0;        // bits 7:4
    unsigned remaining_percent = 0; // bits 3:0 x 10
    bool Running() const { return status == 0xF; }
};
Self_Test_Execution Decode_Self_Test_Execution(const Ata_Block& smart_data);

struct Self_Test_Entry {
    unsigned number = 0;             // 1 = most recent
    Self_Test_Kind kind = Self_Test_Kind::Other;
    std::uint8_t type_code = 0;      // the drive's own code (ATA subcommand, NVMe self-test code)
    std::uint8_t status_code = 0;    // ATA execution status / NVMe result
    bool passed = false;             // completed without error
    bool found_fault = false;        // the test found a fault in the drive (not merely stopped)
    bool in_progress = false;
    const char* status_text = "";    // English, as smartctl words it
    const char* status_korean = "";  // Korean source text, translated where shown (context Self_Test)
    unsigned remaining_percent = 0;
    std::uint64_t lifetime_hours = 0;
    std::optional<std::uint64_t> first_error_lba;
};

// Entries newest first; empty slots left out. Byte 508 names the newest slot; a value
// outside 1-21 reads as "no entry".
std::vector<Self_Test_Entry> Parse_Ata_Self_Test_Log(const Ata_Block& log);
// The 564-byte device self-test log: 20 result entries, newest first, unused ones left out.
// Fewer bytes than one entry needs read as no entry.
std::vector<Self_Test_Entry> Parse_Nvme_Self_Test_Log(std::span<const std::uint8_t> log);

// Bytes 0-1 of the device self-test log: the percent done of the running test, empty when none runs.
std::optional<unsigned> Nvme_Self_Test_Percent_Done(std::span<const std::uint8_t> log);

const char* Self_Test_Kind_Text(Self_Test_Kind kind);     // "Short", "Extended", ...
const char* Self_Test_Kind_Korean(Self_Test_Kind kind);   // "짧은 검사", ...

} // namespace dprobe
