/*
 * Turns a list of drive readings into Prometheus text exposition for a textfile collector. Each
 * metric family goes through Write_Family, which asks a per-family lambda for the samples of every
 * reading. It writes HELP and TYPE only when at least one sample came out, so a family with no
 * data is left out of the file. Every sample line starts from the family name, an opening brace
 * and the drive's labels, and Sample closes the brace after any extra labels and appends the
 * value. Drive-level families come first, then the four NVMe log fields, then the four
 * per-attribute ATA families labelled by id and name.
 */
#include "report/prometheus_metrics.h"

#include <functional>
#include <map>

namespace dprobe {

namespace {

// One metric family: its series name, its Prometheus type and the HELP text written once above its
// samples.
struct Metric_Family {
    const char* name;
    const char* type;  // gauge or counter
    const char* help;
};

constexpr Metric_Family READ_ERROR{"dprobe_drive_read_error", "gauge",
                                   "1 when the drive could not be opened or read during the last pass, else 0."};
constexpr Metric_Family SMART_AVAILABLE{"dprobe_drive_smart_available", "gauge",
                                        "1 when the drive answered SMART READ DATA, else 0."};
constexpr Metric_Family FAILING_ATTRIBUTES{"dprobe_drive_smart_failing_attributes", "gauge",
                                           "SMART attributes whose current value is at or below a non-zero threshold."};
constexpr Metric_Family SIZE{"dprobe_drive_size_bytes", "gauge", "Capacity of the drive in bytes."};
constexpr Metric_Family VERDICT{"dprobe_drive_health_verdict", "gauge",
                                "D-PROBE's health verdict: 0 good, 1 caution, 2 bad."};
constexpr Metric_Family TEMPERATURE{"dprobe_drive_temperature_celsius", "gauge",
                                    "Drive temperature from SMART attribute 194 or the NVMe composite temperature."};
constexpr Metric_Family POWER_ON{"dprobe_drive_power_on_seconds_total", "counter",
                                 "Power-on time from SMART attribute 9 or the NVMe health log (counted in hours by the drive)."};
constexpr Metric_Family NVME_CRITICAL_WARNING{"dprobe_nvme_critical_warning", "gauge",
                                              "NVMe critical warning bits (0: none)."};
constexpr Metric_Family NVME_AVAILABLE_SPARE{"dprobe_nvme_available_spare_percent", "gauge",
                                             "NVMe spare capacity left, in percent."};
constexpr Metric_Family NVME_PERCENTAGE_USED{"dprobe_nvme_percentage_used", "gauge",
                                             "NVMe estimate of the life used, in percent (may exceed 100)."};
constexpr Metric_Family NVME_MEDIA_ERRORS{"dprobe_nvme_media_errors_total", "counter",
                                          "NVMe unrecovered data integrity errors."};
constexpr Metric_Family READ_TIME{"dprobe_drive_last_reading_timestamp_seconds", "gauge",
                                  "Unix time when the drive was last read."};
constexpr Metric_Family ATTRIBUTE_CURRENT{"dprobe_ata_smart_attribute_current", "gauge",
                                          "Normalised current value of an ATA SMART attribute."};
constexpr Metric_Family ATTRIBUTE_WORST{"dprobe_ata_smart_attribute_worst", "gauge",
                                        "Worst normalised value of an ATA SMART attribute."};
constexpr Metric_Family ATTRIBUTE_THRESHOLD{"dprobe_ata_smart_attribute_threshold", "gauge",
                                            "Failure threshold of an ATA SMART attribute (0: none)."};
constexpr Metric_Family ATTRIBUTE_RAW{"dprobe_ata_smart_attribute_raw", "gauge",
                                      "Raw value of an ATA SMART attribute (six bytes, vendor-specific meaning)."};

// Power-on hours from SMART or the NVMe log are multiplied by this because the family counts
// seconds, e.g. 1000 h becomes 3600000 s.
constexpr std::uint64_t SECONDS_PER_HOUR = 3600;
// The NVMe log reports kelvin, and subtracting this gives whole degrees Celsius, e.g. 313 K
// becomes 40.
constexpr int KELVIN_AT_ZERO_CELSIUS = 273;
// Capacity is Total_Sector times this fixed 512, e.g. 1000 sectors gives 512000 bytes.
constexpr std::uint64_t BYTES_PER_SECTOR = 512;

// Builds the comma-separated label list. All five labels are written for every drive, with empty
// values for a drive that did not open, and each value goes through Prometheus_Label_Value.
std::string Drive_Labels(const Drive_Reading& reading) {
    const DiskStrcture& disk = reading.disk;
    auto label = [](const char* name, const std::string& value) {
        return std::string(name) + "=\"" + Prometheus_Label_Value(value) + "\"";
    };
    // A drive that did not open tells nothing but its path.
    const std::string kind = reading.opened ? Drive_Kind_Name(Disk_Kind(disk)) : "";
    return label("device", disk.Device_Path) + "," + label("model", reading.opened ? Shown_Model(disk) : "") + "," +
           label("serial", reading.opened ? Shown_Serial(disk) : "") + "," + label("kind", kind) + "," +
           label("bus", reading.opened ? disk.Bus_Type : "");
}

// Writes a family's HELP and TYPE once, then one sample per reading that has a value.
void Write_Family(std::string& text, const Metric_Family& family, const std::vector<Drive_Reading>& readings,
                  const std::function<void(std::string&, const Drive_Reading&, const std::string&)>& samples) {
    // Samples are gathered into a separate string first so that HELP and TYPE can be left out when
    // no reading produced one.
    std::string lines;
    for (const Drive_Reading& reading : readings)
        samples(lines, reading, std::string(family.name) + "{" + Drive_Labels(reading));
    // An empty family, such as the NVMe fields when no reading has a log, is dropped whole instead
    // of being written as a bare header.
    if (lines.empty())
        return;
    text += std::string("# HELP ") + family.name + " " + family.help + "\n";
    text += std::string("# TYPE ") + family.name + " " + family.type + "\n";
    text += lines;
}

// One row per ID, the last of a repeated ID as for the temperature: a series written twice
// makes the node exporter drop the whole file.
std::map<int, const SMART_Info_D*> Attributes_By_Id(const std::vector<SMART_Info_D>& rows) {
    // std::map keeps ids in ascending order, so attribute samples come out sorted by id; the
    // stored pointers point into rows and are used only while rows lives.
    std::map<int, const SMART_Info_D*> by_id;
    for (const SMART_Info_D& row : rows)
        by_id[row.ID] = &row;
    return by_id;
}

// Writes one sample line as series, extra labels, "} " and the value; extra labels such as
// ,id="5",name="…" follow the drive labels inside the same braces.
void Sample(std::string& lines, const std::string& series, const std::string& extra_labels, std::uint64_t value) {
    lines += series + extra_labels + "} " + std::to_string(value) + "\n";
}

} // namespace

// Walks the text byte by byte. Bytes 0x80 and above pass through unchanged, so UTF-8 text
// survives, while other control bytes and DEL are dropped rather than escaped; a tab vanishes, and
// a line feed becomes backslash-n.
std::string Prometheus_Label_Value(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '"')
            escaped += "\\\"";
        else if (c == '\n')
            escaped += "\\n";
        else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            escaped += c;
    }
    return escaped;
}

