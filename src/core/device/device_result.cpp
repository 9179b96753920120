/*
 * Turns a device failure into one line of text: the failed step, then the system's errno text or
 * the kind's words, then any SCSI sense, NVMe status or ATA error registers.
 */
#include "device/device_result.h"

#include <cstring>
#include <sstream>

namespace dprobe {

const char* Failure_Kind_Text(Failure_Kind kind) {
    switch (kind) {
    case Failure_Kind::Other: return "failed";
    case Failure_Kind::Not_Supported: return "not supported";
    case Failure_Kind::Refused: return "refused by the drive";
    case Failure_Kind::Bad_Request: return "bad request";
    case Failure_Kind::Medium_Error: return "medium error";
    case Failure_Kind::Timeout: return "timed out";
    case Failure_Kind::Gone: return "the drive is gone";
    case Failure_Kind::Busy: return "busy";
    case Failure_Kind::Permission: return "not permitted";
    case Failure_Kind::Not_Found: return "not found";
    case Failure_Kind::Not_A_Drive: return "not a drive";
    }
    // Reached only for a value outside the listed enumerators.
    return "failed";
}

std::string Device_Error::Describe() const {
    std::ostringstream text;
    text << (what.empty() ? "device call failed" : what);
    // The kind's words are added only when nothing more specific (an errno, a sense key or an NVMe
    // status) explains the failure.
    if (error_number != 0)
        text << ": " << std::strerror(error_number) << " (errno " << error_number << ")";
    else if (kind != Failure_Kind::Other && sense_key == 0 && nvme_status == 0)
        text << ": " << Failure_Kind_Text(kind);
    if (sense_key != 0 || asc != 0 || ascq != 0) {
        text << std::hex << std::uppercase;
        text << ": sense key 0x" << int(sense_key) << ", ASC 0x" << int(asc) << ", ASCQ 0x" << int(ascq);
    }
    if (nvme_status != 0)
        text << std::hex << std::uppercase << ": NVMe status 0x" << int(nvme_status);
    // Bit 0 of the ATA status register is ERR, so the registers are shown only when the drive
    // flagged an error.
    if (ata_status & 0x01)
        text << std::hex << ": ATA status 0x" << int(ata_status) << ", error 0x" << int(ata_error);
    return text.str();
}

} // namespace dprobe
