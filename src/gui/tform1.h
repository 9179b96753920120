// The D-PROBE window: the drive list on the left, the home page and four work tabs.
// Its designed controls live in Unit1.ui and keep the form's names; the methods are split
// over tform1*.cpp by what they show.
#pragma once

#include "d_probe.h"
#include "disk_record.h"
#include "drive_enumeration.h"
#include "picture_resources.h"
#include "platform.h"
#include "smart_catalogue.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui { class TForm1; }
class Dialogs;
class Drive_Button;
class QCheckBox;
class QTreeWidgetItem;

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

    // Drive fields.
    std::array<dprobe::DiskStrcture, dprobe::DISK_TABLE_SIZE> Disk_Table{};
    int Disk_Count = 0;
    int Selected_Disk = 0;
    std::string Selected_Path;  // the selected drive's device node, e.g. /dev/sda
    std::vector<Drive_Button*> Disk_Button;
    std::vector<dprobe::PartitionInfo> Partition_List;

    dprobe::D_PROBE Disk_Probe;
    dprobe::SMART_Catalogue SMART_Catalogue;
    const Image_List ImageList1;  // drive kinds, 36 x 66: 1 SSD, 2 HDD, 3 USB
    const Image_List ImageList2;  // tab pictures, 30 x 30, one per page index

protected:
    bool event(QEvent* event) override;

private:
    enum class Smart_Loader { First_Disk, Button_Click };

    void Connect_Handlers();
    std::array<QCheckBox*, 15> Feature_Boxes() const;
    void Load_Pictures();
    void Set_Tab_Picture(int tab_index, int image_index);
    int Drive_Picture_Index(const dprobe::DiskStrcture& disk) const;
    void Free_Disk_Buttons();
    void Show_Smart_Labels(const dprobe::DiskStrcture& disk, bool empty_serial_as_na);
    void Fill_Partition_Choice();
    bool Show_Smart_Rows(const dprobe::DiskStrcture& disk, Smart_Loader loader);
    void Preset_Work_Tabs(const dprobe::DiskStrcture& disk, const QString& erase_label_separator);
    const dprobe::DiskStrcture& Selected_Drive() const;

    std::unique_ptr<Ui::TForm1> ui;
    dprobe::Platform platform_;
    Dialogs& dialogs_;
    std::function<void()> rescan_devices_;
    bool loading_sequence_ran_ = false;
};
