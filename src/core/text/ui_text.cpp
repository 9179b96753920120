#include "text/ui_text.h"

namespace dprobe {

namespace {
// Shared by all calls to Ui_Text. Set_Text_Translator replaces it.
Text_Translator installed_translator = nullptr;
}

void Set_Text_Translator(Text_Translator translator) { installed_translator = translator; }

std::string Ui_Text(const char* context, const char* source) {
    return installed_translator ? installed_translator(context, source) : std::string(source);
}

// Only %1 to %9 are replaced. "%1 of %2" with {"3","5"} gives "3 of 5". "%0", "%%" or a number
// beyond `values` stay as written, and "%10" gives the first value followed by "0".
std::string Fill_Text(std::string text, const std::vector<std::string>& values) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t number = i + 1 < text.size() ? std::size_t(text[i + 1] - '0') : 0;
        if (text[i] == '%' && number >= 1 && number <= values.size() && number <= 9) {
            filled += values[number - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace dprobe
