// The document a technician hands a customer or an auditor for one drive: built once here
// from what D-PROBE found, then written as JSON (for programs, hashed) and as text in the
// reader's language (for people, the PDF's content), so the two never say different things.
#pragma once

#include "drives/disk_record.h"
#include "health/drive_health.h"
#include "scan/scan_engine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dprobe {

// Who the document is for and by whom; empty when not given.
struct Document_Parties {
    std::string operator_name;
    std::string customer;
    std::string asset;
};

struct Customer_Document {
    std::string document_number;
    Document_Parties parties;
    double created = 0;          // local date-time in days
    int utc_offset_minutes = 0;  // of the local times in this document
    std::string program_version;
    DiskStrcture disk;
    // The health the drive answered; empty with health_failure saying why there is none.
    std::optional<Drive_Health> health;
    std::string health_failure;
    // The whole-drive scan when one ran to its end; empty otherwise.
    std::optional<Scan_Outcome> scan;
};

// "DP-YYYYMMDD-hhmmss-XXXXXX": the time it was made and six hex digits of a random number,
// so two documents made in the same second still differ.
std::string Document_Number(double created, std::uint32_t random);

// "2026-12-14T21:40:05+09:00".
std::string Iso_Time_With_Offset(double days, int utc_offset_minutes);

// The JSON document (UTF-8, members in a fixed order). Keys are a public interface: add, never rename.
std::string Customer_Document_Json(const Customer_Document& document);

// The same content for people in the reader's language, closing with the SHA-256 of the
// JSON file and a signature line; "◆ label: value" lines, "■ heading" lines.
std::string Customer_Document_Text(const Customer_Document& document, const std::string& json_sha256);

// The stem of the document's files: "Vantor D-PROBE <number>_<model>_Document".
std::string Customer_Document_File_Stem(const Customer_Document& document);

} // namespace dprobe
