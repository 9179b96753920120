/*
 * Carries out an NVMe purge, either a format with secure erase or a sanitize, on one or more
 * namespaces, and records it in an Erase_Outcome. Execute reads SMART counters and opens and
 * checks every target through Open_Targets. For a crypto erase that is to be verified, it
 * fingerprints sampled stripes first. Send then issues the format or sanitize through the first
 * handle's admin channel, and Follow_Sanitize polls the drive's log until the sanitize ends. On
 * success the partition tables are reread and Read_Back checks each namespace, using the same size
 * and Sample_Seed as the fingerprinting so that Sample_Stripes picks the same stripes.
 */
#include "erase/purge_engine.h"

#include "device/aligned_buffer.h"
#include "erase/erase_guard.h"
#include "nvme/nvme_admin_commands.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace dprobe {

namespace {

constexpr std::uint64_t SECTOR_BYTES = 512;
// Sanitize log reads that may still show no sanitize before the drive reports the new one.
constexpr int SANITIZE_NOT_SEEN_LIMIT = 10;

// Zero when the device gives no block access or no geometry; the caller then samples no stripes.
std::uint64_t Size_Of(Drive_Device& device) {
    auto blocks = device.Blocks();
    if (!blocks)
        return 0;
    auto geometry = blocks.value()->Geometry();
    return geometry ? geometry.value().size_bytes : 0;
}

// A 512-byte sector's fingerprint (FNV-1a); 0 stands for a sector of zeros, which cannot show
// that a crypto erase changed it.
std::uint64_t Sector_Print(const std::uint8_t* sector) {
    if (std::all_of(sector, sector + SECTOR_BYTES, [](std::uint8_t byte) { return byte == 0; }))
        return 0;
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < SECTOR_BYTES; ++i)
        hash = (hash ^ sector[i]) * 1099511628211ull;
    // A real hash of 0 is moved to 1, so that 0 keeps meaning a sector of zeros.
    return hash == 0 ? 1 : hash;
}

// Any technique other than the two named falls to Block_Erase; Send calls this only for techniques
// that are not formats.
Nvme_Sanitize_Action Sanitize_Action_Of(Purge_Technique technique) {
    switch (technique) {
    case Purge_Technique::Nvme_Sanitize_Crypto: return Nvme_Sanitize_Action::Crypto_Erase;
    case Purge_Technique::Nvme_Sanitize_Overwrite: return Nvme_Sanitize_Action::Overwrite;
    default: return Nvme_Sanitize_Action::Block_Erase;
    }
}

bool Is_Format(Purge_Technique technique) {
    return technique == Purge_Technique::Nvme_Format_Crypto || technique == Purge_Technique::Nvme_Format_User_Data;
}

bool Is_Crypto(Purge_Technique technique) {
    return technique == Purge_Technique::Nvme_Format_Crypto || technique == Purge_Technique::Nvme_Sanitize_Crypto;
}

// Counts are summed across namespaces, but the block and sector lists are copied only when
// keep_lists is set (a single namespace), so with several namespaces the lists stay empty.
// completed holds only if every part completed, and the first failure is kept.
void Add_Verification(Erase_Verification& sum, const Erase_Verification& part, bool keep_lists) {
    sum.sectors_checked += part.sectors_checked;
    sum.sectors_nonzero += part.sectors_nonzero;
    sum.sectors_unreadable += part.sectors_unreadable;
    sum.blocks_nonzero += part.blocks_nonzero;
    sum.blocks_unreadable += part.blocks_unreadable;
    sum.logical_sectors_unreadable += part.logical_sectors_unreadable;
    if (keep_lists) {
        sum.nonzero_blocks = part.nonzero_blocks;
        sum.unreadable_blocks = part.unreadable_blocks;
        sum.unreadable_sectors = part.unreadable_sectors;
    }
    sum.completed = sum.completed && part.completed;
    if (sum.failure.empty())
        sum.failure = part.failure;
}

} // namespace

std::vector<std::uint64_t> Sample_Stripes(std::uint64_t size_bytes, std::uint64_t seed) {
    // Rounds up, so a drive of one byte still has one stripe.
    const std::uint64_t stripes = (size_bytes + PURGE_STRIPE_BYTES - 1) / PURGE_STRIPE_BYTES;
    if (stripes == 0)
        return {};
    // At least two stripes are wanted, with the first and last always among them, capped at the
    // stripe count. With a single stripe the set is just {0} and the loop never runs.
    const auto wanted = std::max<std::uint64_t>(2, static_cast<std::uint64_t>(std::ceil(stripes * PURGE_SAMPLE_SHARE)));
    std::set<std::uint64_t> chosen{0, stripes - 1};
    // Seeded, so the same size and seed give the same stripes, and the set hands them back in
    // ascending order.
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::uint64_t> any(0, stripes - 1);
    while (chosen.size() < std::min(wanted, stripes))
        chosen.insert(any(random));
    return {chosen.begin(), chosen.end()};
}

