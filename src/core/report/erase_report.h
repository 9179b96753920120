// The erase report: what was erased, how, when, with what result and read-back, the drive's
// key SMART counters before and after, and which sanitisation it earned. One text
// for the window and the command line; the command line adds a JSON certificate of the same.
#pragma once

#include "drives/disk_record.h"
#include "erase/erase_engine.h"
#include "report/scan_report.h"
#include "text/time_format.h"

#include <optional>
#include <string>

namespace dprobe {

struct Erase_Record {
    DiskStrcture disk;
    Erase_Outcome outcome;
    std::string host_name;
    std::string program_version;
};

// How the erase (and its read-back) ended: stopped is a stop by the operator before the end.
enum class Erase_Result { Completed, Stopped, Failed };
Erase_Result Result_Of(const Erase_Outcome& outcome);
// "완료", "중단" or "실패".
std::string Erase_Result_Word(Erase_Result result);
// "빠른 삭제", "전체 삭제" or "완전 삭제 (드라이브 명령)".
std::string Erase_Method_Text(const Erase_Outcome& outcome);
// What the method put on the drive (or the command the drive ran), in words.
std::string Erase_Written_Text(const Erase_Outcome& outcome);

std::string Build_Erase_Report(const Erase_Record& record, const Date_Time_Text& date_time_text);

// "<product> YYYY-MM-DD_hh_mm_ss_<model>_ERASE_Report.txt" (and .json for the certificate).
std::string Erase_Report_File_Name(const Civil_Date_Time& now, const std::string& model, const char* extension);

} // namespace dprobe
