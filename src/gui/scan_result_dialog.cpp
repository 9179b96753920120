/*
 * A non-modal dialog for a scan's outcome: a summary label from End_Message above a tree with one
 * row per BAD block. Show_Outcome refills both on each call and brings the same dialog forward
 * again, so one dialog can serve every scan. Each row finds its partition and the unreadable
 * sectors inside its block by a linear search.
 */
#include "scan_result_dialog.h"

#include "report/scan_report.h"

#include "scan/sector_ranges.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Returns the first partition whose range [start, start + count) holds the block's first sector,
// or "-" when none does; a partition starting at 2048 with 1000 sectors holds 2048 to 3047.
QString Partition_Of(std::uint64_t first_sector, const std::vector<dprobe::Partition_Entry>& partitions) {
    for (const dprobe::Partition_Entry& partition : partitions)
        if (first_sector >= partition.start_sector && first_sector < partition.start_sector + partition.sector_count)
            return QString::fromStdString(partition.name);
    return QStringLiteral("-");
}

// Collects the bad sectors inside the block's range and passes them with the logical sector size
// in 512-byte units, for example 8 for 4096-byte sectors.
QString Sectors_In(const dprobe::Block_Finding& block, const dprobe::Scan_Outcome& outcome) {
    std::vector<std::uint64_t> sectors;
    for (std::uint64_t sector : outcome.bad_sectors)
        if (sector >= block.first_sector && sector < block.first_sector + block.sectors)
            sectors.push_back(sector);
    return QString::fromStdString(dprobe::Sector_Ranges_Text(sectors, outcome.logical_sector_bytes / 512));
}

} // namespace

Scan_Result_Dialog::Scan_Result_Dialog(QWidget* parent)
    : QDialog(parent), summary_(new QLabel(this)), blocks_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("Scan_Result_Dialog"));
    setWindowTitle(tr("검사 결과"));
    setModal(false);
    resize(640, 360);
    blocks_->setObjectName(QStringLiteral("Bad_Block_List"));
    blocks_->setRootIsDecorated(false);
    blocks_->setHeaderLabels({tr("시작섹터"), tr("섹터수"), tr("파티션"), tr("원인"), tr("읽을 수 없는 섹터")});
    blocks_->header()->setStretchLastSection(true);
    // Its own way out, Escape included: without a window manager there is no title bar to close it.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Close_Button"));
    buttons->button(QDialogButtonBox::Close)->setText(tr("닫기"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(blocks_);
    layout->addWidget(buttons);
}

QString Scan_Result_Dialog::End_Message(const dprobe::Scan_Outcome& outcome) {
    // Reported as finished only when completed is set and stopped_in is not; anything else reads
    // as stopped.
    QString text = outcome.completed && !outcome.stopped_in ? tr("검사가 완료되었습니다.") : tr("검사가 중단되었습니다.");
    if (outcome.drive_lost)
        text += tr(" (디스크가 분리되었거나 응답하지 않습니다)");
    else if (!outcome.request_error.empty())
        text += tr(" (디스크가 읽기 요청을 거부했습니다: %1)").arg(QString::fromStdString(outcome.request_error));
    // Blocks read are the counts of classes 0 to BAD_CLASS - 1, so the BAD class and any class
    // after it are left out.
    std::uint64_t read = 0;
    for (int k = 0; k < dprobe::BAD_CLASS; ++k)
        read += outcome.counts[k];
    text += tr("\n읽은 블록: %1    B A D 블록: %2").arg(read).arg(outcome.bad_blocks.size());
    if (!outcome.bad_blocks.empty()) {
        text += tr("\n읽을 수 없는 섹터: %1").arg(outcome.bad_sectors.size());
        if (!outcome.bad_sectors_complete)
            text += tr(" (일부 블록은 다시 읽지 못했습니다)");
    }
    return text;
}

void Scan_Result_Dialog::Show_Outcome(const dprobe::Scan_Outcome& outcome,
                                      const std::vector<dprobe::Partition_Entry>& partitions) {
    summary_->setText(End_Message(outcome));
    // Cleared first so a later scan's rows replace the earlier scan's instead of adding to them.
    blocks_->clear();
    for (const dprobe::Block_Finding& block : outcome.bad_blocks) {
        auto* row = new QTreeWidgetItem(blocks_);
        row->setText(0, QString::number(block.first_sector));
        row->setText(1, QString::number(block.sectors));
        row->setText(2, Partition_Of(block.first_sector, partitions));
        row->setText(3, QString::fromStdString(dprobe::Bad_Block_Cause_Ui_Text(block)));
        row->setText(4, Sectors_In(block, outcome));
    }
    // With no BAD block, only the summary shows.
    blocks_->setVisible(!outcome.bad_blocks.empty());
    show();
    raise();
    activateWindow();  // so that Escape reaches it
}