void Purge_Engine::Execute() {
    // Taken before the SMART read and the opens, so the recorded span covers the whole purge.
    const double start_time = parts_.wall_clock.Now();
    outcome_ = Erase_Outcome{};
    outcome_.device_path = Targets.empty() ? std::string() : Targets.front().path;
    Purge_Record record;
    record.technique = Choice.technique;
    record.choice_reason = Choice_Reason;
    for (const Purge_Target& target : Targets)
        record.reached.push_back(target.path);
    outcome_.purge = record;
    outcome_.smart_before = Read_Key_Smart_Counters(parts_.drives, outcome_.device_path);

    const std::vector<std::unique_ptr<Drive_Device>> handles = Open_Targets();
    // An empty handle list means Open_Targets refused (outcome_.refusal is set) or there were no
    // targets. Either way the times and the SMART counters are still recorded.
    if (!handles.empty() && !Stop_Request) {
        auto channel = handles.front()->Nvme_Admin();
        if (!channel) {
            outcome_.failure = channel.error().Describe();
        } else {
            // A crypto erase leaves data that is not zeros: what the stripes held before tells.
            std::vector<std::vector<std::uint64_t>> before;
            // Fingerprints are taken only when they will be compared: for a crypto technique with
            // a verify mode set.
            if (Is_Crypto(Choice.technique) && Verify != Purge_Verify::None)
                for (const auto& handle : handles) {
                    before.emplace_back();
                    auto blocks = handle->Blocks();
                    const std::uint64_t size = Size_Of(*handle);
                    Aligned_Buffer buffer = Zeroed_Aligned_Buffer(PURGE_STRIPE_BYTES);
                    for (std::uint64_t stripe : Sample_Stripes(size, Sample_Seed)) {
                        const std::uint64_t offset = stripe * PURGE_STRIPE_BYTES;
                        // The last stripe may be short: on a drive of one and a half stripes,
                        // stripe 1 reads only the remaining half stripe.
                        const std::uint64_t length = std::min(PURGE_STRIPE_BYTES, size - offset);
                        const bool read = blocks && blocks.value()->Read_At(offset, buffer.get(), length);
                        // One print per 512-byte sector, appended across all sampled stripes in
                        // order. A stripe that did not read records zeros, which Read_Back never
                        // counts as unchanged.
                        for (std::uint64_t at = 0; at < length; at += SECTOR_BYTES)
                            before.back().push_back(read ? Sector_Print(buffer.get() + at) : 0);
                    }
                }
            // Only a purge that the drive reports as done marks the outcome completed and goes on
            // to the read-back.
            if (Send(*channel.value())) {
                outcome_.completed = true;
                // The system forgets the partitions that were on the drive.
                for (const auto& handle : handles)
                    if (auto administration = handle->Administration())
                        (void)administration.value()->Reread_Partition_Table();
                if (Verify != Purge_Verify::None)
                    Read_Back(handles, before);
            }
        }
    }
    outcome_.start_time = start_time;
    outcome_.end_time = parts_.wall_clock.Now();
    outcome_.smart_after = Read_Key_Smart_Counters(parts_.drives, outcome_.device_path);
}

std::vector<std::unique_ptr<Drive_Device>> Purge_Engine::Open_Targets() {
    std::vector<std::unique_ptr<Drive_Device>> handles;
    for (const Purge_Target& target : Targets) {
        // Compared by address, so only the first target's details stay without a path prefix.
        const bool other = &target != &Targets.front();
        const auto named = [&](std::string detail) {
            // For a second target "n2", the detail "busy" becomes "n2: busy", and an empty detail
            // gives just "n2".
            return other ? target.path + (detail.empty() ? "" : ": " + detail) : detail;
        };
        // Exclusive, and held until the end: nothing mounts a namespace while the drive erases it.
        auto opened = parts_.drives.Open(target.path, Open_Mode{.write = true, .direct = true, .exclusive = true});
        if (!opened) {
            const Failure_Kind kind = opened.error().kind;
            outcome_.refusal = Erase_Refusal{kind == Failure_Kind::Busy         ? Erase_Refusal_Kind::In_Use
                                             : kind == Failure_Kind::Permission ? Erase_Refusal_Kind::No_Permission
                                                                                : Erase_Refusal_Kind::Missing,
                                             named(opened.error().Describe())};
            // All or nothing: the first refusal returns an empty list, and handles already opened
            // are released when the local vector is destroyed.
            return {};
        }
        // The same handle checks as before any erase, run against the identity recorded for this
        // target.
        if (auto refusal = Check_Erase_Handle(*opened.value(), target.identity)) {
            refusal->detail = named(refusal->detail);
            outcome_.refusal = std::move(refusal);
            return {};
        }
        handles.push_back(std::move(opened.value()));
    }
    return handles;
}

