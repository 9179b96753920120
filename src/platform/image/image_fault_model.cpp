#include "image_fault_model.h"

#include <algorithm>
#include <sstream>

namespace dprobe {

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

unsigned Image_Fault_Model::Delay_Ms(std::uint64_t offset, std::uint64_t length) const {
    unsigned delay = 0;
    for (const Slow_Range& range : slow)
        if (range.sectors.Overlaps(offset, length))
            delay = std::max(delay, range.milliseconds);
    return delay;
}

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
    return text.str();
}

bool Parse_Fault_Model(const std::string& text, Image_Fault_Model& model, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind))
            continue;
        std::string extra;
        if (kind == "ata-delay") {
            if (!(words >> model.ata_delay_ms) || (words >> extra)) {
                error = "line " + std::to_string(number) + ": expected 'ata-delay MS'";
                return false;
            }
            continue;
        }
        Sector_Range range;
        bool valid = static_cast<bool>(words >> range.first >> range.last) && range.first <= range.last;
        unsigned milliseconds = 0;
        if (valid && kind == "slow")
            valid = static_cast<bool>(words >> milliseconds);
        if (!valid || (words >> extra) ||
            (kind != "read-error" && kind != "write-error" && kind != "slow")) {
            error = "line " + std::to_string(number) + ": expected 'read-error FIRST LAST', "
                    "'write-error FIRST LAST', 'slow FIRST LAST MS' or 'ata-delay MS'";
            return false;
        }
        if (kind == "read-error")
            model.read_errors.push_back(range);
        else if (kind == "write-error")
            model.write_errors.push_back(range);
        else
            model.slow.push_back(Slow_Range{range, milliseconds});
    }
    return true;
}

} // namespace dprobe
