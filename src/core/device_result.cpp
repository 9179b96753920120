/*
 * Builds one message from a Device_Error: the failed step first, then the errno text, the SCSI
 * sense and the ATA registers, each part only when it carries something.
 */
#include "device_result.h"

#include <cstring>
#include <sstream>

namespace dprobe {

std::string Device_Error::Describe() const {
    std::ostringstream text;
    text << (what.empty() ? "device call failed" : what);
    if (error_number != 0)
        text << ": " << std::strerror(error_number) << " (errno " << error_number << ")";
    if (sense_key != 0 || asc != 0 || ascq != 0) {
        text << std::hex << std::uppercase;
        text << ": sense key 0x" << int(sense_key) << ", ASC 0x" << int(asc) << ", ASCQ 0x" << int(ascq);
    }
    // Only a status with its ERR bit (bit 0) set adds the ATA registers, printed in hex.
    if (ata_status & 0x01)
        text << std::hex << ": ATA status 0x" << int(ata_status) << ", error 0x" << int(ata_error);
    return text.str();
}

} // namespace dprobe
