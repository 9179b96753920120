// The purge engine on scripted NVMe namespaces that hold bytes: the guards of every namespace
// before anything is sent, Format and Sanitize as the controller answers them, the sanitize
// log followed to its end (or its failure, or a stop that leaves the drive running), and the
// read-back that finds what a controller left.
#include "erase/purge_engine.h"

#include "drives/read_disk_identity.h"
#include "fake_clocks.h"
#include "fake_nvme_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace dprobe {
namespace {

using test::Fake_Nvme_Controller;

// Stripe unit for Sample_Stripes: the test counts stripes as (size + MIB - 1) / MIB, so half a MiB
// is one stripe and 1000 MiB plus 4096 bytes is 1001.
constexpr std::uint64_t MIB = 1024 * 1024;

// Serial and model fields are space-padded, byte 256 gets bit 1, sanicap is written low byte first
// into bytes 328 to 331 (0x2 gives 02 00 00 00), and fna goes to byte 524; the sanitize tests pass
// 0x2 for block and 0x1 for crypto.
Nvme_Identify_Data Controller_Data(std::uint8_t fna, std::uint32_t sanicap) {
    Nvme_Identify_Data data{};
    std::memcpy(&data[4], "SERIAL-PURGE-1      ", 20);
    std::memcpy(&data[24], "PURGE TEST CONTROLLER                   ", 40);
    data[256] = 0x02;  // OACS: Format NVM
    for (int i = 0; i < 4; ++i)
        data[328 + i] = static_cast<std::uint8_t>(sanicap >> 8 * i);
    data[524] = fna;
    return data;
}

// A namespace of the controller: bytes, and what the system says of it.
struct Fake_Namespace : Block_Io, Disk_Administration {
    // The namespace's whole content; its size is what Geometry reports in 512-byte sectors, so 4
    // MiB is 8192 sectors.
    std::vector<std::uint8_t> bytes;
    // Reported as the disk instance; a value that differs from the one recorded in the target
    // makes the guard refuse with Drive_Changed.
    std::string instance;
    // Reported by Users; any entry makes the guard refuse the namespace as In_Use.
    std::vector<std::string> users;

    Device_Result<Drive_Geometry> Geometry() override {
        return Drive_Geometry{.bytes_per_sector = 512, .size_bytes = bytes.size()};
    }
    // Always succeeds, so any sector the read-back counts as nonzero comes from the bytes
    // themselves, not from a failed read.
    Device_Status Read_At(std::uint64_t offset, void* buffer, std::size_t length) override {
        std::memcpy(buffer, bytes.data() + offset, length);
        return Done{};
    }
    Device_Result<int> Bus_Type() override { return BUS_NVME; }
    Device_Result<std::string> Disk_Instance() override { return instance; }
    Device_Result<std::string> Whole_Drive() override { return std::string(); }
    Device_Result<std::vector<std::string>> Users() override { return users; }
};

// Each open gets its own handle, but all handles share one controller as the admin channel, so a
// command sent through any of them lands in the same controller.sent.
struct Namespace_Handle : Drive_Device {
    Fake_Namespace* name_space;
    Fake_Nvme_Controller* controller;
    Namespace_Handle(Fake_Namespace* n, Fake_Nvme_Controller* c) : name_space(n), controller(c) {}
    Block_Io* Offered_Block_Io() override { return name_space; }
    Disk_Administration* Offered_Disk_Administration() override { return name_space; }
    Nvme_Admin_Channel* Offered_Nvme_Admin_Channel() override { return controller; }
};

struct Fake_Controller_System : Drive_System {
    Fake_Nvme_Controller controller;
    std::map<std::string, Fake_Namespace> namespaces;
    std::vector<Open_Mode> opens;

    std::vector<Drive_Entry> Enumerate() override { return {}; }
    // An unknown path fails with Not_Found, which the guard reports as Missing; each successful
    // open records its mode so tests can count write opens.
    Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string& path, Open_Mode mode) override {
        const auto found = namespaces.find(path);
        if (found == namespaces.end())
            return Failure(Failure_Kind::Not_Found, path);
        opens.push_back(mode);
        return std::unique_ptr<Drive_Device>(std::make_unique<Namespace_Handle>(&found->second, &controller));
    }
    std::vector<Partition_Entry> Partitions(const std::string&) override { return {}; }

