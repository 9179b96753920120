/*
 * Chooses the interface language from the command line or the environment, then installs a
 * translator for it. Install_Translations also hands Translated_Core_Text to Set_Text_Translator,
 * so texts looked up afterwards pass through QCoreApplication::translate and whatever translator
 * is installed.
 */
#include "language.h"

#include "text/ui_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dprobe {

namespace {

std::string Translated_Core_Text(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

Language Language_Of_Locale() {
    // The first non-empty variable decides on its own: with LC_ALL empty and LANG=de_DE.UTF-8 the
    // result is English, while LANG=C.UTF-8 gives Korean.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        if (value == "C" || value.startsWith("C.") || value == "POSIX" || value.startsWith("ko"))
            return Language::Korean;
        return Language::English;
    }
    // When none of the variables is set, the language is Korean.
    return Language::Korean;
}

std::optional<QString> Language_Argument(const QStringList& arguments) {
    // The loop starts at 1 to skip the program name; after "--" nothing more is read as an option.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--")
            break;
        // When --lang is the last argument, value() returns an empty string, which Language_Named
        // refuses.
        if (arguments[i] == "--lang")
            return arguments.value(i + 1);
        if (arguments[i].startsWith("--lang="))
            return arguments[i].mid(7);
    }
    return std::nullopt;
}

} // namespace

std::optional<Language> Language_Named(const QString& name) {
    if (name == "ko")
        return Language::Korean;
    if (name == "en")
        return Language::English;
    return std::nullopt;
}

std::optional<Language> Chosen_Language(const QStringList& arguments) {
    // An empty --lang names no language: refused, not the locale's in its place.
    const std::optional<QString> name = Language_Argument(arguments);
    // A --lang argument overrides the locale entirely, even when its value is unknown.
    return name ? Language_Named(*name) : Language_Of_Locale();
}

bool Install_Translations(QCoreApplication& application, Language language) {
    Set_Text_Translator(&Translated_Core_Text);
    // The application is the parent, so the translator is freed along with it unless it is deleted
    // below.
    auto* translator = new QTranslator(&application);
    const bool loaded =
        language == Language::English
            ? translator->load(":/i18n/dprobe_en.qm")
            : translator->load(QLocale(QLocale::Korean), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The default locale is set whether or not the translation loaded.
    QLocale::setDefault(language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                      : QLocale(QLocale::Korean, QLocale::SouthKorea));
    if (!loaded) {
        // Deleted on failure, so an unloaded translator is never installed.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace dprobe
