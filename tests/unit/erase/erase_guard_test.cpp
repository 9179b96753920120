// The erase's rules on scripted drives: the confirmation that names a drive, and the checks
// before an erase starts.
#include "ata_block_builder.h"
#include "erase/erase_guard.h"
#include "fake_drive.h"
#include "drives/query_disk.h"

#include <gtest/gtest.h>

#include <functional>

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

// What refuses an erase besides the disk's identity, each with the words that say why: no
// right to write is no missing drive, another process writing to it is named, and a drive
// that takes no writes is called write-protected. A process that only reads is no refusal.
TEST_F(Request_Fixture, PermissionWritersAndWriteProtectionRefuseReadersDoNot) {
    struct Case {
        const char* name;
        std::function<void(test::Fake_Drive_Script&)> set_up;
        std::optional<Erase_Refusal_Kind> refusal;
        const char* words;  // in the message
    };
    const Process_Handle qemu{1234, "qemu-system-x86", true};
    const Process_Handle smartd{812, "smartd", false};
    const Case cases[] = {
        {"immutable image", [](auto& s) { s.write_open_refusal = Failure_Kind::Permission; },
         Erase_Refusal_Kind::No_Permission, "권한이 거부되었습니다"},
        {"gone", [](auto& s) { s.write_open_refusal = Failure_Kind::Not_Found; }, Erase_Refusal_Kind::Missing, "존재하지 않습니다"},
        {"written by a virtual machine", [&](auto& s) { s.open_handles = std::vector{smartd, qemu}; },
         Erase_Refusal_Kind::Held_For_Writing, "PID 1234 qemu-system-x86"},
        {"read-only", [](auto& s) { s.write_protected = true; }, Erase_Refusal_Kind::Write_Protected, "쓰기 보호"},
        {"read by a monitor", [&](auto& s) { s.open_handles = std::vector{smartd}; s.write_protected = false; }, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drives.drives.clear();
        auto& script = drives.drives["/dev/sdc"];
        script.geometry = Drive_Geometry{.bytes_per_sector = 512, .size_bytes = 64 << 20};
        script.instance = "diskseq 7";
        const DiskStrcture chosen = Chosen("/dev/sdc");
        c.set_up(script);
        const auto refusal = Check(chosen, Erase_Confirmation_Text(chosen));
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value());
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->kind, *c.refusal);
        EXPECT_NE(Erase_Refusal_Message(*refusal).find(c.words), std::string::npos) << Erase_Refusal_Message(*refusal);
    }
    drives.drives["/dev/sdc"].open_handles = std::vector{smartd, qemu};
    EXPECT_EQ(Erase_Readers(drives, "/dev/sdc"), std::vector{smartd});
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
