/*
 * Checks a run of sectors against the fault spans and converts between a Fault_List and the line
 * format of fault_list.h. A read fails if any read-error span touches the run, and its delay is
 * the largest of the slow spans it touches. Text writes read-error lines first and slow lines
 * after, so parsing that text gives back the same spans in the same order within each kind,
 * provided every span has first <= last.
 */
#include "fault_list.h"

#include <algorithm>
#include <sstream>

namespace fault_fuse {

bool Fault_List::Read_Fails(std::uint64_t first_sector, std::uint64_t sector_count) const {
    return std::any_of(read_errors.begin(), read_errors.end(),
                       [&](const Sector_Span& span) { return span.Touches(first_sector, sector_count); });
}

unsigned Fault_List::Delay_Ms(std::uint64_t first_sector, std::uint64_t sector_count) const {
    unsigned delay = 0;
    for (const Slow_Span& span : slow)
        if (span.sectors.Touches(first_sector, sector_count))
            delay = std::max(delay, span.milliseconds);
    return delay;
}

std::string Fault_List::Text() const {
    std::ostringstream text;
    for (const Sector_Span& span : read_errors)
        text << "read-error " << span.first << ' ' << span.last << '\n';
    for (const Slow_Span& span : slow)
        text << "slow " << span.sectors.first << ' ' << span.sectors.last << ' ' << span.milliseconds << '\n';
    return text.str();
}

// Stops at the first bad line: an unknown kind, missing or non-numeric bounds, a first sector
// above the last, a missing delay, or an extra word. Text after '#' is dropped. Blank lines are
// skipped but still counted, so the error names the right line.
std::optional<Fault_List> Parse_Fault_List(const std::string& text, std::string& error) {
    Fault_List list;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind))
            continue;
        Sector_Span span;
        bool valid = static_cast<bool>(words >> span.first >> span.last) && span.first <= span.last;
        if (valid && kind == "read-error") {
            list.read_errors.push_back(span);
        } else if (valid && kind == "slow") {
            unsigned milliseconds = 0;
            valid = static_cast<bool>(words >> milliseconds);
            // The span is pushed even when the delay failed to parse, but the function then
            // returns nothing, so the partial list is thrown away.
            list.slow.push_back({span, milliseconds});
        } else {
            valid = false;
        }
        std::string extra;
        if (!valid || words >> extra) {
            error = "line " + std::to_string(number) + ": '" + line + "'";
            return std::nullopt;
        }
    }
    return list;
}

} // namespace fault_fuse
