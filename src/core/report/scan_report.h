// The text of the surface-scan report and its file name.
#pragma once

#include "drives/disk_record.h"
#include "scan/scan_engine.h"
#include "text/time_format.h"

#include <functional>
#include <string>

namespace dprobe {

// Kept: saved in a folder the operator chose ("Sector" after both sector numbers).
// Temporary: only shown.
enum class Report_Layout { Kept, Temporary };

// Date-time text of a day count; the front end gives the locale's short date and long time.
using Date_Time_Text = std::function<std::string(double days)>;

std::string Build_Scan_Report(const Scan_Outcome& outcome, const DiskStrcture& disk, Report_Layout layout,
                              const Date_Time_Text& date_time_text);

// Why a block could not be read, with the sector the drive named for a medium error: in the
// report's Korean, or translated for a screen.
std::string Bad_Block_Cause_Text(const Block_Finding& block);
std::string Bad_Block_Cause_Ui_Text(const Block_Finding& block);

// "<product> YYYY-MM-DD_hh_mm_ss_<model>_BAD_Report.txt", the model made safe for a file name.
std::string Scan_Report_File_Name(const Civil_Date_Time& now, const std::string& model);

// What the overview map at the end of a scan shows: "검사 지도: 디스크 전체, 한 칸에 512섹터 (칸
// 안에서 가장 나쁜 블록의 색)" — in Korean for the documents, in the reader's language for the window.
std::string Overview_Report_Caption(const Scan_Outcome& outcome);
std::string Overview_Caption(const Scan_Outcome& outcome);

} // namespace dprobe
