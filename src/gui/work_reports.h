// What a scan and an erase leave for the customer beside their reports: the drive check
// document and the erase certificate, as the window's tabs and the bench write them.
#pragma once

#include "drives/disk_record.h"
#include "erase/erase_engine.h"
#include "report/scan_report.h"
#include "scan/scan_engine.h"

#include <QByteArray>
#include <QImage>

#include <string>

// The erase report's text, with this machine's name and the program's version.
std::string Erase_Report_Text(const dprobe::DiskStrcture& disk, const dprobe::Erase_Outcome& outcome);
std::string Scan_Report_Text(const dprobe::DiskStrcture& disk, const dprobe::Scan_Outcome& outcome,
                             dprobe::Report_Layout layout);

// The PDF of a scan report, its BAD blocks listed, with the scan map when there is one.
QByteArray Scan_Check_Document(const dprobe::Scan_Outcome& outcome, const std::string& report_text,
                               const QImage& map = {});
QByteArray Erase_Certificate_Document(const std::string& report_text);
