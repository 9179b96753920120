// The questions before an erase, each naming the drives it is about (model, serial, size)
// above the question itself: the erase tab asks them for one drive, the bench for all the
// drives it is to erase at once.
#pragma once

#include "drives/disk_record.h"

#include <QString>

#include <vector>

enum class Erase_Question { Quick, Full, Full_Second };

QString Erase_Question_Caption();
QString Erase_Question_Text(const dprobe::DiskStrcture& disk, Erase_Question question);
QString Erase_Question_Text(const std::vector<dprobe::DiskStrcture>& disks, Erase_Question question);
