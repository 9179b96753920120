// The NVMe commands that purge a drive, over the admin channel: Format NVM with a Secure
// Erase Setting, Sanitize (block erase, crypto erase, overwrite) and its status log, and
// what Identify says the controller offers of them.
#pragma once

#include "device/nvme_admin_channel.h"
#include "device/nvme_commands.h"

#include <cstdint>
#include <optional>
#include <span>

namespace dprobe {

constexpr std::uint8_t NVME_ADMIN_FORMAT_NVM = 0x80;
constexpr std::uint8_t NVME_ADMIN_SANITIZE = 0x84;
constexpr std::uint8_t NVME_LOG_SANITIZE_STATUS = 0x81;
constexpr std::uint32_t NVME_SANITIZE_STATUS_LOG_SIZE = 512;

// What Identify Controller says about purging (OACS, FNA, SANICAP).
struct Nvme_Purge_Capabilities {
    bool format = false;                       // OACS bit 1: Format NVM
    bool format_reaches_all = false;           // FNA bit 0: a format formats every namespace
    bool secure_erase_reaches_all = false;     // FNA bit 1: a secure erase erases every namespace
    bool crypto_erase_format = false;          // FNA bit 2: Secure Erase Setting 2 offered
    bool broadcast_format_refused = false;     // FNA bit 3: no Format NVM with the all-namespaces id
    bool sanitize_crypto = false;              // SANICAP bit 0
    bool sanitize_block = false;               // SANICAP bit 1
    bool sanitize_overwrite = false;           // SANICAP bit 2

    bool Sanitize() const { return sanitize_crypto || sanitize_block || sanitize_overwrite; }
};
Nvme_Purge_Capabilities Parse_Nvme_Purge_Capabilities(const Nvme_Identify_Data& controller);

// Secure Erase Settings of Format NVM.
enum class Nvme_Secure_Erase : std::uint8_t { None = 0, User_Data = 1, Cryptographic = 2 };

// The format a namespace has now (FLBAS, DPS): a purge formats it with the same one.
struct Nvme_Format_Settings {
    std::uint8_t lba_format = 0;         // index into the LBA formats
    bool metadata_extended = false;      // MSET: metadata with the data
    std::uint8_t protection_type = 0;    // PI
    bool protection_first = false;       // PIL
};
Nvme_Format_Settings Parse_Nvme_Format_Settings(const Nvme_Identify_Data& name_space);

// Which namespaces a Format NVM of NSID with SES reaches: only NSID, or all of them (the
// all-namespaces id, or FNA making it so).
bool Format_Reaches_All_Namespaces(const Nvme_Purge_Capabilities& capabilities, std::uint32_t nsid,
                                   Nvme_Secure_Erase secure_erase);
// Whether the controller takes a Format NVM of NSID with SES at all: a format must be
// offered, SES 2 needs crypto erase, the all-namespaces id needs broadcast formats.
bool Format_Offered(const Nvme_Purge_Capabilities& capabilities, std::uint32_t nsid, Nvme_Secure_Erase secure_erase);

Nvme_Admin_Command Nvme_Format_Command(std::uint32_t nsid, const Nvme_Format_Settings& settings,
                                       Nvme_Secure_Erase secure_erase, std::uint32_t timeout_ms);
// Format NVM, completed or refused: the command returns when the controller has done it.
Device_Status Nvme_Format(Nvme_Admin_Channel& channel, std::uint32_t nsid, const Nvme_Format_Settings& settings,
                          Nvme_Secure_Erase secure_erase, std::uint32_t timeout_ms);

// Sanitize actions (SANACT).
enum class Nvme_Sanitize_Action : std::uint8_t { Exit_Failure_Mode = 1, Block_Erase = 2, Overwrite = 3, Crypto_Erase = 4 };
bool Sanitize_Offered(const Nvme_Purge_Capabilities& capabilities, Nvme_Sanitize_Action action);

// Sanitize of the whole NVM subsystem; an overwrite writes zeros in one pass. The command
// returns once the controller has started it: the status log follows it.
Nvme_Admin_Command Nvme_Sanitize_Command(Nvme_Sanitize_Action action);
Device_Status Nvme_Sanitize(Nvme_Admin_Channel& channel, Nvme_Sanitize_Action action);

// The Sanitize Status log page.
struct Nvme_Sanitize_Status {
    enum class State { Never, Completed, In_Progress, Failed, Completed_Without_Deallocate, Unknown };
    State state = State::Unknown;        // SSTAT bits 2:0, of the most recent sanitize
    unsigned progress_per_65536 = 0;     // SPROG: how far the running sanitize is
    bool global_data_erased = false;     // SSTAT bit 8: no user data written since
    std::uint32_t last_command = 0;      // SCDW10 of the most recent sanitize
    // Estimated seconds of each action (0xFFFFFFFF when the controller gives none).
    std::uint32_t overwrite_seconds = 0, block_erase_seconds = 0, crypto_erase_seconds = 0;

    double Percent() const { return progress_per_65536 * 100.0 / 65536; }
};
std::optional<Nvme_Sanitize_Status> Parse_Nvme_Sanitize_Status(std::span<const std::uint8_t> log);
Device_Result<Nvme_Sanitize_Status> Read_Nvme_Sanitize_Status(Nvme_Admin_Channel& channel);

} // namespace dprobe