    // Fills every namespace with a pattern no erase leaves.
    void Add(const std::string& path, std::uint64_t size) {
        Fake_Namespace& added = namespaces[path];
        // The instance is built from the path, so every namespace starts as a distinct disk until
        // a test overwrites it.
        added.instance = "diskseq " + path;
        added.bytes.resize(size);
        // Byte i is i*7+3 plus the path length, kept to its low byte: for "/dev/nvme0n1" (12
        // characters) bytes 0 and 1 are 15 and 22. Since 7 is odd, each 256-byte run holds exactly
        // one zero, so no 512-byte sector is all zeros.
        for (std::size_t i = 0; i < size; ++i)
            added.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3 + path.size());
    }
    // Zeros every namespace at once, as a Format or Sanitize that erased them all would.
    void Zero_All() {
        for (auto& [path, name_space] : namespaces)
            std::fill(name_space.bytes.begin(), name_space.bytes.end(), 0);
    }
    // Identity is read through a temporary handle, so the target records the instance and contents
    // as they are now, before a test changes them.
    Purge_Target Target(const std::string& path) {
        Namespace_Handle handle(&namespaces[path], &controller);
        return Purge_Target{path, Read_Disk_Identity(handle)};
    }
};

// Verify-phase reports are only counted; drive-phase percents are kept in order for comparison
// with the expected shown values.
struct Recording_View : Purge_View {
    std::vector<double> drive_percents;
    int verify_steps = 0;
    void Show_Purge_Progress(const Purge_Progress& progress) override {
        if (progress.verifying)
            ++verify_steps;
        else
            drive_percents.push_back(progress.percent);
    }
};

// Progress is a 16-bit fraction of 65536, low byte first: 25 percent gives 16384 (bytes 00 40),
// and 10 percent gives 6553, which is about 9.9991 percent and rounds back to 10.
std::vector<std::uint8_t> Sanitize_Log(Nvme_Sanitize_Status::State state, double percent) {
    std::vector<std::uint8_t> log(NVME_SANITIZE_STATUS_LOG_SIZE, 0);
    const auto progress = static_cast<std::uint16_t>(percent * 65536 / 100);
    log[0] = static_cast<std::uint8_t>(progress);
    log[1] = static_cast<std::uint8_t>(progress >> 8);
    log[2] = static_cast<std::uint8_t>(state);  // SSTAT: never, completed, in progress, failed, without deallocate
    return log;
}

struct Purge_Run {
    Fake_Controller_System drives;
    test::Fake_Wall_Clock wall_clock;
    Recording_View view;
    int waits = 0;
    int stop_after_waits = -1;  // the operator's Ctrl-C after this many waits
    std::unique_ptr<Purge_Engine> engine;

    Purge_Run() {
        drives.controller.controller = Controller_Data(0, 0);
        drives.controller.name_space = Nvme_Identify_Data{};
        drives.Add("/dev/nvme0n1", 4 * MIB);
        // The wait callback counts calls and returns false only on call number stop_after_waits;
        // with the default -1 that call never comes, so the engine follows to the end.
        engine = std::make_unique<Purge_Engine>(Purge_Parts{drives, wall_clock, view, [this](unsigned) {
                                                                return ++waits != stop_after_waits;
                                                            }});
        engine->Targets = {drives.Target("/dev/nvme0n1")};
        // Format on namespace 1 by default. Whole read-back checks every sector, and the fixed
        // Sample_Seed keeps sampled stripes the same from run to run.
        engine->Choice = Purge_Choice{Purge_Method::Format, Purge_Technique::Nvme_Format_User_Data, false, true, 1};
        engine->Verify = Purge_Verify::Whole;
        engine->Sample_Seed = 42;
    }
    // Callers assert Commands_Of first, so a matching command exists before it is dereferenced.
    const Nvme_Admin_Command& Command_Of(std::uint8_t opcode) const {
        return *std::find_if(drives.controller.sent.begin(), drives.controller.sent.end(),
                             [&](const Nvme_Admin_Command& command) { return command.opcode == opcode; });
    }
    int Commands_Of(std::uint8_t opcode) const {
        int count = 0;
        for (const Nvme_Admin_Command& command : drives.controller.sent)
            count += command.opcode == opcode;
        return count;
    }
};

