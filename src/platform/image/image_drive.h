// Drives backed by regular files. Optional files beside IMAGE make it answer like a drive:
//   IMAGE.identify.bin, IMAGE.smart_data.bin, IMAGE.smart_thresholds.bin
//     512-byte blocks exactly as a drive sends them (IDENTIFY DEVICE, SMART READ DATA,
//     SMART READ THRESHOLDS), e.g. saved by `dprobe dump`;
//   IMAGE.faults
//     the fault model (see image_fault_model.h).
#pragma once

#include "drive_device.h"

#include <string>
#include <vector>

namespace dprobe {

// Sidecar file names of an image.
std::string Identify_Sidecar(const std::string& image);
std::string Smart_Data_Sidecar(const std::string& image);
std::string Smart_Thresholds_Sidecar(const std::string& image);
std::string Faults_Sidecar(const std::string& image);

bool Is_Regular_File(const std::string& path);

class Image_Drive_System : public Drive_System {
public:
    // The images listed here are drives 0, 1, 2 ... in this order.
    explicit Image_Drive_System(std::vector<std::string> images = {}) : images_(std::move(images)) {}

    std::vector<Drive_Entry> Enumerate() override;
    Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string& path, Open_Mode mode) override;
    std::vector<Partition_Entry> Partitions(const std::string& path) override;

private:
    std::vector<std::string> images_;
};

} // namespace dprobe
