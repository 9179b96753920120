/*
 * Writes four demo drives into a folder: an HDD, an SSD, a USB stick and an NVMe drive. Each is a
 * sparse image file, some with an MBR, beside sidecar files whose names come from the capture-file
 * helpers: replies to IDENTIFY and SMART commands, a self-test log, NVMe Identify structures and
 * log pages, a fault model and an inventory text. Identify_Block, Smart_Blocks and Self_Test_Log
 * build the 512-byte ATA blocks with their checksums, and each Write_ function chains its writes
 * with && so it stops at the first one that fails.
 */
#include "demo_drives.h"

#include "device/ata_commands.h"
#include "device/drive_capture_files.h"
#include "image_drive.h"
#include "image_fault_model.h"
#include "image_inventory.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace dprobe {

namespace {

namespace fs = std::filesystem;

// IDENTIFY DEVICE in the drive's byte order (little-endian words; ATA strings put the first
// character of each pair in the high byte).
class Identify_Block {
public:
    // Word N occupies bytes 2N and 2N+1, low byte first: Word(61, 0x0020) puts 0x20 at byte 122
    // and 0x00 at byte 123.
    Identify_Block& Word(int word, std::uint16_t value) {
        block_[2 * word] = value & 0xFF;
        block_[2 * word + 1] = value >> 8;
        return *this;
    }
    Identify_Block& Text(int first_word, int words, std::string text) {
        // Pads with spaces to exactly 2 × words characters, and cuts a longer text to that length.
        text.resize(2 * words, ' ');
        for (int i = 0; i < words; ++i)
            Word(first_word + i, static_cast<std::uint16_t>(std::uint8_t(text[2 * i]) << 8 | std::uint8_t(text[2 * i + 1])));
        return *this;
    }
    Identify_Block& Sectors(std::uint64_t sectors) {
        // Words 60-61 hold at most 28 bits, so a larger count is capped there while words 100-103
        // carry the full value; 2097152 sectors is 0x00200000, giving word 60 = 0, word 61 = 0x20
        // and words 100-103 = 0, 0x20, 0, 0.
        const std::uint64_t lba28 = sectors > 0x0FFFFFFF ? 0x0FFFFFFF : sectors;
        Word(60, lba28 & 0xFFFF).Word(61, static_cast<std::uint16_t>(lba28 >> 16));
        for (int i = 0; i < 4; ++i)
            Word(100 + i, static_cast<std::uint16_t>(sectors >> (16 * i)));
        return *this;
    }
    // Word 255: signature A5h and the checksum that makes the block's byte sum zero.
    Ata_Block Sealed() {
        block_[510] = 0xA5;
        unsigned sum = 0;
        // The sum runs over bytes 0-510 after the signature is set, so the checksum covers the
        // signature too.
        for (int i = 0; i < 511; ++i)
            sum += block_[i];
        // A sum whose low byte is 0x37 gives 0xC9, and 0x37 + 0xC9 = 0x100; a low byte of 0 gives
        // 0x100, which the cast turns into 0.
        block_[511] = static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
        return block_;
    }

private:
    Ata_Block block_{};
};

struct Attribute {
    std::uint8_t id, flags, current, worst, threshold;
    std::uint64_t raw;
};

// Byte 511: the checksum that makes the block's byte sum zero.
void Smart_Blocks_Seal(Ata_Block& block) {
    unsigned sum = 0;
    for (int i = 0; i < 511; ++i)
        sum += block[i];
    block[511] = static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
}

// SMART READ DATA and READ THRESHOLDS blocks with the attribute table filled in.
void Smart_Blocks(const std::vector<Attribute>& attributes, Ata_Block& data, Ata_Block& thresholds) {
    data = {};
    thresholds = {};
    data[0] = thresholds[0] = 0x10;  // data structure revision
    for (std::size_t k = 0; k < attributes.size(); ++k) {
        const Attribute& a = attributes[k];
        // Attribute k fills 12 bytes from offset 2 + 12k (attribute 0 at byte 2, attribute 1 at
        // byte 14); byte 2 of each slot stays zero.
        std::uint8_t* slot = data.data() + 2 + 12 * k;
        slot[0] = a.id;
        slot[1] = a.flags;
        slot[3] = a.current;
        slot[4] = a.worst;
        for (int i = 0; i < 6; ++i)
            slot[5 + i] = static_cast<std::uint8_t>(a.raw >> (8 * i));
        // The thresholds block repeats the attribute's id at the same offset, with the threshold
        // in the next byte.
        thresholds[2 + 12 * k] = a.id;
        thresholds[3 + 12 * k] = a.threshold;
    }
    Smart_Blocks_Seal(data);
    Smart_Blocks_Seal(thresholds);
}

bool Write_File(const std::string& path, const void* bytes, std::size_t size) {
    // trunc: running the demo again overwrites the earlier files.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    // True only if opening and writing left the stream in a good state.
    return static_cast<bool>(file);
}

bool Write_Text(const std::string& path, const std::string& text) { return Write_File(path, text.data(), text.size()); }

bool Write_Block(const std::string& path, const Ata_Block& block) { return Write_File(path, block.data(), block.size()); }

bool Write_Bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return Write_File(path, bytes.data(), bytes.size());
}

