// Texts the core writes for people to read pass through the front end's translation: the
// core keeps the Korean source texts, a front end may install a translator. Report files
// (which other programs read) do not use this.
#pragma once

#include <string>
#include <vector>

namespace dprobe {

// Returns the translation of `source` (UTF-8) in `context`, or `source` itself.
using Text_Translator = std::string (*)(const char* context, const char* source);

// Installed once at start-up, before any text is made; nullptr restores the source texts.
void Set_Text_Translator(Text_Translator translator);

std::string Ui_Text(const char* context, const char* source);

// `text` with %1, %2 ... %9 replaced by `values` in order (a text and its translation may
// place them differently): Fill_Text(Ui_Text(context, "... %1 ..."), {value}).
std::string Fill_Text(std::string text, const std::vector<std::string>& values);

} // namespace dprobe

// Marks a text that is translated where it is shown, for the translation tools (which read
// it as QT_TRANSLATE_NOOP); the text itself stays as it is.
#define DPROBE_TRANSLATE_NOOP(context, text) text