std::string Build_Prometheus_Metrics(const std::vector<Drive_Reading>& readings, const SMART_Catalogue& catalogue) {
    std::string text;
    // Both helpers return null for a drive that did not open or lacks that data, which is how
    // every SMART and NVMe family skips such a drive.
    const auto smart_rows = [](const Drive_Reading& reading) -> const std::vector<SMART_Info_D>* {
        return reading.opened && reading.smart ? &*reading.smart : nullptr;
    };
    const auto nvme_log = [](const Drive_Reading& reading) -> const Nvme_Health_Log* {
        return reading.opened && reading.nvme_health ? &*reading.nvme_health : nullptr;
    };
    // Every reading gets a read-error sample, 0 when opened and 1 when not, so a drive that failed
    // to open still shows up.
    Write_Family(text, READ_ERROR, readings, [](std::string& lines, const Drive_Reading& r, const std::string& series) {
        Sample(lines, series, "", r.opened ? 0 : 1);
    });
    // The reading time is written for every drive, opened or not.
    Write_Family(text, READ_TIME, readings, [](std::string& lines, const Drive_Reading& r, const std::string& series) {
        Sample(lines, series, "", static_cast<std::uint64_t>(r.read_at_seconds));
    });
    Write_Family(text, SIZE, readings, [](std::string& lines, const Drive_Reading& r, const std::string& series) {
        if (r.opened)
            Sample(lines, series, "", r.disk.Total_Sector * BYTES_PER_SECTOR);
    });
    // Written for every opened drive: 1 when a SMART table came back, 0 otherwise.
    Write_Family(text, SMART_AVAILABLE, readings, [](std::string& lines, const Drive_Reading& r, const std::string& series) {
        if (r.opened)
            Sample(lines, series, "", r.smart ? 1 : 0);
    });
    // Counts the rows Attribute_Failed flags; a drive with a SMART table and no failing rows gets
    // a 0 sample rather than none.
    Write_Family(text, FAILING_ATTRIBUTES, readings, [&](std::string& lines, const Drive_Reading& r, const std::string& series) {
        if (const auto* rows = smart_rows(r)) {
            std::uint64_t failing = 0;
            for (const SMART_Info_D& row : *rows)
                failing += Attribute_Failed(row) ? 1 : 0;
            Sample(lines, series, "", failing);
        }
    });
    // The verdict is written as the numeric value of its enum.
    Write_Family(text, VERDICT, readings, [](std::string& lines, const Drive_Reading& r, const std::string& series) {
        if (r.opened && r.verdict)
            Sample(lines, series, "", static_cast<std::uint64_t>(*r.verdict));
    });
    // SMART and the NVMe log are tried in turn. The NVMe value is written only above 273 K, so a
    // zero kelvin field gives no sample.
    Write_Family(text, TEMPERATURE, readings, [&](std::string& lines, const Drive_Reading& r, const std::string& series) {
        if (const auto* rows = smart_rows(r))
            if (const auto celsius = Temperature_Celsius(*rows, r.settings))
                Sample(lines, series, "", *celsius);
        if (const auto* log = nvme_log(r); log && log->temperature_kelvin > KELVIN_AT_ZERO_CELSIUS)
            Sample(lines, series, "", log->temperature_kelvin - KELVIN_AT_ZERO_CELSIUS);
    });
    // Both sources are multiplied by SECONDS_PER_HOUR, and the NVMe side uses only the low field
    // of power_on_hours.
    Write_Family(text, POWER_ON, readings, [&](std::string& lines, const Drive_Reading& r, const std::string& series) {
        if (const auto* rows = smart_rows(r))
            if (const auto hours = Power_On_Hours(*rows, r.settings))
                Sample(lines, series, "", *hours * SECONDS_PER_HOUR);
        if (const auto* log = nvme_log(r))
            Sample(lines, series, "", log->power_on_hours.low * SECONDS_PER_HOUR);
    });
    using Nvme_Field = std::function<std::uint64_t(const Nvme_Health_Log&)>;
    // Each NVMe field gets its own family through the same Write_Family call; media_errors also
    // uses only its low field.
    for (const auto& nvme_metric : {
             std::pair<Metric_Family, Nvme_Field>{NVME_CRITICAL_WARNING, [](const Nvme_Health_Log& l) { return l.critical_warning; }},
             {NVME_AVAILABLE_SPARE, [](const Nvme_Health_Log& l) { return l.available_spare; }},
             {NVME_PERCENTAGE_USED, [](const Nvme_Health_Log& l) { return l.percentage_used; }},
             {NVME_MEDIA_ERRORS, [](const Nvme_Health_Log& l) { return l.media_errors.low; }}}) {
        const Nvme_Field& field = nvme_metric.second;
        // field is captured by reference, and Write_Family runs the lambda before the loop moves
        // to the next entry.
        Write_Family(text, nvme_metric.first, readings, [&](std::string& lines, const Drive_Reading& r, const std::string& series) {
            if (const auto* log = nvme_log(r))
                Sample(lines, series, "", field(*log));
        });
    }

    using Field = std::uint64_t SMART_Info_D::*;
    // Four families, each tied to one SMART_Info_D field by a member pointer, give one sample per
    // attribute id with id and catalogue-name labels.
    for (const auto& attribute : {std::pair<Metric_Family, Field>{ATTRIBUTE_CURRENT, &SMART_Info_D::Current},
                                  {ATTRIBUTE_WORST, &SMART_Info_D::Worst},
                                  {ATTRIBUTE_THRESHOLD, &SMART_Info_D::Threshold},
                                  {ATTRIBUTE_RAW, &SMART_Info_D::Raw_Data}}) {
        const Field field = attribute.second;
        // The catalogue name goes through Prometheus_Label_Value, the same as the drive labels.
        Write_Family(text, attribute.first, readings, [&](std::string& lines, const Drive_Reading& r, const std::string& series) {
            if (const auto* rows = smart_rows(r))
                for (const auto& [id, row] : Attributes_By_Id(*rows))
                    if (field != &SMART_Info_D::Threshold || row->Threshold_Known)  // an unknown threshold is no sample
                        Sample(lines, series,
                               ",id=\"" + std::to_string(id) + "\",name=\"" +
                                   Prometheus_Label_Value(catalogue.Name_Of(id)) + "\"",
                               row->*field);
        });
    }
    return text;
}

} // namespace dprobe
