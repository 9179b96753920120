// The D-PROBE window: the drive list on the left, the home page and four work tabs.
// Its designed controls live in Unit1.ui and keep the form's names; the methods are split
// over tform1*.cpp by what they show. The work tabs are panels (scan_panel.h, erase_panel.h,
// self_test_panel.h) that own their controls' logic and their workers; the designed
// handlers hand over to them. Drive work never runs on the window thread.
#pragma once

#include "health/d_probe.h"
#include "drives/disk_record.h"
#include "drives/drive_enumeration.h"
#include "drive_job.h"
#include "picture_resources.h"
#include "platform.h"
#include "report_writer.h"
#include "ata/smart_catalogue.h"
#include "drives/volume_information.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ui { class TForm1; }
class Bench_Panel;
class Dialogs;
class Drive_Button;
class Erase_Panel;
class QCheckBox;
class QPainter;
class QTreeWidgetItem;
class Scan_Panel;
class Self_Test_Panel;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // A volume of the shown drive with what the system says of it; nothing when unreadable.
    using Volume_Row = std::pair<dprobe::PartitionInfo, std::optional<dprobe::Volume_Details>>;

    // `rescan_devices` asks the system to look for attached and removed drives (the refresh).
    TForm1(dprobe::Platform platform, Dialogs& dialogs, std::function<void()> rescan_devices,
           QWidget* parent = nullptr);
    ~TForm1() override;

    // Window and home page.
    void FormCreate();
    void PageControl1Change(int tab_index);
    void Image2Click();
    void Image4Click();
    void Image5Click();
    void Image6Click();
    void RzBitBtn5Click();
    void RzBitBtn6Click();

    // Loading sequence and refresh; both go on as the drives answer.
    void FormActivate();
    void Image7Click();
    void Rescan_Devices();
    // The drive list read again as the refresh does (after the system looked for attached and
    // removed drives, when ASK_SYSTEM_FIRST), coming back to the drive and tab on show; only
    // while no drive work runs.
    void Refresh_Drive_List(bool ask_system_first);
    void Clear_Maps();

    // Drive list: the drives are asked off the window thread (after the system looked for
    // attached and removed ones, when RESCAN_FIRST), and the buttons built once they answered.
    // FOLLOWING: drives came or went by themselves; an empty list is then no reason to complain.
    void Enumerate_Disks(bool rescan_first = false, bool following = false);

    // Showing a drive.
    void Load_First_Disk();
    void DiskButtonClick(Drive_Button* sender);
    void Show_Identify_Info();
    void Show_Partitions(const std::vector<Volume_Row>& volumes);
    void Reset_Info_Labels();
    void Reset_Options();
    void Reset_Lists();

    // SMART tab.
    void Load_SMART_Catalogue();
    void RzListView2SelectItem(QTreeWidgetItem* item, bool selected);
    void RzBitBtn4Click();
    void SmartVerdictButtonClick();

    // Surface scan tab: the scan panel's.
    void RzRadioButton5Click();
    void RzRadioButton6Click();
    void RzRadioButton7Click();
    void RzComboBox1Click();
    void RzBitBtn1Click();
    void RzStringGrid1DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect);

    // Erase tab: the erase panel's.
    void RzBitBtn2Click();
    void RzStringGrid2DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect);
    // After an erase: the selected drive's volumes as they are now, read off the window thread.
    void Reload_Selected_Volumes();

    // Drive fields.
    std::vector<dprobe::DiskStrcture> Disk_Table;  // every drive found, one button each
    int Disk_Count = 0;
    int Selected_Disk = 0;
    std::string Selected_Path;  // the selected drive's device node, e.g. /dev/sda
    std::vector<Drive_Button*> Disk_Button;
    std::vector<dprobe::PartitionInfo> Partition_List;

    dprobe::D_PROBE Disk_Probe;
    dprobe::SMART_Catalogue SMART_Catalogue;
    const Image_List ImageList1;  // drive kinds, 36 x 66: 1 SSD, 2 HDD, 3 USB
    const Image_List ImageList2;  // tab pictures, 30 x 30, one per page index

    // The work tabs, each with its controls' logic and its worker.
    Scan_Panel& Scan_Tab() { return *scan_panel_; }
    Erase_Panel& Erase_Tab() { return *erase_panel_; }
    // The bench: many drives at once, in a tab beside the form's.
    Bench_Panel& Bench() { return *bench_panel_; }

    // True while drive work runs off the window thread (the drive list, a drive being shown,
    // the checks before a scan or an erase) or a sequence waits to go on after it; the
    // handlers that would start more drive work ignore their controls meanwhile, and the
    // loading panel shows.
    bool Drive_Work_Running() const;

    // The drive shown; an empty record when none is.
    const dprobe::DiskStrcture& Selected_Drive() const;

