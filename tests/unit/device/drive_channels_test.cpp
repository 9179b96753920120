// An open drive offers its channels by job: a channel it lacks answers "not supported", and
// the single-block PIO data-in helper rides on the ATA channel's one command.
#include "device/drive_device.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

struct Ata_Only : Drive_Device, Ata_Channel {
    std::vector<Ata_Command> sent;
    std::size_t answer_bytes = ATA_BLOCK_SIZE;
    Ata_Channel* Offered_Ata_Channel() override { return this; }
    Device_Result<Ata_Answer> Ata_Execute(const Ata_Command& command, std::span<const std::uint8_t>) override {
        sent.push_back(command);
        Ata_Answer answer;
        answer.data.assign(answer_bytes, 0x5A);
        return answer;
    }
};

TEST(Drive_Channels, A_Channel_The_Drive_Lacks_Is_Not_Supported) {
    Ata_Only drive;
    EXPECT_TRUE(drive.Ata());
    for (const Device_Error& missing : {drive.Blocks().error(), drive.Nvme_Admin().error(),
                                        drive.Administration().error(), Geometry_Of(drive).error(),
                                        Bus_Type_Of(drive).error()})
        EXPECT_EQ(missing.kind, Failure_Kind::Not_Supported) << missing.Describe();
}

TEST(Drive_Channels, Pio_In_Is_One_Block_Through_Ata_Execute) {
    Ata_Only drive;
    const auto block = Ata_Pio_In(static_cast<Drive_Device&>(drive), SMART_READ_DATA);
    ASSERT_TRUE(block);
    EXPECT_EQ(block.value()[511], 0x5A);
    ASSERT_EQ(drive.sent.size(), 1u);
    EXPECT_EQ(drive.sent[0], Pio_In_Command(SMART_READ_DATA));

    drive.answer_bytes = 1024;  // a path that brought back more than the block asked for
    EXPECT_EQ(Ata_Pio_In(static_cast<Ata_Channel&>(drive), IDENTIFY_DEVICE).error().kind, Failure_Kind::Other);

    struct No_Ata : Drive_Device {} none;
    EXPECT_EQ(Ata_Pio_In(none, IDENTIFY_DEVICE).error().kind, Failure_Kind::Not_Supported);
}

} // namespace
} // namespace dprobe