TEST(Purge_Engine, A_Format_That_Erases_Reads_Back_As_Zeros_And_Earns_Purge) {
    Purge_Run run;
    // Status 0 is the answer for success; on_command runs for each command sent, so zeroing on
    // Format is what lets the read-back come out clean.
    run.drives.controller.status_of[NVME_ADMIN_FORMAT_NVM] = 0;
    run.drives.controller.on_command = [&](const Nvme_Admin_Command& command) {
        if (command.opcode == NVME_ADMIN_FORMAT_NVM)
            run.drives.Zero_All();
    };
    run.engine->Execute();
    const Erase_Outcome& outcome = run.engine->Outcome();
    ASSERT_TRUE(outcome.purge);
    EXPECT_TRUE(outcome.purge->sent);
    EXPECT_TRUE(outcome.completed);
    ASSERT_TRUE(outcome.verification);
    EXPECT_TRUE(outcome.verification->Clean());
    // 4 MiB / 512 = 8192: a Whole read-back reads every sector.
    EXPECT_EQ(outcome.verification->sectors_checked, 4 * MIB / 512);
    EXPECT_TRUE(outcome.Succeeded());
    EXPECT_FALSE(outcome.purge->sampled);
    EXPECT_EQ(outcome.purge->reached, std::vector<std::string>{"/dev/nvme0n1"});
    // Namespace 1, Secure Erase Setting 1 (CDW10 bits 11:9), on a handle held exclusively.
    ASSERT_EQ(run.Commands_Of(NVME_ADMIN_FORMAT_NVM), 1);
    const Nvme_Admin_Command& format = run.Command_Of(NVME_ADMIN_FORMAT_NVM);
    EXPECT_EQ(format.nsid, 1u);
    EXPECT_EQ((format.cdw10 >> 9) & 0x7, 1u);
    // A write open must also be exclusive and direct, and a read open must not be both; across the
    // run there is exactly one write open.
    for (const Open_Mode& mode : run.drives.opens)
        EXPECT_EQ(mode.write, mode.exclusive && mode.direct);
    EXPECT_EQ(std::count_if(run.drives.opens.begin(), run.drives.opens.end(), [](const Open_Mode& m) { return m.write; }), 1);
    EXPECT_GT(run.view.verify_steps, 0);
}

// What the controller answers, and what the read-back finds, decide; never the command's return alone.
TEST(Purge_Engine, Refusals_Failures_And_Data_Left_Are_Failures) {
    struct Case {
        const char* name;
        std::uint16_t format_status;
        bool controller_erases;
        Purge_Verify verify;
        bool completed;
        bool clean;
    };
    // A non-zero status leaves the outcome uncompleted, with no read-back and the NVMe status in
    // the failure text. A zero status still fails when the pattern survives, whether every sector
    // or only samples are read.
    for (const Case& c : {
             Case{"refused: invalid field", NVME_STATUS_INVALID_FIELD, false, Purge_Verify::Whole, false, false},
             Case{"no such command", NVME_STATUS_INVALID_OPCODE, false, Purge_Verify::Whole, false, false},
             Case{"success that left the data", 0, false, Purge_Verify::Whole, true, false},
             Case{"success that left the data, sampled", 0, false, Purge_Verify::Sample, true, false},
             Case{"success, sampled", 0, true, Purge_Verify::Sample, true, true},
         }) {
        SCOPED_TRACE(c.name);
        Purge_Run run;
        run.drives.controller.status_of[NVME_ADMIN_FORMAT_NVM] = c.format_status;
        run.drives.controller.on_command = [&](const Nvme_Admin_Command& command) {
            if (command.opcode == NVME_ADMIN_FORMAT_NVM && c.controller_erases)
                run.drives.Zero_All();
        };
        run.engine->Verify = c.verify;
        run.engine->Execute();
        const Erase_Outcome& outcome = run.engine->Outcome();
        EXPECT_TRUE(outcome.purge->sent);
        EXPECT_EQ(outcome.completed, c.completed);
        EXPECT_EQ(outcome.Succeeded(), c.completed && c.clean);
        EXPECT_EQ(outcome.failure.empty(), c.completed);
        if (!c.completed) {
            EXPECT_FALSE(outcome.verification);
            EXPECT_NE(outcome.failure.find("NVMe status"), std::string::npos) << outcome.failure;
        } else {
            ASSERT_TRUE(outcome.verification);
            EXPECT_EQ(outcome.verification->Clean(), c.clean);
            EXPECT_EQ(outcome.purge->sampled, c.verify == Purge_Verify::Sample);
        }
    }
}

