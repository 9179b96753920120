// Human-readable output of the verbs, in the program's own texts.
#pragma once

#include "drives/disk_record.h"
#include "device/drive_device.h"
#include "ata/smart_attributes.h"
#include "ata/smart_catalogue.h"

#include <QTextStream>
#include <vector>

namespace dprobe {

// Each printer writes only to `out`; its other arguments arrive as const references.
void Print_List_Entry(QTextStream& out, const DiskStrcture& disk, const std::vector<Partition_Entry>& partitions);
void Print_Info(QTextStream& out, const DiskStrcture& disk);
// `stored` is the IDENTIFY block with each word's two bytes exchanged, the form the identify_data
// readers take.
void Print_Decoded_Identify(QTextStream& out, const Ata_Block& stored);
void Print_Smart(QTextStream& out, const std::vector<SMART_Info_D>& rows, const Drive_Settings& settings,
                 const SMART_Catalogue& catalogue);

} // namespace dprobe
