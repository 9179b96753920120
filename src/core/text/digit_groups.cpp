/*
 * Puts a comma before each digit whose remaining count is a multiple of three: 1234567 becomes
 * "1,234,567".
 */
#include "text/digit_groups.h"

namespace dprobe {

std::string Group_Sectors(std::uint64_t value) {
    if (value == 0)
        return "";
    std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace dprobe