// Every namespace the command reaches is checked on its own held handle before anything is sent.
TEST(Purge_Engine, A_Reached_Namespace_In_Use_Or_Changed_Stops_It_Before_Sending) {
    struct Case {
        const char* name;
        void (*change)(Fake_Controller_System&);
        Erase_Refusal_Kind kind;
    };
    for (const Case& c : {
             // Each change comes after the targets are recorded and before Execute, so the guard
             // sees nvme0n2 differ from what was chosen.
             Case{"mounted", [](Fake_Controller_System& d) { d.namespaces["/dev/nvme0n2"].users = {"mounted at /data"}; },
                  Erase_Refusal_Kind::In_Use},
             Case{"another disk now", [](Fake_Controller_System& d) { d.namespaces["/dev/nvme0n2"].instance = "diskseq 99"; },
                  Erase_Refusal_Kind::Drive_Changed},
             Case{"gone", [](Fake_Controller_System& d) { d.namespaces.erase("/dev/nvme0n2"); }, Erase_Refusal_Kind::Missing},
         }) {
        SCOPED_TRACE(c.name);
        Purge_Run run;
        run.drives.Add("/dev/nvme0n2", 2 * MIB);
        run.engine->Targets.push_back(run.drives.Target("/dev/nvme0n2"));
        run.engine->Choice.reaches_all_namespaces = true;
        run.engine->Choice.nsid = NVME_NSID_ALL;
        c.change(run.drives);
        run.engine->Execute();
        const Erase_Outcome& outcome = run.engine->Outcome();
        ASSERT_TRUE(outcome.refusal);
        EXPECT_EQ(outcome.refusal->kind, c.kind);
        // The refusal detail begins with the path of the namespace that stopped it.
        EXPECT_EQ(outcome.refusal->detail.rfind("/dev/nvme0n2", 0), 0u) << outcome.refusal->detail;
        EXPECT_FALSE(outcome.purge->sent);
        EXPECT_EQ(run.Commands_Of(NVME_ADMIN_FORMAT_NVM), 0);
        // Both namespaces are listed as reached, in target order, even though nothing was sent.
        EXPECT_EQ(outcome.purge->reached, (std::vector<std::string>{"/dev/nvme0n1", "/dev/nvme0n2"}));
    }
}

