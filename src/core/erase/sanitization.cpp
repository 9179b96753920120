/*
 * Turns an erase outcome into a sanitisation level, and gives the keys and names that a
 * certificate or report prints for it, taking the standards' names from the SANITIZATION_STANDARDS
 * table.
 */
#include "erase/sanitization.h"

#include "erase/purge_plan.h"

namespace dprobe {

namespace {

const char* Level_Name(Sanitization level) { return level == Sanitization::Purge ? "Purge" : "Clear"; }

} // namespace

const char* Sanitization_Key(Sanitization level) { return level == Sanitization::Purge ? "purge" : "clear"; }

// Joins every standard's name with " / " and appends the level's name, so the two listed standards
// are followed by " Purge" or " Clear".
std::string Sanitization_Standard_Name(Sanitization level) {
    std::string names;
    for (const Sanitization_Standard& standard : SANITIZATION_STANDARDS)
        names += (names.empty() ? "" : " / ") + std::string(standard.name);
    return names + " " + Level_Name(level);
}

std::string Sanitization_Standard_Text(Sanitization level) {
    std::string text = std::string(Level_Name(level)) + " —";
    const char* separator = " ";
    for (const Sanitization_Standard& standard : SANITIZATION_STANDARDS) {
        text += separator + std::string(standard.name) + " (" + standard.date_korean + ")";
        separator = ", ";
    }
    return text;
}

// A quick erase never earns a level, and neither does one with no verification or with one that is
// not clean. Past those checks, whether a purge is recorded alone decides Purge over Clear.
std::optional<Sanitization> Earned_Sanitization(const Erase_Outcome& outcome) {
    if (outcome.quick || !outcome.Succeeded() || !outcome.verification || !outcome.verification->Clean())
        return std::nullopt;
    return outcome.purge ? Sanitization::Purge : Sanitization::Clear;
}

// A recorded purge names its own technique; otherwise the quick flag picks between the two host
// keys.
const char* Erase_Technique_Key(const Erase_Outcome& outcome) {
    if (outcome.purge)
        return Purge_Technique_Key(outcome.purge->technique);
    return outcome.quick ? "host-quick-erase" : "host-overwrite-zeros";
}

} // namespace dprobe
