// What a scan came to, shown when it ends without waiting for anyone: finished or stopped, the
// counts, and every BAD block with its address, its partition, its cause and the sectors found
// unreadable in it. The scan map shows only the last blocks; this list keeps them all.
#pragma once

#include "device/drive_device.h"
#include "scan/scan_engine.h"

#include <QDialog>

#include <vector>

class QLabel;
class QTreeWidget;

class Scan_Result_Dialog : public QDialog {
    Q_OBJECT

public:
    explicit Scan_Result_Dialog(QWidget* parent);

    void Show_Outcome(const dprobe::Scan_Outcome& outcome, const std::vector<dprobe::Partition_Entry>& partitions);

    // The end message: finished or stopped, the blocks read, the BAD blocks and sectors.
    static QString End_Message(const dprobe::Scan_Outcome& outcome);

private:
    QLabel* summary_;
    QTreeWidget* blocks_;
};