TEST(Purge_Engine, A_Format_Of_Every_Namespace_Reads_Each_Back) {
    Purge_Run run;
    run.drives.Add("/dev/nvme0n2", 2 * MIB);
    run.engine->Targets.push_back(run.drives.Target("/dev/nvme0n2"));
    run.engine->Choice.reaches_all_namespaces = true;
    run.engine->Choice.nsid = NVME_NSID_ALL;
    run.drives.controller.status_of[NVME_ADMIN_FORMAT_NVM] = 0;
    // A controller that formats only the first namespace: the second still holds its data.
    run.drives.controller.on_command = [&](const Nvme_Admin_Command& command) {
        // Only nvme0n1 is zeroed, so nvme0n2 keeps its pattern.
        if (command.opcode == NVME_ADMIN_FORMAT_NVM)
            std::fill(run.drives.namespaces["/dev/nvme0n1"].bytes.begin(), run.drives.namespaces["/dev/nvme0n1"].bytes.end(), 0);
    };
    run.engine->Execute();
    const Erase_Outcome& outcome = run.engine->Outcome();
    ASSERT_EQ(run.Commands_Of(NVME_ADMIN_FORMAT_NVM), 1);
    EXPECT_EQ(run.Command_Of(NVME_ADMIN_FORMAT_NVM).nsid, NVME_NSID_ALL);
    ASSERT_TRUE(outcome.verification);
    // 4 MiB + 2 MiB = 6 MiB, or 12288 sectors checked; nvme0n2's 2 MiB leave 4096 nonzero sectors.
    EXPECT_EQ(outcome.verification->sectors_checked, 6 * MIB / 512);
    EXPECT_EQ(outcome.verification->sectors_nonzero, 2 * MIB / 512);
    EXPECT_FALSE(outcome.Succeeded());
}

// The sanitize log is followed to its end: progress, completion, failure mode, a log that never
// shows the sanitize, and a stop that leaves the drive running.
TEST(Purge_Engine, A_Sanitize_Is_Followed_From_Its_Log) {
    using State = Nvme_Sanitize_Status::State;
    struct Case {
        const char* name;
        std::vector<std::pair<State, double>> logs;  // one per read; the last repeats
        int stop_after_waits;
        bool completed;
        bool still_running;
        std::vector<double> shown;
    };
    for (const Case& c : {
             // A completion is shown as 100 after the in-progress percents.
             Case{"runs and completes", {{State::In_Progress, 25}, {State::In_Progress, 50}, {State::Completed, 0}}, -1, true, false, {25, 50, 100}},
             Case{"without deallocation", {{State::Completed_Without_Deallocate, 0}}, -1, true, false, {100}},
             Case{"failure mode", {{State::In_Progress, 10}, {State::Failed, 0}}, -1, false, false, {10}},
             Case{"never shown", {{State::Never, 0}}, -1, false, false, {}},
             Case{"stopped following", {{State::In_Progress, 5}}, 2, false, true, {5, 5}},
         }) {
        SCOPED_TRACE(c.name);
        Purge_Run run;
        // sanicap 0x2 in the controller data is what this block sanitize is checked against.
        run.drives.controller.controller = Controller_Data(0, 0x2);
        run.engine->Choice = Purge_Choice{Purge_Method::Block, Purge_Technique::Nvme_Sanitize_Block, true, false, 0};
        run.engine->Verify = Purge_Verify::Sample;
        // With 2, the second wait returns false after two reads showing 5. The outcome is then not
        // completed but still running, with no failure text and no read-back.
        run.stop_after_waits = c.stop_after_waits;
        run.drives.controller.status_of[NVME_ADMIN_SANITIZE] = 0;
        std::size_t reads = 0;
        run.drives.controller.on_command = [&](const Nvme_Admin_Command& command) {
            if (command.opcode == NVME_ADMIN_SANITIZE)
                run.drives.Zero_All();
            // Only a Get Log Page for the sanitize status log (log id in the low byte of cdw10)
            // advances to the next scripted entry.
            if (command.opcode == NVME_ADMIN_GET_LOG_PAGE && (command.cdw10 & 0xFF) == NVME_LOG_SANITIZE_STATUS) {
                // std::min clamps the index so the last entry repeats: "runs and completes" reads
                // 25, 50, Completed, then Completed on every later read.
                const auto& [state, percent] = c.logs[std::min(reads++, c.logs.size() - 1)];
                run.drives.controller.log_pages[NVME_LOG_SANITIZE_STATUS] = Sanitize_Log(state, percent);
            }
        };
        run.engine->Execute();
        const Erase_Outcome& outcome = run.engine->Outcome();
        EXPECT_EQ(run.Commands_Of(NVME_ADMIN_SANITIZE), 1);
        EXPECT_EQ(outcome.completed, c.completed);
        EXPECT_EQ(outcome.purge->still_running, c.still_running);
        // Failure text is empty exactly when the sanitize completed or was left running; Failed
        // and Never both add one.
        EXPECT_EQ(outcome.failure.empty(), c.completed || c.still_running) << outcome.failure;
        EXPECT_EQ(outcome.verification.has_value(), c.completed);
        EXPECT_EQ(outcome.Succeeded(), c.completed);
        std::vector<double> shown;
        for (double percent : run.view.drive_percents)
            shown.push_back(std::round(percent));
        EXPECT_EQ(shown, c.shown);
    }
}

