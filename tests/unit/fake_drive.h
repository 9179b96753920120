// A scripted drive and drive system for core tests: answers, refusals and a log of commands.
// The drive offers block I/O and disk administration, the ATA channel when the script says
// it takes ATA commands, and the NVMe admin channel when it has an Identify Controller.
#pragma once

#include "device/drive_device.h"
#include "fake_nvme_controller.h"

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
    std::optional<Failure_Kind> write_open_refusal;     // how an open for writing is refused
    std::optional<bool> write_protected;                // none: the backend cannot tell
    std::optional<std::vector<Process_Handle>> open_handles;  // none: the backend cannot tell
};

class Fake_Drive_Device : public Drive_Device {
public:
    Fake_Drive_Device(const Fake_Drive_Script& script, std::vector<std::uint8_t>& command_log)
        : blocks_(script), ata_(script, command_log), nvme_(script), administration_(script) {}

protected:
    Block_Io* Offered_Block_Io() override { return &blocks_; }
    Ata_Channel* Offered_Ata_Channel() override { return ata_.script.accepts_ata ? &ata_ : nullptr; }
    Nvme_Admin_Channel* Offered_Nvme_Admin_Channel() override {
        return nvme_.script.nvme_controller ? &nvme_ : nullptr;
    }
    Disk_Administration* Offered_Disk_Administration() override { return &administration_; }

private:
    struct Blocks : Block_Io {
        const Fake_Drive_Script& script;
        explicit Blocks(const Fake_Drive_Script& s) : script(s) {}
        Device_Result<Drive_Geometry> Geometry() override {
            if (script.geometry) return *script.geometry;
            return Failure(Failure_Kind::Not_Supported, "");
        }
        Device_Status Flush() override { return Done{}; }
    };
    // IDENTIFY DEVICE, SMART READ DATA and THRESHOLDS from the script; anything else is
    // refused as a SAT translator refuses a field it does not know.
    struct Ata : Ata_Channel {
        const Fake_Drive_Script& script;
        std::vector<std::uint8_t>& command_log;  // the features register of every PIO data-in command
        Ata(const Fake_Drive_Script& s, std::vector<std::uint8_t>& log) : script(s), command_log(log) {}
        Device_Result<Ata_Answer> Ata_Execute(const Ata_Command& command, std::span<const std::uint8_t>) override {
            const std::optional<Ata_Block>* answer = nullptr;
            if (command.protocol == Ata_Protocol::Pio_In) {
                command_log.push_back(command.registers.features);
                answer = command == Pio_In_Command(IDENTIFY_DEVICE)         ? &script.identify
                         : command == Pio_In_Command(SMART_READ_DATA)       ? &script.smart_data
                         : command == Pio_In_Command(SMART_READ_THRESHOLDS) ? &script.smart_thresholds
                                                                            : nullptr;
            }
            if (answer && *answer) {
                Ata_Answer found;
                found.data.assign((*answer)->begin(), (*answer)->end());
                return found;
            }
            Device_Error invalid_field;  // ILLEGAL REQUEST, INVALID FIELD IN CDB
            invalid_field.sense_key = 5;
            invalid_field.asc = 0x24;
            return invalid_field;
        }
    };
    // Identify Controller as the script has it when the command comes.
    struct Nvme : Fake_Nvme_Controller {
        const Fake_Drive_Script& script;
        explicit Nvme(const Fake_Drive_Script& s) : script(s) {}
        Device_Result<Nvme_Completion> Nvme_Admin(const Nvme_Admin_Command& command,
                                                  std::span<const std::uint8_t> data_out) override {
            controller = script.nvme_controller;
            return Fake_Nvme_Controller::Nvme_Admin(command, data_out);
        }
    };
    struct Administration : Disk_Administration {
        const Fake_Drive_Script& script;
        explicit Administration(const Fake_Drive_Script& s) : script(s) {}
        Device_Result<int> Bus_Type() override {
            if (script.bus_type) return *script.bus_type;
            return Failure(Failure_Kind::Not_Supported, "");
        }
        Device_Status Reread_Partition_Table() override { return Done{}; }
        Device_Result<Disk_Signatures> Probe_Signatures() override { return Disk_Signatures{}; }
        Device_Result<std::string> Disk_Instance() override {
            if (script.instance) return *script.instance;
            return Failure(Failure_Kind::Not_Supported, "");
        }
        Device_Result<bool> Write_Protected() override {
            if (script.write_protected) return *script.write_protected;
            return Failure(Failure_Kind::Not_Supported, "");
        }
        Device_Result<std::vector<Process_Handle>> Open_Handles() override {
            if (script.open_handles) return *script.open_handles;
            return Failure(Failure_Kind::Not_Supported, "");
        }
    };

    Blocks blocks_;
    Ata ata_;
    Nvme nvme_;
    Administration administration_;
};

class Fake_Drive_System : public Drive_System {
public:
    std::map<std::string, Fake_Drive_Script> drives;  // path -> behaviour
    std::vector<std::uint8_t> command_log;            // features register of every ATA data-in command

    std::vector<Drive_Entry> Enumerate() override {
        std::vector<Drive_Entry> entries;
        for (const auto& [path, script] : drives)
            entries.push_back(Drive_Entry{static_cast<int>(entries.size()), path});
        return entries;
    }
    Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string& path, Open_Mode mode) override {
        auto found = drives.find(path);
        if (found == drives.end() || !found->second.opens)
            return Failure(Failure_Kind::Not_Found, "", ENOENT);
        if (mode.write && found->second.write_open_refusal)
            return Failure(*found->second.write_open_refusal, "open " + path + " for writing");
        return std::unique_ptr<Drive_Device>(std::make_unique<Fake_Drive_Device>(found->second, command_log));
    }
    std::map<std::string, std::vector<Partition_Entry>> partitions;  // disk path -> its volumes

    std::vector<Partition_Entry> Partitions(const std::string& path) override {
        auto found = partitions.find(path);
        return found == partitions.end() ? std::vector<Partition_Entry>{} : found->second;
    }
};

} // namespace dprobe::test
