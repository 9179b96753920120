// The names of the files a drive's answers are captured in: `dprobe dump` writes them into
// a folder, an image drive reads them beside its image (IMAGE.NAME), `dprobe decode` reads them.
#pragma once

namespace dprobe {

struct Drive_Capture_Files {
    static constexpr const char* IDENTIFY = "identify.bin";                // IDENTIFY DEVICE, 512 bytes
    static constexpr const char* SMART_DATA = "smart_data.bin";            // SMART READ DATA
    static constexpr const char* SMART_THRESHOLDS = "smart_thresholds.bin"; // SMART READ THRESHOLDS
    static constexpr const char* SMART_STATUS = "smart_status";            // "passed" or "failed"
    static constexpr const char* SELF_TEST_LOG = "selftest_log.bin";       // SMART log 06h
    static constexpr const char* ERROR_LOG = "error_log.bin";              // SMART log 01h
    static constexpr const char* NVME_IDENTIFY_CONTROLLER = "nvme_identify_controller.bin"; // 4096 bytes
    static constexpr const char* NVME_IDENTIFY_NAMESPACE = "nvme_identify_namespace.bin";   // 4096 bytes
    static constexpr const char* NVME_HEALTH = "nvme_health.bin";          // log page 02h, 512 bytes
    static constexpr const char* NVME_ERROR_LOG = "nvme_error_log.bin";    // log page 01h, 64 bytes an entry
    static constexpr const char* NVME_SELF_TEST_LOG = "nvme_selftest_log.bin"; // log page 06h, 564 bytes
};

} // namespace dprobe
