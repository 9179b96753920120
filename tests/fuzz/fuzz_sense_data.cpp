// What an SG_IO call hands back after an ATA PASS-THROUGH or a READ (16): status bytes and
// sense data of any length, walked by descriptor lengths taken from the data itself.
#include "sat_passthrough.h"
#include "scsi_read.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6)
        return 0;
    dprobe::Scsi_Completion completion;
    completion.status = data[0];
    completion.masked_status = data[1];
    completion.host_status = static_cast<std::uint16_t>(data[2] | data[3] << 8);
    completion.driver_status = static_cast<std::uint16_t>(data[4] | data[5] << 8);
    completion.sense = std::span<const std::uint8_t>(data + 6, size - 6);
    const auto result = dprobe::Decode_Ata_Pass_Through_Result(completion);
    if (!result) {
        (void)dprobe::Is_Opcode_Refused(result.error());
        (void)result.error().Describe();
    }
    if (const dprobe::Device_Status read = dprobe::Decode_Read_Result(completion); !read)
        (void)read.error().Describe();
    return 0;
}