// Little-endian VALUE into BYTES bytes at OFFSET.
void Put(std::uint8_t* at, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Put_Text(std::uint8_t* at, std::string text, std::size_t length) {
    // Pads with spaces to LENGTH and cuts a longer text, so exactly LENGTH bytes are copied.
    text.resize(length, ' ');
    std::copy(text.begin(), text.end(), at);
}

// A SMART self-test log (06h) with ENTRIES newest last: {test, status byte, hours, failing LBA}.
Ata_Block Self_Test_Log(const std::vector<std::array<std::uint32_t, 4>>& entries) {
    Ata_Block log{};
    log[0] = 1;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // Entries are 24 bytes each from offset 2: the test at +0, the status at +1, two bytes of
        // hours at +2 and four bytes of LBA at +5.
        std::uint8_t* entry = log.data() + 2 + 24 * k;
        entry[0] = static_cast<std::uint8_t>(entries[k][0]);
        entry[1] = static_cast<std::uint8_t>(entries[k][1]);
        Put(entry + 2, entries[k][2], 2);
        Put(entry + 5, entries[k][3], 4);
    }
    // Byte 508 gets the number of entries, which, counting from one, is the slot of the last and
    // newest entry.
    log[508] = static_cast<std::uint8_t>(entries.size());
    unsigned sum = 0;
    for (int i = 0; i < 511; ++i)
        sum += log[i];
    // The same zero-sum checksum as Sealed.
    log[511] = static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
    return log;
}

// A sparse image of `sectors` 512-byte sectors, with an MBR when partitions are given.
bool Write_Image(const std::string& path, std::uint64_t sectors,
                 const std::vector<std::pair<std::uint32_t, std::uint32_t>>& partitions) {
    {
        // The stream is closed at the end of this block, before resize_file changes the file's
        // size.
        std::ofstream create(path, std::ios::binary | std::ios::trunc);
        if (!create)
            return false;
    }
    std::error_code error;
    // The size is sectors × 512 bytes (2097152 sectors give 1 GiB), set without writing any
    // sector.
    fs::resize_file(path, sectors * 512, error);
    // Without partitions the image stays all zero, with no MBR.
    if (error || partitions.empty())
        return !error;
    std::uint8_t mbr[512] = {};
    for (std::size_t i = 0; i < partitions.size(); ++i) {
        // The partition table starts at byte 446 with 16-byte entries; each partition's first
        // sector goes to bytes 8-11 and its sector count to bytes 12-15, little-endian.
        std::uint8_t* entry = mbr + 446 + 16 * i;
        entry[4] = 0x83;  // Linux
        for (int b = 0; b < 4; ++b) {
            entry[8 + b] = static_cast<std::uint8_t>(partitions[i].first >> (8 * b));
            entry[12 + b] = static_cast<std::uint8_t>(partitions[i].second >> (8 * b));
        }
    }
    mbr[440] = 0x0F;  // disk signature
    mbr[441] = 0x27;
    // 0x55 0xAA at bytes 510-511 mark the sector as an MBR.
    mbr[510] = 0x55;
    mbr[511] = 0xAA;
    // Opened with in and out, so only the first 512 bytes are replaced and the size set above
    // stays.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.write(reinterpret_cast<const char*>(mbr), sizeof mbr);
    return static_cast<bool>(file);
}

