// The erase's rules on scripted drives: the confirmation that names a drive, and the checks
// before an erase starts.
#include "ata_block_builder.h"
#include "erase/erase_guard.h"
#include "fake_drive.h"
#include "drives/query_disk.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

class No_System_Volumes : public Volume_Information_Source {
public:
    std::optional<Volume_Details> Volume_Information(const std::string&) override { return std::nullopt; }
    bool Holds_Running_System(const std::string&) override { return false; }
};

TEST(EraseConfirmation, NamesTheDriveNeverAConstantOrNothing) {
    DiskStrcture with_serial;
    with_serial.Model = "WDC WD10EZEX-08WN4A0";
    with_serial.Serial_Number = "  WD-WCC6Y3KX1234 ";
    with_serial.Total_Sector = 1953525168;
    EXPECT_EQ(Erase_Confirmation_Text(with_serial), "WD-WCC6Y3KX1234");

    DiskStrcture no_identify;  // what a probe records for a drive without IDENTIFY
    no_identify.Identify_Failure = Failure(Failure_Kind::Refused, "IDENTIFY DEVICE");
    no_identify.Total_Sector = 131072;
    EXPECT_EQ(Erase_Confirmation_Text(no_identify), "Removable Drive 131072");
    DiskStrcture other_size = no_identify;
    other_size.Total_Sector = 131073;
    EXPECT_NE(Erase_Confirmation_Text(other_size), Erase_Confirmation_Text(no_identify));

    DiskStrcture blank;  // blank model and serial in IDENTIFY
    blank.Total_Sector = 2048;
    EXPECT_EQ(Erase_Confirmation_Text(blank), "2048");
}

struct Request_Fixture : ::testing::Test {
    test::Fake_Drive_System drives;
    No_System_Volumes volumes;

    DiskStrcture Chosen(const std::string& path) { return Query_Disk(drives, path, 0); }
    std::optional<Erase_Refusal> Check(const DiskStrcture& chosen, const std::string& typed) {
        return Check_Erase_Request(drives, volumes, chosen, {}, &typed);
    }
};

TEST_F(Request_Fixture, OnlyTheOfferedTextConfirms) {
    auto& script = drives.drives["/dev/loop4"];
    script.geometry = Drive_Geometry{.bytes_per_sector = 512, .size_bytes = 64 << 20};
    script.instance = "diskseq 12";
    const DiskStrcture chosen = Chosen("/dev/loop4");
    for (const std::string typed : {"Removable Drive", "", "None", "Removable Drive 131071"}) {
        SCOPED_TRACE(typed);
        const auto refusal = Check(chosen, typed);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->kind, Erase_Refusal_Kind::Not_Confirmed);
    }
    EXPECT_FALSE(Check(chosen, "Removable Drive 131072"));
}

TEST_F(Request_Fixture, AnotherDiskBehindTheNameIsRefusedAsMissing) {
    auto& script = drives.drives["/dev/sdb"];
    test::Identify_Builder identify;
    identify.Model("ST2000DM008-2FR102").Serial("ZFL1AAAA");
    script.geometry = Drive_Geometry{.bytes_per_sector = 512, .size_bytes = 2000398934016ULL};
    script.identify = identify.block;
    script.instance = "diskseq 3";
    const DiskStrcture chosen = Chosen("/dev/sdb");
    ASSERT_FALSE(Check(chosen, "ZFL1AAAA"));

    script.instance = "diskseq 4";  // the same model and size in the bay: a new sequence number
    auto refusal = Check(chosen, "ZFL1AAAA");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->kind, Erase_Refusal_Kind::Drive_Changed);
    EXPECT_EQ(Erase_Refusal_Message(*refusal), "디바이스가 존재하지 않습니다.\r\n 새로 고침 후 사용해 주세요.");

    script.instance.reset();  // a backend without sequence numbers: the serial tells
    const DiskStrcture rechosen = Chosen("/dev/sdb");
    identify.Serial("ZFL1BBBB");
    script.identify = identify.block;
    refusal = Check(rechosen, "ZFL1AAAA");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->kind, Erase_Refusal_Kind::Drive_Changed);
}

// The stick a live system started from: refused before anything opens it, since copied to
// memory it is neither mounted nor held.
TEST_F(Request_Fixture, TheBootMediumIsRefused) {
    class Boot_Medium_Volumes : public No_System_Volumes {
    public:
        bool Is_Boot_Medium(const std::string& path) override { return path == "/dev/sdc"; }
    } live_volumes;
    for (const std::string path : {"/dev/sdc", "/dev/sdd"})
        drives.drives[path].geometry = Drive_Geometry{.bytes_per_sector = 512, .size_bytes = 64 << 20};
    const DiskStrcture stick = Chosen("/dev/sdc");
    const std::string typed = Erase_Confirmation_Text(stick);
    const auto refusal = Check_Erase_Request(drives, live_volumes, stick, {}, &typed);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->kind, Erase_Refusal_Kind::Boot_Medium);
    EXPECT_EQ(Erase_Refusal_Message(*refusal), "이 시스템을 시작한 부팅 매체(USB)는 삭제할 수 없습니다.");
    const DiskStrcture other = Chosen("/dev/sdd");
    const std::string other_typed = Erase_Confirmation_Text(other);
    EXPECT_FALSE(Check_Erase_Request(drives, live_volumes, other, {}, &other_typed));
}

} // namespace
} // namespace dprobe
