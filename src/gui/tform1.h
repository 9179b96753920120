// The D-PROBE window: the drive list on the left, the home page and four work tabs.
// Its designed controls live in Unit1.ui and keep the form's names; the methods are split
// over tform1*.cpp by what they show.
#pragma once

#include "health/d_probe.h"
#include "drives/disk_record.h"
#include "drives/drive_enumeration.h"
#include "picture_resources.h"
#include "platform.h"
#include "scan/scan_engine.h"
#include "ata/smart_catalogue.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui { class TForm1; }
class BAD_Test;
class Dialogs;
class Drive_Button;
class HDD_Erase;
class QCheckBox;
class QPainter;
class QTemporaryDir;
class QTreeWidgetItem;
class Scan_Result_Dialog;
class Self_Test_Panel;

class TForm1 : public QWidget {
    Q_OBJECT

public:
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

    // Loading sequence and refresh.
    void FormActivate();
    void Image7Click();
    void Rescan_Devices();
    void Clear_Maps();

    // Drive list.
    void Enumerate_Disks();

    // Showing a drive.
    void Load_First_Disk();
    void DiskButtonClick(Drive_Button* sender);
    void Show_Identify_Info();
    void Show_Partitions();
    void Reset_Info_Labels();
    void Reset_Options();
    void Reset_Lists();

    // SMART tab.
    void Load_SMART_Catalogue();
    void RzListView2SelectItem(QTreeWidgetItem* item, bool selected);
    void RzBitBtn4Click();
    void SmartVerdictButtonClick();

    // Surface scan tab.
    void RzRadioButton5Click();
    void RzRadioButton6Click();
    void RzRadioButton7Click();
    void RzComboBox1Click();
    void RzBitBtn1Click();
    void RzStringGrid1DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect);

    // Erase tab.
    void RzBitBtn2Click();
    void RzStringGrid2DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect);
    // After an erase: the selected drive's volumes as they are now.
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

    // Surface scan: true while no scan runs; the report check box at the last press; the
    // seven latency counters, written by the running worker only.
    bool Scan_Idle = true;
    bool Save_Report = false;
    QString Scan_Report_Folder;  // chosen before the scan starts; empty: this run's temporary folder
    dprobe::Class_Counts Class_Count{};
    std::unique_ptr<BAD_Test> Scan_Thread;  // the current or last scan, until the next start

    // True while the window waits for drive work off its thread.
    bool Drive_Work_Running() const { return drive_work_ != 0; }

    // Erase: 1 while no erase runs; the report check box at the last start.
    std::uint8_t Erase_Idle = 1;
    bool Save_Erase_Report = false;
    std::unique_ptr<HDD_Erase> Erase_Thread;

protected:
    bool event(QEvent* event) override;
    // Closing during an erase asks first; a no keeps the window and the erase.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Smart_Loader { First_Disk, Button_Click };
    class Scan_Display;   // the scan worker's view of the window
    class Erase_Display;  // the erase worker's view of the window

    // Runs drive work (which a failing drive can hold for many seconds) off the window thread
    // with the loading panel shown; the window keeps serving events meanwhile, and the handlers
    // that would start more drive work ignore their controls until it is done.
    void Wait_For_Drive_Work(const std::function<void()>& work);

    void Connect_Handlers();
    std::array<QCheckBox*, 15> Feature_Boxes() const;
    void Load_Pictures();
    void Set_Tab_Picture(int tab_index, int image_index);
    int Drive_Picture_Index(const dprobe::DiskStrcture& disk) const;
    void Free_Disk_Buttons();
    void Show_Smart_Labels(const dprobe::DiskStrcture& disk, bool empty_serial_as_na);
    void Fill_Partition_Choice();
    bool Show_Smart_Rows(const dprobe::DiskStrcture& disk, Smart_Loader loader);
    void Show_Nvme_Rows(const dprobe::Nvme_Health_Log& log, const QString& passed);
    void Show_Status_Labels(const std::vector<dprobe::SMART_Info_D>& rows);
    void Show_Verdict(const dprobe::Health_Verdict& verdict);
    void Hide_Verdict();
    void Preset_Work_Tabs(const dprobe::DiskStrcture& disk, const QString& erase_label_separator);
    const dprobe::DiskStrcture& Selected_Drive() const;
    void Connect_Scan_Tab();
    void Connect_Erase_Tab();
    // The selected drive opens as MODE asks and is still the disk it was when listed.
    bool Selected_Drive_Present(dprobe::Open_Mode mode);
    bool Scan_Range_Valid();
    void Stop_Workers();
    void Stop_Erase();
    // True when no erase runs, or the operator chose to stop it (then stopped).
    bool Erase_Allows_Closing();
    // The folder the operator chooses for a report to keep; empty when cancelled.
    QString Chosen_Report_Folder();
    // A folder of this run for reports that are only shown; removed with the window. Empty
    // when it cannot be made.
    QString Temporary_Report_Folder();
    // Writes a UTF-16 report as a new file (never over a file or through a link; "NAME (2)"
    // when the name is taken) and opens it in the desktop's viewer; says why and returns false
    // when it cannot be written.
    bool Write_And_Open_Report(const QString& folder, const std::string& file_name, const std::string& text);
    // A PDF document beside a report, written the same way and not opened.
    void Write_Report_Document(const QString& folder, const std::string& file_name, const QByteArray& pdf);
    bool Write_Report_File(const QString& folder, const std::string& file_name, const std::string& bytes, bool open_it);

    std::unique_ptr<Ui::TForm1> ui;
    dprobe::Platform platform_;
    Dialogs& dialogs_;
    std::function<void()> rescan_devices_;
    bool loading_sequence_ran_ = false;
    int drive_work_ = 0;  // drive work the window thread waits for
    std::unique_ptr<QTemporaryDir> report_folder_;
    std::unique_ptr<Scan_Display> scan_display_;
    Scan_Result_Dialog* scan_result_ = nullptr;  // made at the first scan's end, owned by the window
    std::unique_ptr<Erase_Display> erase_display_;
    std::unique_ptr<Self_Test_Panel> self_test_panel_;
};
