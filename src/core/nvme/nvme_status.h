// An NVMe status (status code type and status code) in words, as the error log and a
// refused command report it.
#pragma once

#include <cstdint>
#include <string>

namespace dprobe {

// `status`: bits 7-0 the status code, bits 10-8 the status code type, as a completion
// carries them without the phase bit (the bits above are left aside). "지원하지 않는 명령 코드 (SCT 0, SC 0x01)" in the
// reader's language; a code the table does not name by its type alone.
std::string Nvme_Status_Text(std::uint16_t status);

} // namespace dprobe