// A crypto erase leaves data that is not zeros: the sampled stripes must each read otherwise
// than before; a controller that changed nothing is found.
TEST(Purge_Engine, A_Crypto_Erase_Is_Checked_Against_The_Data_Before) {
    for (const bool scrambles : {true, false}) {
        SCOPED_TRACE(scrambles ? "scrambled" : "left as it was");
        Purge_Run run;
        // sanicap 0x1 instead of 0x2 for the crypto technique.
        run.drives.controller.controller = Controller_Data(0, 0x1);
        run.engine->Choice = Purge_Choice{Purge_Method::Crypto, Purge_Technique::Nvme_Sanitize_Crypto, true, false, 0};
        run.drives.controller.status_of[NVME_ADMIN_SANITIZE] = 0;
        // The log reads Completed from the first read, so the engine goes straight to the
        // read-back.
        run.drives.controller.log_pages[NVME_LOG_SANITIZE_STATUS] = Sanitize_Log(Nvme_Sanitize_Status::State::Completed, 0);
        run.drives.controller.on_command = [&](const Nvme_Admin_Command& command) {
            // Maps each byte x to 13x+1 modulo 256. This has no fixed point: 12x = -1 mod 256 has
            // no solution, since 12x is even. So every byte, and every sector, reads otherwise
            // than before.
            if (command.opcode == NVME_ADMIN_SANITIZE && scrambles)
                for (std::uint8_t& byte : run.drives.namespaces["/dev/nvme0n1"].bytes)
                    byte = static_cast<std::uint8_t>(byte * 13 + 1);
        };
        run.engine->Execute();
        const Erase_Outcome& outcome = run.engine->Outcome();
        ASSERT_TRUE(outcome.verification);
        EXPECT_TRUE(outcome.purge->compared_with_before && outcome.purge->sampled);
        // Clean here means every sampled sector changed from before, not that it is zero.
        EXPECT_EQ(outcome.verification->Clean(), scrambles);
        EXPECT_EQ(outcome.Succeeded(), scrambles);
        if (!scrambles)
            EXPECT_EQ(outcome.verification->sectors_nonzero, outcome.verification->sectors_checked);
    }
}

TEST(Purge_Engine, Sample_Stripes_Cover_A_Tenth_With_Both_Ends) {
    // Stripe counts are 100, 1001, 1 and 3. For the single stripe, the first and last sample are
    // the same stripe, 0.
    for (const std::uint64_t size : {100 * MIB, 1000 * MIB + 4096, MIB / 2, 3 * MIB}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint64_t> stripes = Sample_Stripes(size, 7);
        const std::uint64_t count = (size + MIB - 1) / MIB;
        // At least a tenth rounded up: 1001 stripes need at least 101 samples (1010 >= 1001).
        EXPECT_GE(stripes.size() * 10, count);
        EXPECT_EQ(stripes.front(), 0u);
        EXPECT_EQ(stripes.back(), count - 1);
        EXPECT_TRUE(std::is_sorted(stripes.begin(), stripes.end()));
        EXPECT_EQ(std::adjacent_find(stripes.begin(), stripes.end()), stripes.end());
        // The same size and seed give the same stripes, while a different seed changes which
        // middle stripes are picked.
        EXPECT_EQ(Sample_Stripes(size, 7), stripes);
    }
    EXPECT_NE(Sample_Stripes(1000 * MIB, 1), Sample_Stripes(1000 * MIB, 2));
}

} // namespace
} // namespace dprobe
