// How far an erase sanitised a drive, in the terms of the standards current today: Clear for
// an overwrite from the host, Purge for the drive's own sanitize or cryptographic erase. One
// table of the names, dates and techniques every report, certificate and window shows.
#pragma once

#include "erase/erase_engine.h"

#include <optional>
#include <string>

namespace dprobe {

enum class Sanitization { Clear, Purge };

// "clear", "purge": the certificate's `sanitization`.
const char* Sanitization_Key(Sanitization level);

struct Sanitization_Standard {
    const char* name;
    const char* date;         // ISO 8601, as precise as its publication names it
    const char* date_korean;
};

// NIST SP 800-88 Rev. 2 (which replaced Rev. 1 in September 2025) and the IEEE standard it
// leaves the techniques to.
constexpr Sanitization_Standard SANITIZATION_STANDARDS[] = {
    {"NIST SP 800-88 Rev. 2", "2025-09", "2025년 9월"},
    {"IEEE 2883-2022", "2022", "2022년"},
};

// "NIST SP 800-88 Rev. 2 / IEEE 2883-2022 Clear": the certificate's `standard`.
std::string Sanitization_Standard_Name(Sanitization level);
// "Clear — NIST SP 800-88 Rev. 2 (2025년 9월), IEEE 2883-2022 (2022년)": the report's.
std::string Sanitization_Standard_Text(Sanitization level);

// What the erase earned: Purge only for a drive command the drive completed and a read-back
// that passed; Clear only for a zero overwrite from the host that went through and read back
// as zeros; otherwise nothing.
std::optional<Sanitization> Earned_Sanitization(const Erase_Outcome& outcome);

// The command that erased: "host-overwrite-zeros", "host-quick-erase" or the purge's
// technique ("nvme-format-user-data", ...): the certificate's `technique`.
const char* Erase_Technique_Key(const Erase_Outcome& outcome);

} // namespace dprobe
