/*
 * Checks Build_Prometheus_Metrics on a readable SATA hard drive, a drive that could not be opened,
 * and an NVMe drive with a health log. Each expected series line must match a whole line of the
 * output, and each drive's series carry the same label set, built from the drive's path, model,
 * serial, kind and bus.
 */
#include "report/prometheus_metrics.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

// A match counts only if it is a whole line: either newline-delimited inside the text or at the
// very start and ending in a newline. This stops a shorter line from matching inside a longer one.
bool Has_Line(const std::string& text, const std::string& line) {
    return text.find("\n" + line + "\n") != std::string::npos || text.rfind(line + "\n", 0) == 0;
}

TEST(PrometheusMetrics, ReadableDriveUnreadableDriveAndTheirSeries) {
    Drive_Reading hdd;
    hdd.opened = true;
    hdd.disk.Device_Path = "/dev/sda";
    // In the model label, the quote and backslash are escaped and the control character is
    // dropped.
    hdd.disk.Model = "WDC \"Blue\"\\1\x07";  // quote, backslash and a control character from the drive
    hdd.disk.Serial_Number = "WD-1";
    hdd.disk.Bus_Type = "SATA Drive";
    hdd.disk.Rotation_Rate = 7200;
    hdd.disk.Total_Sector = 1000;
    // The current value 36 equals the threshold 36, which counts as one failing attribute.
    hdd.smart = std::vector<SMART_Info_D>{{5, 36, 36, 0, 36},    // at its threshold: failing
                                          {9, 90, 90, 0x5000000064, 0},  // 100 hours; bits above 24 are vendor-specific
                                          {194, 100, 100, 38, 0},
                                          {194, 100, 100, 41, 0}};  // a repeated ID: the last one counts
    hdd.read_at_seconds = 1'700'000'000;
    Drive_Reading gone;
    gone.disk.Device_Path = "/dev/sdb";
    gone.read_at_seconds = 1'700'000'001;

    const std::string text = Build_Prometheus_Metrics({hdd, gone}, SMART_Catalogue());
    const std::string labels = R"(device="/dev/sda",model="WDC \"Blue\"\\1",serial="WD-1",kind="HDD",bus="SATA Drive")";
    // A drive that was not opened keeps its path, has empty labels elsewhere, reports read_error
    // 1, and still gets a timestamp.
    const std::string gone_labels = R"(device="/dev/sdb",model="",serial="",kind="",bus="")";
    for (const std::string& line : std::vector<std::string>{
             "# TYPE dprobe_drive_read_error gauge",
             "dprobe_drive_read_error{" + labels + "} 0",
             "dprobe_drive_read_error{" + gone_labels + "} 1",
             "dprobe_drive_last_reading_timestamp_seconds{" + gone_labels + "} 1700000001",
             "dprobe_drive_size_bytes{" + labels + "} 512000",
             "dprobe_drive_smart_available{" + labels + "} 1",
             "dprobe_drive_smart_failing_attributes{" + labels + "} 1",
             "dprobe_drive_temperature_celsius{" + labels + "} 41",
             "# TYPE dprobe_drive_power_on_seconds_total counter",
             "dprobe_drive_power_on_seconds_total{" + labels + "} 360000",
             "dprobe_ata_smart_attribute_current{" + labels + R"(,id="5",name="Reallocated Sectors Count"} 36)",
             "dprobe_ata_smart_attribute_threshold{" + labels + R"(,id="5",name="Reallocated Sectors Count"} 36)",
             "dprobe_ata_smart_attribute_raw{" + labels + R"(,id="194",name="Temperature"} 41)",
         })
        EXPECT_TRUE(Has_Line(text, line)) << line << "\n---\n" << text;
    // The unreadable drive has no SMART series; a repeated ID gives one series, not two.
    EXPECT_EQ(text.find("dprobe_drive_size_bytes{" + gone_labels), std::string::npos);
    std::size_t raw_194 = 0;
    // Counts every occurrence, so a duplicated series would give 2.
    for (std::size_t at = text.find("dprobe_ata_smart_attribute_raw{" + labels + R"(,id="194")"); at != std::string::npos;
         at = text.find("dprobe_ata_smart_attribute_raw{" + labels + R"(,id="194")", at + 1))
        ++raw_194;
    EXPECT_EQ(raw_194, 1u);
}

// An NVMe drive has no attribute rows: its temperature, hours and wear come from its health log.
TEST(PrometheusMetrics, AnNvmeDriveReportsItsHealthLogAndEveryDriveItsVerdict) {
    Drive_Reading nvme;
    nvme.opened = true;
    nvme.disk.Device_Path = "/dev/nvme0n1";
    nvme.disk.Model = "NVME";
    nvme.disk.Bus_Type = "NVMe";
    nvme.disk.Rotation_Rate = 1;
    nvme.smart = std::vector<SMART_Info_D>{};
    nvme.verdict = Health_Level::Caution;
    Nvme_Health_Log log;
    log.critical_warning = NVME_WARNING_SPARE;
    // 313 K − 273 = 40 °C, as the temperature series shows.
    log.temperature_kelvin = 313;
    log.available_spare = 5;
    // A wear figure above 100 is reported as is.
    log.percentage_used = 103;
    // 10 hours × 3600 = 36000 seconds.
    log.power_on_hours.low = 10;
    log.media_errors.low = 2;
    nvme.nvme_health = log;

    const std::string text = Build_Prometheus_Metrics({nvme}, SMART_Catalogue());
    const std::string labels = R"(device="/dev/nvme0n1",model="NVME",serial="",kind="SSD",bus="NVMe")";
    for (const std::string& line : std::vector<std::string>{
             "dprobe_drive_health_verdict{" + labels + "} 1",
             "dprobe_drive_temperature_celsius{" + labels + "} 40",
             "dprobe_drive_power_on_seconds_total{" + labels + "} 36000",
             "dprobe_nvme_critical_warning{" + labels + "} 1",
             "dprobe_nvme_available_spare_percent{" + labels + "} 5",
             "dprobe_nvme_percentage_used{" + labels + "} 103",
             "# TYPE dprobe_nvme_media_errors_total counter",
             "dprobe_nvme_media_errors_total{" + labels + "} 2",
         })
        EXPECT_TRUE(Has_Line(text, line)) << line << "\n---\n" << text;
}

} // namespace
} // namespace dprobe
