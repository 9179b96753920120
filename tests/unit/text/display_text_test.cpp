#include "text/display_text.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

TEST(DisplayText, ControlCharactersAreReplacedAndEverythingElseKept) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string drive_text;
        std::string shown;
    };
    const Case cases[] = {
        {"WDC WD10EZEX-08WN4A0", "WDC WD10EZEX-08WN4A0"},
        {"\x1b[8mHIDDEN", replacement + "[8mHIDDEN"},           // ESC
        {std::string("A\0B\x7F\n", 5), "A" + replacement + "B" + replacement + replacement},
        {"X\xC2\x9B" "2J", "X" + replacement + "2J"},           // CSI of the C1 range, as UTF-8
        {"\xC2\xA0\xED\x95\x9C", "\xC2\xA0\xED\x95\x9C"},       // a no-break space and a Hangul syllable
        {"\x9B\xFF", "\x9B\xFF"},                               // not UTF-8: left to the decoder's U+FFFD
    };
    for (const Case& c : cases)
        EXPECT_EQ(Displayable_Text(c.drive_text), c.shown);
}

} // namespace
} // namespace dprobe
