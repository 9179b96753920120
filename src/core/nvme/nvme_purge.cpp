/*
 * Works out which Format NVM and Sanitize operations a controller offers, builds and sends their
 * admin commands, and reads the Sanitize Status log. Capabilities come from Identify Controller
 * (OACS, FNA, SANICAP), and the current format comes from Identify Namespace (FLBAS, DPS). The
 * _Offered checks take those capabilities, and the command builders take those settings.
 * Nvme_Format and Nvme_Sanitize submit through Nvme_Admin_Succeeded, and Read_Nvme_Sanitize_Status
 * fetches and parses the status log.
 */
#include "nvme/nvme_purge.h"

#include "nvme/nvme_admin_commands.h"
#include "text/byte_fields.h"

#include <iterator>

namespace dprobe {

namespace {

// Identify Controller.
constexpr std::size_t OACS = 256;
constexpr std::uint64_t OACS_FORMAT_NVM = 1 << 1;
constexpr std::size_t SANICAP = 328;
constexpr std::size_t FNA = 524;
// Identify Namespace.
constexpr std::size_t FLBAS = 26;
constexpr std::size_t DPS = 29;
// Sanitize Status log.
constexpr std::size_t SPROG = 0, SSTAT = 2, SCDW10 = 4, ETO = 8, ETBE = 12, ETCE = 16;

constexpr bool Bit(std::uint64_t value, unsigned bit) { return (value >> bit & 1) != 0; }

} // namespace

Nvme_Purge_Capabilities Parse_Nvme_Purge_Capabilities(const Nvme_Identify_Data& controller) {
    // FNA is a single byte. SANICAP is read as 32 bits, though only bits 0 to 2 are used here.
    const std::uint64_t fna = controller[FNA];
    const std::uint64_t sanicap = Little_Endian(controller, SANICAP, 4);
    Nvme_Purge_Capabilities capabilities;
    capabilities.format = (Little_Endian(controller, OACS, 2) & OACS_FORMAT_NVM) != 0;
    capabilities.format_reaches_all = Bit(fna, 0);
    capabilities.secure_erase_reaches_all = Bit(fna, 1);
    capabilities.crypto_erase_format = Bit(fna, 2);
    capabilities.broadcast_format_refused = Bit(fna, 3);
    capabilities.sanitize_crypto = Bit(sanicap, 0);
    capabilities.sanitize_block = Bit(sanicap, 1);
    capabilities.sanitize_overwrite = Bit(sanicap, 2);
    return capabilities;
}

Nvme_Format_Settings Parse_Nvme_Format_Settings(const Nvme_Identify_Data& name_space) {
    const std::uint8_t flbas = name_space[FLBAS];
    Nvme_Format_Settings settings;
    // FLBAS bits 3:0 and, since 2.0, bits 6:5 as the upper bits of the format index.
    settings.lba_format = static_cast<std::uint8_t>((flbas & 0x0F) | (flbas >> 5 & 0x03) << 4);
    settings.metadata_extended = Bit(flbas, 4);
    settings.protection_type = name_space[DPS] & 0x07;
    settings.protection_first = Bit(name_space[DPS], 3);
    return settings;
}

bool Format_Reaches_All_Namespaces(const Nvme_Purge_Capabilities& capabilities, std::uint32_t nsid,
                                   Nvme_Secure_Erase secure_erase) {
    // Any one of three conditions is enough: the broadcast id itself, FNA bit 0 for every format,
    // or FNA bit 1 when a secure erase is asked. With nsid 1 and only FNA bit 1 set, SES None
    // gives false and SES User_Data gives true.
    return nsid == NVME_NSID_ALL || capabilities.format_reaches_all ||
           (secure_erase != Nvme_Secure_Erase::None && capabilities.secure_erase_reaches_all);
}

bool Format_Offered(const Nvme_Purge_Capabilities& capabilities, std::uint32_t nsid, Nvme_Secure_Erase secure_erase) {
    if (!capabilities.format)
        return false;
    if (secure_erase == Nvme_Secure_Erase::Cryptographic && !capabilities.crypto_erase_format)
        return false;
    // Once the two checks above pass, a single namespace is always accepted, and the broadcast id
    // is refused only when FNA bit 3 is set.
    return nsid != NVME_NSID_ALL || !capabilities.broadcast_format_refused;
}

Nvme_Admin_Command Nvme_Format_Command(std::uint32_t nsid, const Nvme_Format_Settings& settings,
                                       Nvme_Secure_Erase secure_erase, std::uint32_t timeout_ms) {
    Nvme_Admin_Command command;
    command.opcode = NVME_ADMIN_FORMAT_NVM;
    command.nsid = nsid;
    // CDW10 splits the format index: bits 3:0 take its low four bits and bits 13:12 its top two,
    // with MSET at bit 4, PI at 7:5, PIL at 8 and SES at 11:9. Index 17 with no metadata or
    // protection and SES User_Data gives 0x1 | 0x200 | 0x1000 = 0x1201.
    command.cdw10 = (settings.lba_format & 0x0Fu) | std::uint32_t{settings.metadata_extended} << 4 |
                    (settings.protection_type & 0x07u) << 5 | std::uint32_t{settings.protection_first} << 8 |
                    (static_cast<std::uint32_t>(secure_erase) & 0x07u) << 9 | (settings.lba_format >> 4 & 0x03u) << 12;
    command.timeout_ms = timeout_ms;
    return command;
}

Device_Status Nvme_Format(Nvme_Admin_Channel& channel, std::uint32_t nsid, const Nvme_Format_Settings& settings,
                          Nvme_Secure_Erase secure_erase, std::uint32_t timeout_ms) {
    // Only success or the error from Nvme_Admin_Succeeded is passed on, and whatever else the
    // completion carries is dropped.
    auto completion = Nvme_Admin_Succeeded(channel, Nvme_Format_Command(nsid, settings, secure_erase, timeout_ms), {},
                                           "Format NVM");
    if (!completion)
        return completion.error();
    return Done{};
}

bool Sanitize_Offered(const Nvme_Purge_Capabilities& capabilities, Nvme_Sanitize_Action action) {
    switch (action) {
    case Nvme_Sanitize_Action::Block_Erase: return capabilities.sanitize_block;
    case Nvme_Sanitize_Action::Crypto_Erase: return capabilities.sanitize_crypto;
    case Nvme_Sanitize_Action::Overwrite: return capabilities.sanitize_overwrite;
    // Exit failure mode has no SANICAP bit of its own, so it counts as offered whenever any
    // sanitize action is.
    case Nvme_Sanitize_Action::Exit_Failure_Mode: return capabilities.Sanitize();
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

Nvme_Admin_Command Nvme_Sanitize_Command(Nvme_Sanitize_Action action) {
    // One overwrite pass (OWPASS 0 would mean 16) of the pattern in CDW11, zeros; restricted
    // completion (AUSE 0): a failed sanitize is left only by another that succeeds.
    constexpr std::uint32_t ONE_PASS = 1 << 4;
    Nvme_Admin_Command command;
    command.opcode = NVME_ADMIN_SANITIZE;
    // SANACT takes the enumerator value in bits 2:0, and an overwrite puts its pass count in bits
    // 7:4, so Overwrite gives 3 | 0x10 = 0x13.
    command.cdw10 = static_cast<std::uint32_t>(action) | (action == Nvme_Sanitize_Action::Overwrite ? ONE_PASS : 0);
    command.cdw11 = 0;
    return command;
}

Device_Status Nvme_Sanitize(Nvme_Admin_Channel& channel, Nvme_Sanitize_Action action) {
    auto completion = Nvme_Admin_Succeeded(channel, Nvme_Sanitize_Command(action), {}, "Sanitize");
    if (!completion)
        return completion.error();
    return Done{};
}

std::optional<Nvme_Sanitize_Status> Parse_Nvme_Sanitize_Status(std::span<const std::uint8_t> log) {
    // ETCE is the last field read and ends at byte 20, so a shorter log gives no status.
    if (log.size() < ETCE + 4)
        return std::nullopt;
    const std::uint64_t sstat = Little_Endian(log, SSTAT, 2);
    Nvme_Sanitize_Status status;
    using State = Nvme_Sanitize_Status::State;
    constexpr State STATES[] = {State::Never, State::Completed, State::In_Progress, State::Failed,
                                State::Completed_Without_Deallocate};
    // SSTAT values 0 to 4 index the table in order, while 5, 6 and 7 have no entry and become
    // Unknown.
    status.state = (sstat & 0x07) < std::size(STATES) ? STATES[sstat & 0x07] : State::Unknown;
    status.progress_per_65536 = static_cast<unsigned>(Little_Endian(log, SPROG, 2));
    status.global_data_erased = Bit(sstat, 8);
    status.last_command = static_cast<std::uint32_t>(Little_Endian(log, SCDW10, 4));
    status.overwrite_seconds = static_cast<std::uint32_t>(Little_Endian(log, ETO, 4));
    status.block_erase_seconds = static_cast<std::uint32_t>(Little_Endian(log, ETBE, 4));
    status.crypto_erase_seconds = static_cast<std::uint32_t>(Little_Endian(log, ETCE, 4));
    return status;
}

Device_Result<Nvme_Sanitize_Status> Read_Nvme_Sanitize_Status(Nvme_Admin_Channel& channel) {
    // The log is requested for the whole subsystem with the all-namespaces id and at its full
    // 512-byte size.
    auto log = Nvme_Get_Log_Page(channel, {NVME_LOG_SANITIZE_STATUS, NVME_NSID_ALL, NVME_SANITIZE_STATUS_LOG_SIZE, 0});
    if (!log)
        return log.error();
    return *Parse_Nvme_Sanitize_Status(log.value());
}

} // namespace dprobe
