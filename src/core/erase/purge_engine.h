// The purge: the drive's own format or sanitize command, sent only after every namespace it
// reaches passed the erase's checks on a handle held until the end; the drive's progress
// followed from its sanitize log; the drive read back afterwards.
#pragma once

#include "drives/disk_identity.h"
#include "erase/erase_engine.h"
#include "erase/purge_plan.h"
#include "work/clocks.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace dprobe {

// A namespace the command reaches, as it was chosen.
struct Purge_Target {
    std::string path;
    Disk_Identity identity;
};

enum class Purge_Verify { None, Whole, Sample };

// The share of a drive a sampled read-back covers, at least: in stripes of this many bytes.
constexpr double PURGE_SAMPLE_SHARE = 0.10;
constexpr std::uint64_t PURGE_STRIPE_BYTES = 1024 * 1024;

struct Purge_Progress {
    double percent = 0;
    bool verifying = false;  // reading back, not the drive's own command
    std::string path;        // the namespace read back
};

class Purge_View {
public:
    virtual ~Purge_View() = default;
    virtual void Show_Purge_Progress(const Purge_Progress& progress) = 0;
};

struct Purge_Parts {
    Drive_System& drives;
    Wall_Clock& wall_clock;
    Purge_View& view;
    // Waits MS milliseconds between two reads of the sanitize log; false when a stop came first.
    std::function<bool(unsigned ms)> wait;
};

// How often the sanitize log is read.
constexpr unsigned SANITIZE_POLL_MS = 1000;
// A Format NVM returns when the controller has done it: minutes on a large drive.
constexpr std::uint32_t PURGE_FORMAT_TIMEOUT_MS = 60 * 60 * 1000;

// The stripes of a sampled read-back of a drive of SIZE bytes: stripe numbers in order, at
// least PURGE_SAMPLE_SHARE of them (and the first and last), picked by SEED.
std::vector<std::uint64_t> Sample_Stripes(std::uint64_t size_bytes, std::uint64_t seed);

class Purge_Engine {
public:
    explicit Purge_Engine(Purge_Parts parts) : parts_(std::move(parts)) {}

    void Execute();

    Purge_Choice Choice{};
    std::string Choice_Reason;          // for the report
    std::vector<Purge_Target> Targets;  // the chosen node first: its admin channel sends the command
    Purge_Verify Verify = Purge_Verify::None;
    std::uint64_t Sample_Seed = 0;
    // Stops following the drive (which goes on with its command), or the read-back.
    std::atomic<bool> Stop_Request{false};

    const Erase_Outcome& Outcome() const { return outcome_; }

private:
    // Opens every target for writing, exclusively, and checks it; empty when one must not be purged.
    std::vector<std::unique_ptr<Drive_Device>> Open_Targets();
    bool Send(Nvme_Admin_Channel& channel);
    bool Follow_Sanitize(Nvme_Admin_Channel& channel);
    void Read_Back(const std::vector<std::unique_ptr<Drive_Device>>& handles,
                   const std::vector<std::vector<std::uint64_t>>& before);

    Purge_Parts parts_;
    Erase_Outcome outcome_;
};

} // namespace dprobe