bool Purge_Engine::Send(Nvme_Admin_Channel& channel) {
    // Set before sending, and cleared only when the namespace identify fails, so a format or
    // sanitize that the drive rejected still counts as sent.
    outcome_.purge->sent = true;
    if (Is_Format(Choice.technique)) {
        // Formatted with the format it has: a purge changes no sector size.
        auto name_space = Nvme_Identify(channel, Nvme_Identify_Target::Namespace);
        if (!name_space) {
            outcome_.purge->sent = false;
            outcome_.failure = name_space.error().Describe();
            return false;
        }
        const auto secure_erase = Choice.technique == Purge_Technique::Nvme_Format_Crypto ? Nvme_Secure_Erase::Cryptographic
                                                                                         : Nvme_Secure_Erase::User_Data;
        parts_.view.Show_Purge_Progress(Purge_Progress{});
        // A format reports no progress, so the view gets 0 before and 100 after, and the call
        // waits up to PURGE_FORMAT_TIMEOUT_MS.
        auto formatted = Nvme_Format(channel, Choice.nsid, Parse_Nvme_Format_Settings(name_space.value()), secure_erase,
                                     PURGE_FORMAT_TIMEOUT_MS);
        if (!formatted) {
            outcome_.failure = formatted.error().Describe();
            return false;
        }
        parts_.view.Show_Purge_Progress(Purge_Progress{.percent = 100});
        return true;
    }
    auto started = Nvme_Sanitize(channel, Sanitize_Action_Of(Choice.technique));
    if (!started) {
        outcome_.failure = started.error().Describe();
        return false;
    }
    // A sanitize that has started runs inside the drive, so the result rests on its log.
    return Follow_Sanitize(channel);
}

// The drive runs the sanitize on its own; its log says how far it is and how it ended. A
// stop ends only the following.
bool Purge_Engine::Follow_Sanitize(Nvme_Admin_Channel& channel) {
    // not_seen is never reset: the eleventh log read without a sanitize, counted over the whole
    // follow, fails it.
    for (int not_seen = 0;;) {
        auto status = Read_Nvme_Sanitize_Status(channel);
        if (!status) {
            outcome_.failure = status.error().Describe();
            return false;
        }
        switch (status.value().state) {
        case Nvme_Sanitize_Status::State::In_Progress:
            parts_.view.Show_Purge_Progress(Purge_Progress{.percent = status.value().Percent()});
            break;
        case Nvme_Sanitize_Status::State::Completed:
        case Nvme_Sanitize_Status::State::Completed_Without_Deallocate:
            parts_.view.Show_Purge_Progress(Purge_Progress{.percent = 100});
            return true;
        case Nvme_Sanitize_Status::State::Failed:
            outcome_.failure = "sanitize: the drive reports that the sanitize failed (sanitize failure mode)";
            return false;
        case Nvme_Sanitize_Status::State::Never:
        case Nvme_Sanitize_Status::State::Unknown:
            if (++not_seen > SANITIZE_NOT_SEEN_LIMIT) {
                outcome_.failure = "sanitize: the drive took the command but its log shows no sanitize";
                return false;
            }
            break;
        }
        // Waits between log reads. A false return is taken as a stop, which leaves the drive still
        // sanitizing and the outcome not completed.
        if (!parts_.wait(SANITIZE_POLL_MS)) {
            outcome_.purge->still_running = true;
            outcome_.completed = false;
            return false;
        }
    }
}

