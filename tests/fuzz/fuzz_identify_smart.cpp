// IDENTIFY and SMART answers as a drive gives them, through the calls that read a drive:
// Query_Disk and D_PROBE read the blocks from a device whose answers are the input, then
// every text and report made from them is built. The input is split into IDENTIFY, SMART
// data and thresholds; a short input leaves the later commands unanswered.
#include "health/d_probe.h"
#include "text/display_text.h"
#include "drives/drive_enumeration.h"
#include "ata/identify_data.h"
#include "drives/query_disk.h"
#include "report/drive_report.h"
#include "report/smart_report.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using namespace dprobe;

// Slice INDEX of the input starts at INDEX times ATA_BLOCK_SIZE; there is none when the input ends
// at or before that start, and a slice the input only partly covers keeps zeros after the input's
// last byte. For an input one and a half blocks long, slice 0 is whole, slice 1 is half input and
// half zeros, and slice 2 is absent.
std::optional<Ata_Block> Block_At(const std::uint8_t* data, std::size_t size, std::size_t index) {
    const std::size_t start = index * ATA_BLOCK_SIZE;
    if (start >= size)
        return std::nullopt;
    Ata_Block block{};
    std::copy_n(data + start, std::min(ATA_BLOCK_SIZE, size - start), block.begin());
    return block;
}

// Serves as its own block I/O, ATA channel and disk administration, so every request the readers
// make comes back to this one object.
class Answering_Device : public Drive_Device, Block_Io, Ata_Channel, Disk_Administration {
public:
    Answering_Device(std::optional<Ata_Block> identify, std::optional<Ata_Block> data, std::optional<Ata_Block> thresholds)
        : identify_(identify), data_(data), thresholds_(thresholds) {}

protected:
    Block_Io* Offered_Block_Io() override { return this; }
    Ata_Channel* Offered_Ata_Channel() override { return this; }
    Disk_Administration* Offered_Disk_Administration() override { return this; }

private:
    // A fixed geometry, the same for every input; its last field works out to 512 × 255 × 63 =
    // 8,225,280.
    Device_Result<Drive_Geometry> Geometry() override { return Drive_Geometry{1, 255, 63, 512, 512ull * 255 * 63}; }
    Device_Result<int> Bus_Type() override { return int(BUS_SATA); }
    // Picks the stored block by comparing the command with the PIO-in form of each of the three
    // reads, and ignores any data sent with it. Any other command, or one whose slice the input
    // did not reach, is refused, as a drive refusing it would be.
    Device_Result<Ata_Answer> Ata_Execute(const Ata_Command& command, std::span<const std::uint8_t>) override {
        const std::optional<Ata_Block>* answer = command == Pio_In_Command(IDENTIFY_DEVICE)         ? &identify_
                                                 : command == Pio_In_Command(SMART_READ_DATA)       ? &data_
                                                 : command == Pio_In_Command(SMART_READ_THRESHOLDS) ? &thresholds_
                                                                                                    : nullptr;
        if (!answer || !*answer)
            return Failure(Failure_Kind::Refused, "no answer");
        Ata_Answer found;
        // The whole block is handed back, zero-padded tail included.
        found.data.assign((*answer)->begin(), (*answer)->end());
        return found;
    }

    std::optional<Ata_Block> identify_, data_, thresholds_;
};

class Answering_System : public Drive_System {
public:
    Answering_System(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::vector<Drive_Entry> Enumerate() override { return {{0, "/dev/fuzz"}}; }
    // Each Open builds a new device from the same three slices, so every reader that opens the
    // drive sees the same answers.
    Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string&, Open_Mode) override {
        return std::unique_ptr<Drive_Device>(std::make_unique<Answering_Device>(
            Block_At(data_, size_, 0), Block_At(data_, size_, 1), Block_At(data_, size_, 2)));
    }
    std::vector<Partition_Entry> Partitions(const std::string&) override { return {}; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the catalogue is built once and kept for every input the fuzzer runs.
    static const SMART_Catalogue catalogue;
    Answering_System system(data, size);
    const DiskStrcture disk = Query_Disk(system, "/dev/fuzz", 0);
    (void)Build_Drive_Report(disk);  // checksum, features, UDMA, interface, ATA level
    (void)Identify_Total_Sectors(disk.Identify_Data);
    (void)Displayable_Text(disk.Model + disk.Serial_Number + disk.Firmware);

    // Opens the drive a second time through the same system, so SMART is read from the same
    // answers Query_Disk saw.
    D_PROBE probe(system);
    probe.Read_SMART(std::string("/dev/fuzz"));
    for (const auto& row : probe.SMART_List) {
        (void)catalogue.Name_Of(row.ID);
        (void)Attribute_Failed(row);
    }
    (void)Temperature_Celsius(probe.SMART_List);
    (void)Power_On_Hours(probe.SMART_List);
    (void)Build_SMART_Report(disk, probe.Health, catalogue);
    return 0;
}
