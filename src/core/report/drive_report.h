// What a drive is, as `info` shows it: identity, size, kind, bus, geometry, the fifteen
// IDENTIFY features, UDMA, interface and ATA level, built once as an ordered list of
// labelled fields that the command line's text and JSON and the window's information tab render.
#pragma once

#include "device/ata_commands.h"
#include "drives/disk_record.h"
#include "text/labelled_field.h"

#include <string>
#include <vector>

namespace dprobe {

struct Drive_Report {
    std::vector<std::string> warnings;   // said before the fields (a damaged IDENTIFY block)
    std::vector<Labelled_Field> fields;  // in the order people read them
};

// A queried drive.
Drive_Report Build_Drive_Report(const DiskStrcture& disk);
// A captured IDENTIFY block alone (stored order): what only a device knows is null.
Drive_Report Build_Identify_Report(const Ata_Block& stored);

// The rate in rpm as the drive reports it (the record keeps only its low byte, enough to
// tell solid state); 1 for solid state known otherwise, 0 when nothing says.
std::uint64_t Rotation_Rpm(const DiskStrcture& disk);

// "1000 GB (1,953,525,168 섹터)" in the reader's language.
std::string Capacity_With_Sectors_Text(std::uint64_t total_sectors);

} // namespace dprobe
