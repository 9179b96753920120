// A scripted drive and drive system for core tests: answers, refusals and a log of commands.
#pragma once

#include "device/drive_device.h"

#include <cerrno>
#include <map>
#include <optional>
#include <vector>

namespace dprobe::test {

struct Fake_Drive_Script {
    bool opens = true;
    std::optional<Drive_Geometry> geometry;
    std::optional<int> bus_type;
    bool accepts_ata = true;
    std::optional<Ata_Block> identify, smart_data, smart_thresholds;
    std::optional<std::string> instance;  // the disk sequence; none when unset
    std::optional<Nvme_Identify_Data> nvme_controller;  // Identify Controller; none: no NVMe
};

class Fake_Drive_Device : public Drive_Device {
public:
    Fake_Drive_Device(const Fake_Drive_Script& script, std::vector<std::uint8_t>& command_log)
        : script_(script), command_log_(command_log) {}

    Device_Result<Drive_Geometry> Geometry() override {
        if (script_.geometry) return *script_.geometry;
        return Failure(Failure_Kind::Not_Supported, "");
    }
    Device_Result<int> Bus_Type() override {
        if (script_.bus_type) return *script_.bus_type;
        return Failure(Failure_Kind::Not_Supported, "");
    }
    Device_Result<bool> Accepts_Ata_Commands() override { return script_.accepts_ata; }
    Device_Result<Ata_Block> Ata_Pio_In(const Ata_Registers& registers) override {
        command_log_.push_back(registers.features);
        const std::optional<Ata_Block>* answer =
            registers == IDENTIFY_DEVICE ? &script_.identify
            : registers == SMART_READ_DATA ? &script_.smart_data
            : registers == SMART_READ_THRESHOLDS ? &script_.smart_thresholds : nullptr;
        if (answer && *answer) return **answer;
        Device_Error invalid_field;  // ILLEGAL REQUEST, INVALID FIELD IN CDB
        invalid_field.sense_key = 5;
        invalid_field.asc = 0x24;
        return invalid_field;
    }
    Device_Status Flush() override { return Done{}; }
    Device_Status Reread_Partition_Table() override { return Done{}; }
    Device_Result<Disk_Signatures> Probe_Signatures() override { return Disk_Signatures{}; }
    Device_Result<std::string> Disk_Instance() override {
        if (script_.instance) return *script_.instance;
        return Failure(Failure_Kind::Not_Supported, "");
    }
    Device_Result<Nvme_Identify_Data> Nvme_Identify(Nvme_Identify_Target target) override {
        if (target == Nvme_Identify_Target::Controller && script_.nvme_controller) return *script_.nvme_controller;
        return Failure(Failure_Kind::Not_Supported, "");
    }

private:
    const Fake_Drive_Script& script_;
    std::vector<std::uint8_t>& command_log_;
};

class Fake_Drive_System : public Drive_System {
public:
    std::map<std::string, Fake_Drive_Script> drives;  // path -> behaviour
    std::vector<std::uint8_t> command_log;            // features register of every ATA command

    std::vector<Drive_Entry> Enumerate() override {
        std::vector<Drive_Entry> entries;
        for (const auto& [path, script] : drives)
            entries.push_back(Drive_Entry{static_cast<int>(entries.size()), path});
        return entries;
    }
    Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string& path, Open_Mode) override {
        auto found = drives.find(path);
        if (found == drives.end() || !found->second.opens)
            return Failure(Failure_Kind::Not_Found, "", ENOENT);
        return std::unique_ptr<Drive_Device>(std::make_unique<Fake_Drive_Device>(found->second, command_log));
    }
    std::map<std::string, std::vector<Partition_Entry>> partitions;  // disk path -> its volumes

    std::vector<Partition_Entry> Partitions(const std::string& path) override {
        auto found = partitions.find(path);
        return found == partitions.end() ? std::vector<Partition_Entry>{} : found->second;
    }
};

} // namespace dprobe::test
