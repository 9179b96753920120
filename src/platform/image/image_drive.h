// Drives backed by regular files. Optional files beside IMAGE make it answer like a drive:
//   IMAGE.identify.bin, IMAGE.smart_data.bin, IMAGE.smart_thresholds.bin
//     512-byte blocks exactly as a drive sends them (IDENTIFY DEVICE, SMART READ DATA,
//     SMART READ THRESHOLDS), e.g. saved by `dprobe dump`;
//   IMAGE.smart_status
//     "passed" or "failed": what SMART RETURN STATUS answers (without it, the command is refused);
//   IMAGE.selftest_log.bin, IMAGE.error_log.bin
//     the SMART self-test log (06h) and summary error log (01h), 512 bytes each;
//   IMAGE.nvme_identify_controller.bin, IMAGE.nvme_identify_namespace.bin
//     4096 bytes each: the image is then an NVMe drive and answers Identify;
//   IMAGE.nvme_health.bin, IMAGE.nvme_error_log.bin, IMAGE.nvme_selftest_log.bin
//     the log pages 02h, 01h and 06h as the controller sent them (Get Log Page reads them);
//   IMAGE.faults
//     the fault model (see image_fault_model.h).
// `dprobe dump` writes the same files without the IMAGE. prefix.
#pragma once

#include "device/drive_device.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dprobe {

// Sidecar file names of an image.
std::string Identify_Sidecar(const std::string& image);
std::string Smart_Data_Sidecar(const std::string& image);
std::string Smart_Thresholds_Sidecar(const std::string& image);
std::string Faults_Sidecar(const std::string& image);
// IMAGE + "." + NAME, for the sidecars named in Drive_Capture_Files.
std::string Sidecar(const std::string& image, const std::string& name);

bool Is_Regular_File(const std::string& path);

// What uses the image file open as FD (loop devices over it, swap on it): the system the
// images live on knows, not the image drives.
using Image_File_Users_Lookup = std::function<Device_Result<std::vector<std::string>>(int fd, const std::string& path)>;
// The other processes that have the image file open as FD, from the same system.
using Image_File_Handles_Lookup = std::function<Device_Result<std::vector<Process_Handle>>(int fd, const std::string& path)>;

class Image_Self_Tests;

class Image_Drive_System : public Drive_System {
public:
    // The images listed here are drives 0, 1, 2 ... in this order; `users` tells what the
    // system has built on an image file (the image drives' Users), `handles` which processes
    // have it open (their Open_Handles; without it the drives cannot tell).
    Image_Drive_System(std::vector<std::string> images, Image_File_Users_Lookup users,
                       Image_File_Handles_Lookup handles = {});
    ~Image_Drive_System() override;

    std::vector<Drive_Entry> Enumerate() override;
    Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string& path, Open_Mode mode) override;
    std::vector<Partition_Entry> Partitions(const std::string& path) override;

private:
    std::vector<std::string> images_;
    Image_File_Users_Lookup users_;
    Image_File_Handles_Lookup handles_;
    // The self-tests the images run: they go on between one opening and the next.
    std::shared_ptr<Image_Self_Tests> self_tests_;
};

} // namespace dprobe
