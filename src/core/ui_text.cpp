/*
 * Routes every UI string through the one installed translator; with none installed, the source
 * text comes back unchanged.
 */
#include "ui_text.h"

namespace dprobe {

namespace {
Text_Translator installed_translator = nullptr;
}

void Set_Text_Translator(Text_Translator translator) { installed_translator = translator; }

std::string Ui_Text(const char* context, const char* source) {
    return installed_translator ? installed_translator(context, source) : std::string(source);
}

} // namespace dprobe
