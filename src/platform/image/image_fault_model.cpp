/*
 * Decides where an image drive fails or stalls: each byte transfer is mapped to 512-byte sectors
 * and tested against the read-error, write-error and slow ranges of an Image_Fault_Model.
 * Parse_Fault_Model builds the model from text with one fault per line, and Fault_Model_Text
 * writes a model back in the same grammar. The Read_Fails, Write_Fails and Delay_Ms queries are
 * what image block reads and writes consult before each transfer.
 */
#include "image_fault_model.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace dprobe {

// Byte transfers become inclusive sector numbers: offset 1000 with length 100 covers bytes 1000 to
// 1099, which are sectors 1 to 2. It therefore overlaps a range 2 to 5 but not 3 to 5. A
// zero-length transfer touches nothing.
bool Sector_Range::Overlaps(std::uint64_t offset, std::uint64_t length) const {
    if (length == 0)
        return false;
    const std::uint64_t first_sector = offset / 512;
    const std::uint64_t last_sector = (offset + length - 1) / 512;
    return first_sector <= last && first <= last_sector;
}

namespace {

bool Any_Overlaps(const std::vector<Sector_Range>& ranges, std::uint64_t offset, std::uint64_t length) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const Sector_Range& r) { return r.Overlaps(offset, length); });
}

} // namespace

bool Image_Fault_Model::Read_Fails(std::uint64_t offset, std::uint64_t length) const {
    return Any_Overlaps(read_errors, offset, length);
}

bool Image_Fault_Model::Write_Fails(std::uint64_t offset, std::uint64_t length) const {
    return Any_Overlaps(write_errors, offset, length);
}

// The largest delay among the slow ranges touched wins, not their sum: with 0-99 at 50 ms and
// 50-199 at 200 ms, a transfer over sector 60 waits 200 ms.
unsigned Image_Fault_Model::Delay_Ms(std::uint64_t offset, std::uint64_t length) const {
    unsigned delay = 0;
    for (const Slow_Range& range : slow)
        if (range.sectors.Overlaps(offset, length))
            delay = std::max(delay, range.milliseconds);
    return delay;
}

// Writes the grammar Parse_Fault_Model reads, grouped by kind rather than in the order the lines
// were given. The two single settings are left out when 0, which also keeps a 0 self-test-seconds,
// which the parser refuses, out of the text.
std::string Fault_Model_Text(const Image_Fault_Model& model) {
    std::ostringstream text;
    for (const Sector_Range& range : model.read_errors)
        text << "read-error " << range.first << ' ' << range.last << '\n';
    for (const Sector_Range& range : model.write_errors)
        text << "write-error " << range.first << ' ' << range.last << '\n';
    for (const Slow_Range& range : model.slow)
        text << "slow " << range.sectors.first << ' ' << range.sectors.last << ' ' << range.milliseconds << '\n';
    if (model.ata_delay_ms != 0)
        text << "ata-delay " << model.ata_delay_ms << '\n';
    if (model.self_test_seconds != 0)
        text << "self-test-seconds " << model.self_test_seconds << '\n';
    return text.str();
}

namespace {

// Longest delay a slow range may ask for per transfer: a minute is already a drive that hangs.
constexpr std::uint64_t MAX_DELAY_MS = 60000;
// A day: longer than any drive's extended self-test.
constexpr std::uint64_t MAX_SELF_TEST_SECONDS = 86400;

// A whole word of decimal digits that fits 64 bits: no sign, no wrap-around.
bool Parse_Unsigned(const std::string& word, std::uint64_t& value) {
    // For unsigned types from_chars accepts no sign and reports out-of-range values, and stop ==
    // end rejects trailing text such as "12ms".
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return !word.empty() && error == std::errc{} && stop == end;
}

} // namespace

// Entries are appended to whatever MODEL already holds, and the single settings overwrite it, so a
// later ata-delay line beats an earlier one. On failure the model may be partly filled, and ERROR
// names the line.
bool Parse_Fault_Model(const std::string& text, Image_Fault_Model& model, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in ERROR matches the line in the
    // text.
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        // Everything from '#' on is a comment, so a line holding only a comment or spaces has no
        // fields and is skipped.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;)
            fields.push_back(word);
        if (fields.empty())
            continue;
        const std::string& kind = fields[0];
        if (kind == "ata-delay") {
            std::uint64_t delay = 0;
            if (fields.size() != 2 || !Parse_Unsigned(fields[1], delay))
                return fail("expected 'ata-delay MS'");
            if (delay > MAX_DELAY_MS)
                return fail("a delay is at most " + std::to_string(MAX_DELAY_MS) + " ms");
            model.ata_delay_ms = static_cast<unsigned>(delay);
            continue;
        }
        if (kind == "self-test-seconds") {
            std::uint64_t seconds = 0;
            // 0 seconds is refused here, unlike a 0 ata-delay, which the ATA answers treat as no
            // delay.
            if (fields.size() != 2 || !Parse_Unsigned(fields[1], seconds) || seconds == 0 || seconds > MAX_SELF_TEST_SECONDS)
                return fail("expected 'self-test-seconds S' with S from 1 to " + std::to_string(MAX_SELF_TEST_SECONDS));
            model.self_test_seconds = static_cast<unsigned>(seconds);
            continue;
        }
        // Range lines carry FIRST and LAST, and slow adds MS as a third number: "slow 100 199 250"
        // makes any transfer touching sectors 100 to 199 take 250 ms.
        const std::size_t numbers = kind == "slow" ? 3 : 2;
        if ((kind != "read-error" && kind != "write-error" && kind != "slow") || fields.size() != numbers + 1)
            return fail("expected 'read-error FIRST LAST', 'write-error FIRST LAST', 'slow FIRST LAST MS', 'ata-delay MS' or 'self-test-seconds S'");
        // values[2] stays 0 for the two-number kinds and is read only for slow.
        std::uint64_t values[3] = {};
        for (std::size_t k = 0; k < numbers; ++k)
            if (!Parse_Unsigned(fields[k + 1], values[k]))
                return fail("'" + fields[k + 1] + "' is not a whole number from 0 to 18446744073709551615");
        const Sector_Range range{values[0], values[1]};
        // Ranges are inclusive, so FIRST equal to LAST names a single sector.
        if (range.first > range.last)
            return fail("the first sector is after the last");
        if (kind == "read-error")
            model.read_errors.push_back(range);
        else if (kind == "write-error")
            model.write_errors.push_back(range);
        else if (values[2] > MAX_DELAY_MS)
            return fail("a delay is at most " + std::to_string(MAX_DELAY_MS) + " ms");
        else
            model.slow.push_back(Slow_Range{range, static_cast<unsigned>(values[2])});
    }
    return true;
}

} // namespace dprobe
