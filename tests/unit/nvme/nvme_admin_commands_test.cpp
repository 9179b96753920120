// The admin commands built over the NVMe admin channel: the dwords each one sends, and what a
// completion's status makes of it.
#include "nvme/nvme_admin_commands.h"

#include "fake_nvme_controller.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

using test::Fake_Nvme_Controller;

// Identify sends opcode 0x06 with a 4096-byte read. The controller form uses NSID 0 and CNS 1 in
// CDW10. The namespace form uses the controller's node namespace (3 here) with CNS 0.
TEST(Nvme_Admin_Commands, Identify_Names_The_Controller_Or_The_Node_Namespace) {
    Fake_Nvme_Controller controller;
    controller.controller = Nvme_Identify_Data{};
    (*controller.controller)[4] = 'S';
    controller.name_space = Nvme_Identify_Data{};
    controller.node_namespace = 3;
    EXPECT_EQ(Nvme_Identify(controller, Nvme_Identify_Target::Controller).value()[4], 'S');
    EXPECT_TRUE(Nvme_Identify(controller, Nvme_Identify_Target::Namespace));
    ASSERT_EQ(controller.sent.size(), 2u);
    EXPECT_EQ(controller.sent[0].opcode, 0x06);
    EXPECT_EQ(controller.sent[0].nsid, 0u);
    EXPECT_EQ(controller.sent[0].cdw10, 1u);
    EXPECT_EQ(controller.sent[0].data_in_length, 4096u);
    EXPECT_EQ(controller.sent[1].nsid, 3u);
    EXPECT_EQ(controller.sent[1].cdw10, 0u);
}

// 4096 bytes is 1024 dwords, sent zero-based as 1023 in the upper half of CDW10 under log ID 0x02.
// NUMDU stays 0 because 1023 fits in 16 bits. The 64-bit offset 0x1'0000'0008 splits into CDW12 =
// 0x8 (low dword) and CDW13 = 0x1 (high dword).
TEST(Nvme_Admin_Commands, Get_Log_Page_Splits_The_Dword_Count_And_Offset) {
    Fake_Nvme_Controller controller;
    controller.log_pages[0x02] = std::vector<std::uint8_t>(512, 7);
    const auto page = Nvme_Get_Log_Page(controller, {0x02, NVME_NSID_ALL, 4096, 0x1'0000'0008});
    ASSERT_TRUE(page);
    EXPECT_EQ(page.value().size(), 4096u);  // zeros past the stored page
    const Nvme_Admin_Command& sent = controller.sent.back();
    EXPECT_EQ(sent.opcode, 0x02);
    EXPECT_EQ(sent.nsid, NVME_NSID_ALL);
    EXPECT_EQ(sent.cdw10, 0x02u | 1023u << 16);  // NUMDL, zero-based
    EXPECT_EQ(sent.cdw11, 0u);                   // NUMDU
    EXPECT_EQ(sent.cdw12, 0x8u);
    EXPECT_EQ(sent.cdw13, 0x1u);
    EXPECT_EQ(sent.data_in_length, 4096u);
    controller.sent.clear();
    // A length of 0, a length that is not a multiple of 4, an offset not on a dword boundary, and
    // a 128 KiB length are each refused as Bad_Request.
    for (const Nvme_Log_Request& bad : {Nvme_Log_Request{0x02, 1, 0, 0}, Nvme_Log_Request{0x02, 1, 6, 0},
                                         Nvme_Log_Request{0x02, 1, 8, 2}, Nvme_Log_Request{0x02, 1, 128 * 1024, 0}})
        EXPECT_EQ(Nvme_Get_Log_Page(controller, bad).error().kind, Failure_Kind::Bad_Request);
    EXPECT_TRUE(controller.sent.empty()) << "a malformed request is never sent";
}

// A nonzero completion status becomes a Failure whose kind is chosen from the status code, while
// nvme_status keeps the raw value.
TEST(Nvme_Admin_Commands, A_Status_Is_A_Failure_Of_Its_Kind) {
    struct Case {
        std::uint16_t status;
        Failure_Kind kind;
    };
    const Case cases[] = {
        {0x001, Failure_Kind::Not_Supported},  // invalid opcode
        {0x109, Failure_Kind::Not_Supported},  // invalid log page
        {0x002, Failure_Kind::Bad_Request},    // invalid field
        {0x00B, Failure_Kind::Bad_Request},    // invalid namespace
        {0x11D, Failure_Kind::Busy},           // a self-test is running
        {0x281, Failure_Kind::Medium_Error},   // unrecovered read error
        {0x006, Failure_Kind::Refused},        // internal error
    };
    for (const Case& c : cases) {
        Fake_Nvme_Controller controller;
        controller.status_of[NVME_ADMIN_DEVICE_SELF_TEST] = c.status;
        const Device_Status started = Nvme_Device_Self_Test(controller, Nvme_Self_Test_Code::Short);
        ASSERT_FALSE(started);
        EXPECT_EQ(started.error().kind, c.kind) << c.status;
        EXPECT_EQ(started.error().nvme_status, c.status);
    }
    Fake_Nvme_Controller starts;
    starts.status_of[NVME_ADMIN_DEVICE_SELF_TEST] = 0;
    // Status 0 means the self-test started. The extended test goes to all namespaces with code 2
    // in CDW10.
    EXPECT_TRUE(Nvme_Device_Self_Test(starts, Nvme_Self_Test_Code::Extended));
    EXPECT_EQ(starts.sent.at(0).nsid, NVME_NSID_ALL);
    EXPECT_EQ(starts.sent.at(0).cdw10, 0x2u);
}

} // namespace
} // namespace dprobe
