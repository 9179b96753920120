// The language people read D-PROBE in: Korean (the texts of the source) or English (the
// translation kept in dprobe_en.ts). Files that other programs read never change with it.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace dprobe {

enum class Language { Korean, English };

// "ko" or "en"; nothing for any other text.
std::optional<Language> Language_Named(const QString& name);

// --lang VALUE or --lang=VALUE when given, otherwise the locale's: LC_ALL, then LC_MESSAGES,
// then LANG, the first one set deciding; English for a locale that is set and not Korean,
// Korean when it is Korean or unset (C and POSIX count as unset). Nothing when --lang names
// neither ko nor en. Read before the command line is parsed, so that its help is in it.
std::optional<Language> Chosen_Language(const QStringList& arguments);

// Loads the texts of the language into the application: the English translation of our
// texts, or Qt's own Korean texts for its dialogs (Yes/No, OK, the folder chooser). False
// when a translation is missing; the texts then stay as they are.
bool Install_Translations(QCoreApplication& application, Language language);

} // namespace dprobe