// Every namespace read back through its own held handle: all of it, or the sampled stripes
// (a crypto erase always compares its stripes with what they held before).
void Purge_Engine::Read_Back(const std::vector<std::unique_ptr<Drive_Device>>& handles,
                             const std::vector<std::vector<std::uint64_t>>& before) {
    // before is non-empty only for a verified crypto erase.
    const bool compare = !before.empty();
    // A crypto erase is always sampled, even when a full read-back was asked for.
    outcome_.purge->sampled = compare || Verify == Purge_Verify::Sample;
    outcome_.purge->compared_with_before = compare;
    Erase_Verification sum;
    sum.completed = true;
    // Namespaces are read one after another, and a stop skips the ones not yet read.
    for (std::size_t index = 0; index < handles.size() && !Stop_Request; ++index) {
        Drive_Device& handle = *handles[index];
        auto blocks = handle.Blocks();
        if (!blocks) {
            outcome_.failure = blocks.error().Describe();
            // Returns before outcome_.verification is set, so a namespace without block access
            // leaves no verification at all.
            return;
        }
        auto geometry = blocks.value()->Geometry();
        const std::uint64_t size = geometry ? geometry.value().size_bytes : 0;
        // Falls back to 512 when the geometry is missing or reports zero.
        const std::uint32_t sector_bytes = geometry && geometry.value().bytes_per_sector ? geometry.value().bytes_per_sector : 512;
        const std::string& path = Targets[index].path;
        Erase_Verification part;
        if (!outcome_.purge->sampled) {
            // The full read uses the stripe size as its request size. Progress divides by at least
            // 1, so an empty namespace does not divide by zero.
            part = Verify_Zeroed(*blocks.value(), size, PURGE_STRIPE_BYTES, sector_bytes, Stop_Request, [&](const Verify_Step& step) {
                parts_.view.Show_Purge_Progress(Purge_Progress{step.bytes_checked * 100.0 / std::max<std::uint64_t>(size, 1), true, path});
            });
        } else {
            const std::vector<std::uint64_t> stripes = Sample_Stripes(size, Sample_Seed);
            Aligned_Buffer buffer = Zeroed_Aligned_Buffer(PURGE_STRIPE_BYTES);
            // Walks this namespace's prints in the same order that the fingerprinting appended
            // them.
            std::size_t sector_index = 0;
            part.completed = true;
            for (std::size_t n = 0; n < stripes.size(); ++n) {
                if (Stop_Request) {
                    part.completed = false;
                    break;
                }
                const std::uint64_t offset = stripes[n] * PURGE_STRIPE_BYTES;
                const std::uint64_t length = std::min(PURGE_STRIPE_BYTES, size - offset);
                const std::uint64_t sectors = length / SECTOR_BYTES;
                part.sectors_checked += sectors;
                // A stripe that does not read counts all its sectors as unreadable and is listed
                // by the 64 KiB block where it starts.
                if (!blocks.value()->Read_At(offset, buffer.get(), length)) {
                    part.sectors_unreadable += sectors;
                    ++part.blocks_unreadable;
                    if (part.unreadable_blocks.size() < VERIFY_LISTED_BLOCKS)
                        part.unreadable_blocks.push_back(offset / ERASE_BLOCK_SIZE);
                    // Moved past the unread stripe, so that later stripes stay aligned with their
                    // fingerprints.
                    sector_index += sectors;
                    continue;
                }
                std::uint64_t last_block = UINT64_MAX;
                for (std::uint64_t at = 0; at < length; at += SECTOR_BYTES, ++sector_index) {
                    const std::uint64_t print = Sector_Print(buffer.get() + at);
                    // Crypto: a sector that reads as it did; otherwise: a sector that is not zero.
                    const bool left = compare ? print != 0 && sector_index < before[index].size() && print == before[index][sector_index]
                                              : print != 0;
                    if (!left)
                        continue;
                    ++part.sectors_nonzero;
                    const std::uint64_t block = (offset + at) / ERASE_BLOCK_SIZE;
                    // Sectors come in ascending order, so each 64 KiB block is counted once per
                    // stripe.
                    if (block != last_block) {
                        ++part.blocks_nonzero;
                        if (part.nonzero_blocks.size() < VERIFY_LISTED_BLOCKS)
                            part.nonzero_blocks.push_back(block);
                        last_block = block;
                    }
                }
                // Progress here counts stripes done, not bytes.
                parts_.view.Show_Purge_Progress(Purge_Progress{(n + 1) * 100.0 / stripes.size(), true, path});
            }
        }
        Add_Verification(sum, part, handles.size() == 1);
    }
    // A stop at any point, even after the last part finished, marks the sum incomplete.
    if (Stop_Request)
        sum.completed = false;
    // The first failure from any part becomes the outcome's failure.
    if (!sum.failure.empty())
        outcome_.failure = sum.failure;
    outcome_.verification = sum;
}

} // namespace dprobe