// The unreadable and slow places of the demo disk.
Image_Fault_Model Demo_Hdd_Faults() {
    Image_Fault_Model faults;
    faults.read_errors = {{300000, 300015}, {1500001, 1500001}};
    faults.slow = {{{800000, 800255}, 30}, {{1200000, 1200127}, 180}, {{1800000, 1800063}, 600}};
    return faults;
}

bool Write_Hdd(const std::string& image) {
    constexpr std::uint64_t sectors = 2097152;  // 1 GiB
    // Each setter returns the same builder, and Sealed() ends the chain with the checksummed
    // block.
    const Ata_Block identify = Identify_Block()
        .Word(0, 0x0040).Word(1, 16383).Word(3, 16).Word(6, 63)
        .Text(10, 10, "DPD0HDD00001").Text(23, 4, "DP01.A00").Text(27, 20, "D-PROBE DEMO HDD DP1000")
        .Word(49, 0x0F00).Word(53, 0x0007).Sectors(sectors)
        .Word(76, 0x0506)                    // SATA 1 and 2, NCQ
        .Word(80, 0x01F0).Word(81, 0x0029)   // ATA8-ACS
        .Word(82, 0x746B).Word(83, 0x7F61)   // SMART, security, PM, cache, look-ahead, HPA, NOP; 48-bit, AAM, DCO
        .Word(84, 0x6163).Word(85, 0x7469).Word(86, 0xBC41).Word(87, 0x6163)
        .Word(88, 0x407F)                    // UDMA 0-6, mode 6 selected
        .Word(217, 7200)
        .Sealed();
    Ata_Block data, thresholds;
    Smart_Blocks({
        {1, 0x0F, 200, 200, 51, 12},
        {3, 0x03, 176, 172, 21, 4166},
        {4, 0x32, 99, 99, 0, 1234},
        {5, 0x33, 197, 197, 140, 16},     // a few reallocated sectors, still above threshold
        {7, 0x2E, 200, 200, 0, 0},
        {9, 0x32, 62, 62, 0, 28054},
        {10, 0x32, 100, 100, 0, 0},
        {11, 0x32, 100, 100, 0, 0},
        {12, 0x32, 99, 99, 0, 1311},
        {192, 0x32, 200, 200, 0, 187},
        {193, 0x32, 171, 171, 0, 88210},
        {194, 0x22, 112, 95, 0, 0x00'2D'00'12'00'26ULL},  // 38 °C now; minimum 18, maximum 45
        {196, 0x32, 197, 197, 0, 3},
        {197, 0x32, 200, 200, 0, 2},
        {198, 0x30, 200, 200, 0, 1},
        {199, 0x32, 200, 200, 0, 0},
        {200, 0x08, 200, 200, 0, 0},
    }, data, thresholds);
    data[367] = 0x5B;  // off-line immediate, self-tests, conveyance, selective
    data[370] = 0x01;  // error logging
    data[372] = 2;     // short: 2 minutes
    data[373] = 95;    // extended: 95 minutes
    data[374] = 3;
    // Sealed again because the bytes above were set after Smart_Blocks computed the checksum;
    // without this the byte sum would no longer be zero.
    Smart_Blocks_Seal(data);
    const Ata_Block self_tests = Self_Test_Log({
        {2, 0x00, 20113, 0},        // extended, passed
        {1, 0x00, 27020, 0},        // short, passed
        {1, 0x78, 28001, 300007},   // short, read failure at the unreadable range
    });
    // The two partitions fill the disk exactly: 2048 + 1046528 = 1048576, where the second starts,
    // and 1048576 + 1048576 = 2097152 sectors.
    return Write_Image(image, sectors, {{2048, 1046528}, {1048576, 1048576}}) &&
           Write_Text(Sidecar(image, Drive_Capture_Files::SMART_STATUS), "passed\n") &&
           Write_Block(Sidecar(image, Drive_Capture_Files::SELF_TEST_LOG), self_tests) &&
           Write_Block(Identify_Sidecar(image), identify) &&
           Write_Block(Smart_Data_Sidecar(image), data) &&
           Write_Block(Smart_Thresholds_Sidecar(image), thresholds) &&
           Write_Text(Faults_Sidecar(image), Fault_Model_Text(Demo_Hdd_Faults())) &&
           Write_Text(Inventory_Sidecar(image), "media=Fixed hard disk media\n");
}

bool Write_Ssd(const std::string& image) {
    constexpr std::uint64_t sectors = 1048576;  // 512 MiB
    const Ata_Block identify = Identify_Block()
        .Word(0, 0x0040).Word(1, 16383).Word(3, 16).Word(6, 63)
        .Text(10, 10, "DPD0SSD00002").Text(23, 4, "DP02.S10").Text(27, 20, "D-PROBE DEMO SSD DP256")
        .Word(49, 0x0F00).Word(53, 0x0007).Sectors(sectors)
        .Word(69, 0x4000)                    // deterministic read after TRIM
        .Word(76, 0x010E)                    // SATA 1-3, NCQ
        .Word(80, 0x03F0).Word(82, 0x746B).Word(83, 0x7469).Word(84, 0x4163).Word(85, 0x7469)
        .Word(86, 0xB441).Word(87, 0x4163).Word(88, 0x407F)
        .Word(217, 0x0001)
        .Sealed();
    Ata_Block data, thresholds;
    Smart_Blocks({
        {5, 0x33, 100, 100, 10, 0},
        {9, 0x32, 98, 98, 0, 4107},
        {12, 0x32, 99, 99, 0, 388},
        {177, 0x13, 96, 96, 0, 61},
        {179, 0x13, 100, 100, 10, 0},
        {181, 0x32, 100, 100, 10, 0},
        {182, 0x32, 100, 100, 10, 0},
        {183, 0x13, 100, 100, 10, 0},
        {187, 0x32, 100, 100, 0, 0},
        {190, 0x32, 69, 52, 0, 31},
        {194, 0x22, 31, 48, 0, 31},
        {199, 0x3E, 100, 100, 0, 0},
        {235, 0x12, 99, 99, 0, 97},
        {241, 0x32, 99, 99, 0, 9173488211ULL},
    }, data, thresholds);
    // Unlike the HDD, the SSD gets no partitions, no self-test log and no fault model.
    return Write_Image(image, sectors, {}) && Write_Block(Identify_Sidecar(image), identify) &&
           Write_Text(Sidecar(image, Drive_Capture_Files::SMART_STATUS), "passed\n") &&
           Write_Block(Smart_Data_Sidecar(image), data) && Write_Block(Smart_Thresholds_Sidecar(image), thresholds) &&
           Write_Text(Inventory_Sidecar(image), "media=Fixed hard disk media\n");
}

bool Write_Usb_Stick(const std::string& image) {
    constexpr std::uint64_t sectors = 524288;  // 256 MiB
    // 2048 + 522240 = 524288, so the one partition reaches the last sector; only an image and an
    // inventory are written, with no IDENTIFY or SMART sidecars.
    return Write_Image(image, sectors, {{2048, 522240}}) &&
           Write_Text(Inventory_Sidecar(image),
                      "bus=7\nmodel=D-PROBE Demo USB Stick\nserial=DPD0USB00003\nfirmware=1.00\nmedia=Removable Media\n");
}

// An NVMe drive: Identify structures and log pages as a controller sends them.
bool Write_Nvme(const std::string& image) {
    constexpr std::uint64_t sectors = 1048576;  // 512 MiB
    using Files = Drive_Capture_Files;
    // Buffer sizes: 4096-byte Identify structures, a 512-byte health page, 16 error entries of 64
    // bytes, and a self-test log of 4 + 20 × 28 = 564 bytes.
    std::vector<std::uint8_t> controller(4096, 0), name_space(4096, 0), health(512, 0), errors(16 * 64, 0),
        self_tests(564, 0);
    Put_Text(&controller[4], "DPD0NVM00004", 20);
    Put_Text(&controller[24], "D-PROBE DEMO NVMe DP512", 40);
    Put_Text(&controller[64], "DP04N100", 8);
    Put(&controller[80], 0x00010400, 4);  // NVMe 1.4
    controller[256] = 0x10;  // device self-test
    controller[262] = 15;    // 16 error log entries
    Put(&controller[266], 343, 2);  // warning at 70 °C
    Put(&controller[268], 358, 2);  // critical at 85 °C
    Put(&controller[516], 1, 4);    // one namespace
    controller[525] = 0x01;         // a volatile write cache
    Put(&name_space[0], sectors, 8);
    Put(&name_space[8], sectors, 8);
    name_space[25] = 1;       // two LBA formats
    // LBA format entries are 4 bytes each from offset 128; byte 2 of each is the block size as a
    // power of two, 2^9 = 512 and 2^12 = 4096.
    name_space[128 + 2] = 9;       // LBA format 0 (in use): 512-byte blocks, better performance
    name_space[128 + 3] = 1;
    name_space[128 + 4 + 2] = 12;  // LBA format 1: 4096-byte blocks, the best performance
    Put(&health[1], 313, 2);  // 40 °C
    health[3] = 100;
    health[4] = 10;
    health[5] = 7;
    Put(&health[32], 9'876'543, 8);    // about 5 TB read
    Put(&health[48], 4'321'098, 8);    // about 2.2 TB written
    Put(&health[64], 187'654'321, 8);
    Put(&health[80], 98'765'432, 8);
    Put(&health[96], 1'234, 8);
    Put(&health[112], 812, 8);
    Put(&health[128], 6'021, 8);
    Put(&health[144], 37, 8);
    Put(&health[176], 2, 8);
    Put(&health[200], 313, 2);
    Put(&health[202], 318, 2);
    // Two error entries: an invalid field in a command the driver probed, newest first on reading.
    for (int k = 0; k < 2; ++k) {
        std::uint8_t* entry = &errors[64 * k];
        Put(entry, 1 + k, 8);
        Put(entry + 10, 0x1000 + k, 2);
        Put(entry + 12, 0x0002 << 1, 2);
        Put(entry + 14, 0xFFFF, 2);
    }
    // All 20 self-test results, 28 bytes each from offset 4, are first marked unused; then the
    // first one is overwritten.
    for (int k = 0; k < 20; ++k)
        self_tests[4 + 28 * k] = 0x0F;  // unused
    self_tests[4] = 0x10;              // short, completed without error
    Put(&self_tests[4 + 4], 6'000, 8);
    return Write_Image(image, sectors, {}) && Write_Bytes(Sidecar(image, Files::NVME_IDENTIFY_CONTROLLER), controller) &&
           Write_Bytes(Sidecar(image, Files::NVME_IDENTIFY_NAMESPACE), name_space) &&
           Write_Bytes(Sidecar(image, Files::NVME_HEALTH), health) &&
           Write_Bytes(Sidecar(image, Files::NVME_ERROR_LOG), errors) &&
           Write_Bytes(Sidecar(image, Files::NVME_SELF_TEST_LOG), self_tests) &&
           Write_Text(Inventory_Sidecar(image),
                      "media=Fixed hard disk media\npcie_link_speed=8.0 GT/s PCIe\npcie_link_width=4\n");
}

} // namespace

// The paths are built with std::filesystem, so a folder with or without a trailing slash works.
std::vector<std::string> Write_Demo_Drives(const std::string& folder) {
    const std::string hdd = (fs::path(folder) / "demo-hdd.img").string();
    const std::string ssd = (fs::path(folder) / "demo-ssd.img").string();
    const std::string usb = (fs::path(folder) / "demo-usb.img").string();
    const std::string nvme = (fs::path(folder) / "demo-nvme.img").string();
    // The drives are written in order and the first failure stops the rest; an empty list reports
    // it, and files written before it stay in the folder.
    if (!Write_Hdd(hdd) || !Write_Ssd(ssd) || !Write_Usb_Stick(usb) || !Write_Nvme(nvme))
        return {};
    return {hdd, ssd, usb, nvme};
}

} // namespace dprobe
