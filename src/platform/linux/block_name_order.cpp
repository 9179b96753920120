/*
 * Orders Linux block device names. A name first falls into a family by its prefix: a ranked known
 * family, some other prefix, or loop. Families compare by rank and then by prefix. Within a
 * family, the rest of the name compares run by run, with digit runs by value and letter runs
 * shorter first.
 */
#include "block_name_order.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

namespace dprobe {

namespace {

constexpr std::array<std::string_view, 6> KNOWN_FAMILIES{"sd", "hd", "nvme", "vd", "xvd", "mmcblk"};
constexpr std::string_view LOOP_FAMILY = "loop";

struct Family {
    int rank;
    std::string_view prefix;
};

// Rank is the index in KNOWN_FAMILIES. An unknown prefix runs up to the first digit, or is the
// whole name if it has none. All unknown families share one rank, so they sort alphabetically
// between mmcblk and loop.
Family Family_Of(std::string_view name) {
    for (std::size_t i = 0; i < KNOWN_FAMILIES.size(); ++i)
        if (name.starts_with(KNOWN_FAMILIES[i]))
            return {static_cast<int>(i), KNOWN_FAMILIES[i]};
    const int unknown_rank = static_cast<int>(KNOWN_FAMILIES.size());
    if (name.starts_with(LOOP_FAMILY))
        return {unknown_rank + 1, LOOP_FAMILY};
    const std::size_t first_digit = name.find_first_of("0123456789");
    return {unknown_rank, name.substr(0, first_digit)};
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

std::string_view Take_Run(std::string_view& text) {
    std::size_t length = 1;
    // A run is the longest prefix made only of digits, or only of non-digits, matching its first
    // character.
    while (length < text.size() && Is_Digit(text[length]) == Is_Digit(text[0]))
        ++length;
    const std::string_view run = text.substr(0, length);
    text.remove_prefix(length);
    return run;
}

// Three-way comparison of two runs: numbers by value, letters shorter first.
int Compare_Runs(std::string_view left, std::string_view right) {
    const bool left_number = Is_Digit(left[0]);
    // A digit run sorts before a letter run.
    if (left_number != Is_Digit(right[0]))
        return left_number ? -1 : 1;
    if (left_number) {
        // Leading zeros are dropped but one character is kept, so "007" compares as "7". After
        // that the shorter number is the smaller: 7 < 10.
        left.remove_prefix(std::min(left.find_first_not_of('0'), left.size() - 1));
        right.remove_prefix(std::min(right.find_first_not_of('0'), right.size() - 1));
    }
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    return left.compare(right);
}

bool Natural_Less(std::string_view left, std::string_view right) {
    while (!left.empty() && !right.empty()) {
        const int order = Compare_Runs(Take_Run(left), Take_Run(right));
        if (order != 0)
            return order < 0;
    }
    // Whichever name runs out first is the smaller, so sda comes before sda1.
    return left.size() < right.size();
}

} // namespace

bool Block_Name_Less(const std::string& left, const std::string& right) {
    const Family left_family = Family_Of(left);
    const Family right_family = Family_Of(right);
    if (std::tie(left_family.rank, left_family.prefix) != std::tie(right_family.rank, right_family.prefix))
        return std::tie(left_family.rank, left_family.prefix) < std::tie(right_family.rank, right_family.prefix);
    return Natural_Less(std::string_view{left}.substr(left_family.prefix.size()),
                        std::string_view{right}.substr(right_family.prefix.size()));
}

} // namespace dprobe