protected:
    bool event(QEvent* event) override;
    // Closing during an erase, or while the bench works, asks first; a no keeps the window
    // and the work.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Smart_Loader { First_Disk, Button_Click };
    // What showing a drive reads from it, off the window thread.
    struct Drive_Reading {
        std::vector<Volume_Row> volumes;
        bool smart_read = false;  // Disk_Probe holds the drive's SMART rows and health
    };

    bool Jobs_Running() const;
    // Shows whether drive work runs; once no job does, goes on with what waited for that.
    void Drive_Work_Changed();
    void Continue_After_Drive_Work();
    // THEN runs once no job runs any more and the last one's result is shown.
    void After_Drive_Work(std::function<void()> then);
    // Reads what the selected drive shows (its volumes, its SMART) off the window thread,
    // then SHOW puts it in the tabs.
    void Read_Selected_Drive(std::function<void(const Drive_Reading&)> show);
    // The listed volumes of the drive DRIVE_NUMBER with what the system says of each.
    static std::vector<Volume_Row> Read_Volumes(dprobe::Volume_Information_Source& source, dprobe::Drive_System& drives,
                                                const dprobe::DiskStrcture& disk,
                                                const std::vector<dprobe::PartitionInfo>& partitions);
    void Show_Loaded_First_Disk(const Drive_Reading& reading);
    void Show_Clicked_Disk(const Drive_Reading& reading);
    void Show_Enumeration(dprobe::Drive_Enumeration found, bool following);

    // Drives came or went (the platform's watch): the list follows once nothing holds it.
    void Follow_Drive_Changes();
    void Connect_Handlers();
    std::array<QCheckBox*, 15> Feature_Boxes() const;
    void Load_Pictures();
    void Set_Tab_Picture(int tab_index, int image_index);
    int Drive_Picture_Index(const dprobe::DiskStrcture& disk) const;
    void Free_Disk_Buttons();
    void Show_Smart_Labels(const dprobe::DiskStrcture& disk, bool empty_serial_as_na);
    void Fill_Partition_Choice();
    bool Show_Smart_Rows(const dprobe::DiskStrcture& disk, Smart_Loader loader, bool read);
    void Show_Nvme_Rows(const dprobe::Nvme_Health_Log& log, const QString& passed);
    void Show_Status_Labels(const std::vector<dprobe::SMART_Info_D>& rows, const dprobe::Drive_Settings& settings);
    void Show_Verdict(const dprobe::Health_Verdict& verdict);
    void Hide_Verdict();
    void Show_No_Smart(const dprobe::DiskStrcture& disk);
    void Preset_Work_Tabs(const dprobe::DiskStrcture& disk, const QString& erase_label_separator);
    void Connect_Scan_Tab();
    void Connect_Erase_Tab();
    void Stop_Workers();

    std::unique_ptr<Ui::TForm1> ui;
    dprobe::Platform platform_;
    Dialogs& dialogs_;
    std::function<void()> rescan_devices_;
    bool loading_sequence_ran_ = false;
    Report_Writer reports_;
    Drive_Job drive_job_;  // the drive list and the drive shown
    QTimer drive_changes_;  // gathers the announcements of one plug or pull into one listing
    std::vector<std::function<void()>> after_drive_work_;
    std::unique_ptr<Scan_Panel> scan_panel_;
    std::unique_ptr<Erase_Panel> erase_panel_;
    std::unique_ptr<Self_Test_Panel> self_test_panel_;
    std::unique_ptr<Bench_Panel> bench_panel_;  // a page of PageControl1, gone before the platform
};
