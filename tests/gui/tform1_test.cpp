// The window on a scripted machine: the drive list, the three tabs a drive fills, the
// loading sequence and the refresh, and the designed controls of all five tabs.
#include "disk_map.h"
#include "drive_button.h"
#include "fake_machine.h"
#include "numeric_edit.h"
#include "picture_label.h"
#include "tform1.h"
#include "window_wait.h"
#include "window_placement.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

using namespace dprobe;
using namespace dprobe::test;

namespace {

// 40 characters: IDENTIFY models fill their whole field.
const std::string HDD_MODEL = "WDC WD10EZEX-08WN4A0 Test HDD Model 0001";
// Also exactly 40 characters.
const std::string SSD_MODEL = "Samsung SSD 860 EVO 250GB Test Model 002";

// Fixes 255 heads and 63 sectors per track, so one cylinder is 8,225,280 bytes. For example,
// 1,000,204,886,016 bytes give 121,601 cylinders, with the remainder truncated.
Drive_Geometry Geometry_Of(std::uint64_t bytes) {
    Drive_Geometry geometry;
    geometry.size_bytes = bytes;
    geometry.bytes_per_sector = 512;
    geometry.tracks_per_cylinder = 255;
    geometry.sectors_per_track = 63;
    geometry.cylinders = bytes / (255ULL * 63 * 512);
    return geometry;
}

// One attribute. The first four fields fill a data slot, and the threshold goes into the threshold
// block under the same ID.
struct Smart_Row { std::uint8_t id, current, worst; std::uint64_t raw; std::uint8_t threshold; };

// Row k fills data slot k and threshold slot k, so rows and thresholds pair by position as well as
// by ID.
void Put_Smart(Fake_Drive_Script& drive, const std::vector<Smart_Row>& rows) {
    Ata_Block data{}, thresholds{};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        Put_Slot(data, static_cast<int>(k), {rows[k].id, rows[k].current, rows[k].worst, rows[k].raw});
        Put_Threshold(thresholds, static_cast<int>(k), rows[k].id, rows[k].threshold);
    }
    drive.smart_data = data;
    drive.smart_thresholds = thresholds;
}

// The HDD's attributes sit at the status rule's boundaries: current below, at and above a
// non-zero threshold, and a zero threshold.
const std::vector<Smart_Row> HDD_ROWS = {
    {1, 100, 99, 500, 0},    // no threshold
    {5, 36, 36, 0, 36},      // current at the threshold
    {7, 37, 37, 12, 36},     // one above
    {10, 35, 35, 0, 36},     // one below
    {9, 90, 90, 10000, 0},   // power-on hours
    {194, 100, 100, 100, 0}, // 100 degrees: the highest shown
    {199, 200, 200, 0, 0},
    {108, 100, 100, 0, 0},
    {253, 100, 100, 0, 0},   // beyond the catalogue
};

// Drive 0: SATA HDD with two volumes; 1: does not open; 2: SSD without volumes;
// 3: USB stick that answers no ATA command, known to the inventory.
void Build_Machine(Fake_Machine& machine) {
    Fake_Drive_Script hdd;
    // 1,000,204,886,016 / 512 = 1,953,525,168 sectors. That is the LBA in the button caption, and
    // one less is the scan's preset end.
    hdd.geometry = Geometry_Of(1'000'204'886'016);
    hdd.bus_type = BUS_SATA;
    // IDENTIFY words 76, 80, 82, 83, 88 and 217 carry the values that the Information tab's
    // interface, UDMA and ATA level labels and its checkboxes are checked against in
    // first_drive_fills_the_three_tabs.
    hdd.identify = Identify_Builder()
                       .Model(HDD_MODEL).Serial("WD-WCC6Y0000001").Firmware("01.01A01")
                       .Word(76, 0x010E).Word(80, 0x01F0).Word(82, 0x4063).Word(83, 0x0400)
                       .Word(88, 0x207F).Word(217, 7200).block;
    Put_Smart(hdd, HDD_ROWS);
    machine.drives->drives["/dev/sda"] = hdd;
    // sda1 starts at sector 2048 and runs 976,771,072 sectors, ending just before sda2's start at
    // 976,773,120. sda2 is only 1000 sectors long.
    machine.drives->partitions["/dev/sda"] = {{"sda1", "/dev/sda1", 2048, 976771072}, {"sda2", "/dev/sda2", 976773120, 1000}};
    // Label, file system, total bytes and free bytes for sda1. sda2 has no entry, so the window
    // treats it as unreadable.
    machine.volumes->readable["/dev/sda1"] = {"DATA", "ext4", 500'107'862'016, 123'456'789'012, true};
    machine.volumes->system_volume = "/dev/sda1";

    Fake_Drive_Script absent;
    // This drive fails to open and gets no button. That is why there are 3 buttons, and why the
    // SSD in button 1 carries Drive_Number 2.
    absent.opens = false;
    machine.drives->drives["/dev/sdb"] = absent;

    Fake_Drive_Script ssd;
    ssd.geometry = Geometry_Of(250'059'350'016);
    ssd.bus_type = BUS_SATA;
    ssd.identify = Identify_Builder()
                       .Model(SSD_MODEL).Serial("S3Y0NB0K000001").Firmware("RVT04B6Q")
                       .Word(69, 0x4000).Word(76, 0x0106).Word(80, 0x07F0).Word(217, 1).block;
    Put_Smart(ssd, {{194, 60, 50, 101, 0}});  // 101 degrees, and no power-on row
    machine.drives->drives["/dev/sdc"] = ssd;

    Fake_Drive_Script usb;
    usb.geometry = Geometry_Of(32'017'047'552);
    usb.bus_type = BUS_USB;
    // The stick answers no ATA command, so its model and the SMART tab's serial come from the
    // inventory record below.
    usb.accepts_ata = false;
    machine.drives->drives["/dev/sdd"] = usb;
    DiskStrcture stick;
    // Drive_Number 3 ties the record to /dev/sdd, the fourth scripted drive counting from 0.
    stick.Drive_Number = 3;
    stick.Model = "SanDisk Ultra USB 3.0";
    stick.Serial_Number = "4C530001";
    stick.Firmware = "1.00";
    stick.Media_Type = "Removable Media";
    machine.inventory->records.push_back(stick);
}

// A missing control aborts the whole program with qFatal instead of failing one slot, so callers
// never receive null.
template <typename Control>
Control* Find(QWidget& form, const char* name) {
    auto* control = form.findChild<Control*>(QString::fromUtf8(name));
    if (!control)
        qFatal("the form has no %s named %s", Control::staticMetaObject.className(), name);
    return control;
}

QString Label(QWidget& form, const char* name) { return Find<QLabel>(form, name)->text(); }

// Column 0 is skipped. The returned list starts at column 1, which is why the status column 7 is
// the seventh text.
QStringList Row_Texts(QTreeWidgetItem* item) {
    QStringList texts;
    for (int column = 1; column < item->columnCount(); ++column)
        texts << item->text(column);
    return texts;
}

// Checks RzCheckBox1 to RzCheckBox15 in order; RzCheckBox16 is never listed. Every box must exist,
// or Find aborts.
QStringList Checked_Boxes(QWidget& form) {
    QStringList checked;
    for (int i = 1; i <= 15; ++i) {
        const QByteArray name = "RzCheckBox" + QByteArray::number(i);
        if (Find<QCheckBox>(form, name.constData())->isChecked())
            checked << QString::fromLatin1(name);
    }
    return checked;
}

} // namespace

class TForm1_Test : public QObject {
    Q_OBJECT

private slots:
    void start_up_builds_one_button_per_drive();
    void a_server_with_24_drives_lists_them_all_in_the_scrolling_pane();
    void first_drive_fills_the_three_tabs();
    void drive_text_reaches_the_labels_without_control_characters();
    void clicked_drives_fill_the_tabs_by_the_click_rules();
    void smart_message_says_only_what_is_true();
    void smart_status_follows_the_threshold_rule_data();
    void smart_status_follows_the_threshold_rule();
    void selected_attribute_shows_its_explanation();
    void no_drive_shows_the_administrator_message_once();
    void refresh_lists_the_remaining_drives();
    void refresh_keeps_the_shown_drive_and_tab();
    void tab_pictures_follow_the_active_tab();
    void outside_links_open_the_settings_addresses();
    void placement_centres_in_the_work_area_data();
    void placement_centres_in_the_work_area();
    void maps_paint_their_cells_and_clear_to_white();
    void numeric_edit_groups_digits_data();
    void numeric_edit_groups_digits();
    void form_holds_every_designed_control_data();
    void form_holds_every_designed_control();
    void designed_geometry_of_the_shell();
    void cleanupTestCase() { shared_window_.reset(); }

private:
    // Members are destroyed in reverse order, so the form goes first, before the dialogs and the
    // fake machine it refers to. The machine's platform has been moved into the form, and the test
    // keeps its drives pointer for editing later.
    struct Window {
        Fake_Machine machine;
        Recording_Dialogs dialogs;
        int rescans = 0;
        std::unique_ptr<TForm1> form;
    };
    // Builds the scripted machine, opens the form on it and waits for loading. qFatal stops the
    // program if loading never ends, because every slot that uses it depends on a loaded window.
    std::unique_ptr<Window> Open_Window();
    // Created by the first row of form_holds_every_designed_control and released in
    // cleanupTestCase, so the 80-odd rows share one loading.
    std::unique_ptr<Window> shared_window_;  // one window for the control table's rows
};

std::unique_ptr<TForm1_Test::Window> TForm1_Test::Open_Window() {
    auto window = std::make_unique<Window>();
    Build_Machine(window->machine);
    // The Window owns the form and outlives it, so the rescan callback can count into the raw
    // pointer.
    Window* raw = window.get();
    window->form = std::make_unique<TForm1>(std::move(window->machine.platform), window->dialogs,
                                            [raw] { ++raw->rescans; });
    window->form->FormActivate();
    if (!Drive_Work_Ended(*window->form))
        qFatal("the window did not finish loading");
    return window;
}

void TForm1_Test::start_up_builds_one_button_per_drive() {
    auto window = Open_Window();
    TForm1& form = *window->form;

    // Four drives are scripted, /dev/sdb does not open, and so three remain.
    QCOMPARE(form.Disk_Count, 3);
    QCOMPARE(form.Disk_Table[1].Drive_Number, 2);  // drive 1 did not open
    const QStringList captions = {
        QString::fromStdString("Type : HDD\r\n모델명 : " + HDD_MODEL + "\r\nLBA : 1,953,525,168  (1000 GB)\r\nPartition : sda1 sda2 "),
        QString::fromStdString("Type : SSD\r모델명 : " + SSD_MODEL + "\r\nLBA : 488,397,168  (250 GB)\r\nPartition : N/A"),
        QStringLiteral("Type : USB\r\n모델명 : SanDisk Ultra USB 3.0\r\nLBA : 62,533,296  (32 GB)\r\nPartition : N/A"),
    };
    QCOMPARE(int(form.Disk_Button.size()), 3);
    for (int k = 0; k < 3; ++k) {
        const Drive_Button* button = form.Disk_Button[k];
        QCOMPARE(button->Caption(), captions[k]);
        QCOMPARE(button->Tag(), k);
        // Buttons are 250 × 70 and stack 70 px apart, so button k starts at y = 70k.
        QCOMPARE(button->geometry(), QRect(0, 70 * k, 250, 70));
        QCOMPARE(button->parentWidget(), Find<QScrollArea>(form, "ScrollBox1")->widget());
    }
    // The first drive is selected and shows its kind's picture; the others show none.
    QCOMPARE(form.Disk_Button[0]->ImageIndex(), 2);
    QCOMPARE(form.Disk_Button[1]->ImageIndex(), -1);
    QVERIFY(Find<QFrame>(form, "RzPanel4")->isHidden());
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), 0);
    QVERIFY(window->dialogs.messages.isEmpty());
}

void TForm1_Test::a_server_with_24_drives_lists_them_all_in_the_scrolling_pane() {
    // This Window skips Build_Machine, so only the 24 server drives exist.
    Window window;
    for (int number = 0; number < 24; ++number) {
        Fake_Drive_Script disk;
        disk.geometry = Geometry_Of(4'000'787'030'016);
        disk.bus_type = BUS_SATA;
        disk.identify = Identify_Builder().Model("Server Disk " + std::to_string(number)).Serial("S" + std::to_string(number)).block;
        // 'a' + 23 is 'x', so the last drive is /dev/sdx, which the final click must select.
        window.machine.drives->drives["/dev/sd" + std::string(1, char('a' + number))] = disk;
    }
    TForm1 form(std::move(window.machine.platform), window.dialogs, [] {});
    // Shown at its size hint, the scroll area gets a real viewport height, and the scroll bar
    // range is meaningful.
    form.resize(form.sizeHint());
    form.show();
    form.FormActivate();
    QVERIFY(Drive_Work_Ended(form));

    QCOMPARE(form.Disk_Count, 24);
    QCOMPARE(int(form.Disk_Button.size()), 24);
    QVERIFY(form.Disk_Button[23]->Caption().contains(QStringLiteral("Server Disk 23")));
    auto* pane = Find<QScrollArea>(form, "ScrollBox1");
    // 24 × 70 = 1680 px of buttons in the scrolled widget.
    QCOMPARE(pane->widget()->height(), 24 * 70);
    QVERIFY(pane->verticalScrollBar()->maximum() > 0);
    pane->ensureWidgetVisible(form.Disk_Button[23]);
    QVERIFY(pane->verticalScrollBar()->value() > 0);
    QTest::mouseClick(form.Disk_Button[23], Qt::LeftButton);
    QVERIFY(Drive_Work_Ended(form));
    QCOMPARE(form.Selected_Path, std::string("/dev/sdx"));
}

void TForm1_Test::drive_text_reaches_the_labels_without_control_characters() {
    Window window;
    Fake_Drive_Script disk;
    disk.geometry = Geometry_Of(500'107'862'016);
    disk.bus_type = BUS_SATA;
    // The model holds an escape sequence and BEL, and the serial holds escape and BEL characters
    // too. Each of the six labels fed from these strings is checked.
    disk.identify = Identify_Builder().Model("EVIL\x1b[8mHIDDEN\a").Serial("S\x1b]0;T\x07N").block;
    Put_Smart(disk, HDD_ROWS);
    window.machine.drives->drives["/dev/sda"] = disk;
    TForm1 form(std::move(window.machine.platform), window.dialogs, [] {});
    form.FormActivate();
    QVERIFY(Drive_Work_Ended(form));

    for (const char* label : {"RzLabel34", "RzLabel32", "RzLabel39", "RzLabel40", "RzLabel29", "RzLabel30"}) {
        const QString text = Label(form, label);
        QVERIFY2(!text.isEmpty(), label);
        // Rejects every C0 control character below 0x20 and DEL 0x7F. The failure message escapes
        // the text as HTML so it stays printable.
        QVERIFY2(std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }),
                 qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(label), text.toHtmlEscaped())));
    }
}

void TForm1_Test::first_drive_fills_the_three_tabs() {
    auto window = Open_Window();
    TForm1& form = *window->form;

    QCOMPARE(form.Selected_Path, std::string("/dev/sda"));
    // Information tab.
    QCOMPARE(Label(form, "RzLabel34"), QString::fromStdString("디스크 모델:     " + HDD_MODEL));
    QCOMPARE(Label(form, "RzLabel3"), QStringLiteral("펌웨어 버전:     01.01A01"));
    QCOMPARE(Label(form, "RzLabel32"), QStringLiteral("시리얼 번호:     WD-WCC6Y0000001"));
    QCOMPARE(Label(form, "RzLabel33"), QStringLiteral("디스크 용량:     1000 GB"));
    QCOMPARE(Label(form, "RzLabel38"), QStringLiteral("Type :     HDD (Hard Disk Drive)"));
    QCOMPARE(Label(form, "RzLabel37"), QStringLiteral("Interface :     SATA 3 (6.0Gb/s)"));
    QCOMPARE(Label(form, "RzLabel36"), QStringLiteral("UDMA Support :     UDMA Mode 6"));
    QCOMPARE(Label(form, "RzLabel35"), QStringLiteral("ATA / ATPI Level :     ATA/ATPI 8"));
    // Boxes 1 to 4, 6, 13 and 14 are checked for the HDD's IDENTIFY words; the others among 1 to
    // 15 stay unchecked.
    QCOMPARE(Checked_Boxes(form), QStringList({"RzCheckBox1", "RzCheckBox2", "RzCheckBox3", "RzCheckBox4",
                                               "RzCheckBox6", "RzCheckBox13", "RzCheckBox14"}));

    // Volumes: a labelled one, and one the system cannot read.
    auto* volumes = Find<QTreeWidget>(form, "RzListView1");
    QCOMPARE(volumes->topLevelItemCount(), 2);
    // Used space is 500,107,862,016 − 123,456,789,012 = 376,651,072,004, shown as 376 GB. All
    // three sizes are decimal and truncated.
    QCOMPARE(Row_Texts(volumes->topLevelItem(0)), QStringList({"sda1 ( DATA )", "ext4", "500 GB", "376 GB", "123 GB"}));
    // Not mounted: the size its partition table gives (1000 sectors), no used or free space.
    QCOMPARE(Row_Texts(volumes->topLevelItem(1)), QStringList({"sda2 ( 로컬 디스크 )", "N/A", "0 MB", "N/A", "N/A"}));
    auto* partitions = Find<QComboBox>(form, "RzComboBox1");
    QCOMPARE(partitions->count(), 2);
    QCOMPARE(partitions->itemText(1), QStringLiteral("sda2"));
    // The combo is filled, but no partition is preselected.
    QCOMPARE(partitions->currentIndex(), -1);

    // SMART tab.
    QCOMPARE(Label(form, "RzLabel39"), QString::fromStdString("모  델  명:  " + HDD_MODEL));
    QCOMPARE(Label(form, "RzLabel40"), QStringLiteral("시  리  얼:  WD-WCC6Y0000001"));
    QCOMPARE(Label(form, "RzLabel41"), QStringLiteral("전체크기:  1000 GB"));
    // ID 194's raw 100 is shown. The SSD's raw 101 turns into N/A further down.
    QCOMPARE(Label(form, "RzLabel42"), QStringLiteral("온        도:  100 °C"));
    QCOMPARE(Label(form, "RzLabel43"), QStringLiteral("사용시간:  10,000시간"));
    auto* rows = Find<QTreeWidget>(form, "RzListView2");
    QVERIFY(!rows->isHidden());
    QVERIFY(Find<QLabel>(form, "RzLabel8")->isHidden());
    // Nine rows, one per scripted slot, including the unknown ID 108 and the vendor-specific ID
    // 253.
    QCOMPARE(rows->topLevelItemCount(), int(HDD_ROWS.size()));
    QCOMPARE(Row_Texts(rows->topLevelItem(0)), QStringList({"1", "Read Error Rate", "100", "99", "0", "500", "OK"}));
    QCOMPARE(rows->topLevelItem(7)->text(2), QStringLiteral("Unknown"));
    QCOMPARE(rows->topLevelItem(8)->text(2), QStringLiteral("Vendor - specific"));

    // Presets of the scan and erase tabs.
    QCOMPARE(Find<Numeric_Edit>(form, "RzNumericEdit1")->IntValue(), 0);
    // 1,953,525,168 sectors, minus one for the last addressable sector. The text groups the
    // digits.
    QCOMPARE(Find<Numeric_Edit>(form, "RzNumericEdit2")->IntValue(), 1'953'525'167);
    QCOMPARE(Find<Numeric_Edit>(form, "RzNumericEdit2")->text(), QStringLiteral("1,953,525,167"));
    QCOMPARE(Label(form, "RzLabel29"), QString::fromStdString("모  델  명 : " + HDD_MODEL));
    QCOMPARE(Label(form, "RzLabel30"), QStringLiteral("시  리  얼 : WD-WCC6Y0000001"));
    // The same sector count, without digit groups.
    QCOMPARE(Label(form, "RzLabel31"), QStringLiteral("전체크기 : 1953525168"));
}

void TForm1_Test::clicked_drives_fill_the_tabs_by_the_click_rules() {
    auto window = Open_Window();
    TForm1& form = *window->form;

    QTest::mouseClick(form.Disk_Button[1], Qt::LeftButton);  // the SSD
    QVERIFY(Drive_Work_Ended(form));
    // Selected_Disk is the button index, while Selected_Path names the device.
    QCOMPARE(form.Selected_Disk, 1);
    QCOMPARE(form.Selected_Path, std::string("/dev/sdc"));
    QCOMPARE(form.Disk_Button[0]->ImageIndex(), -1);
    QCOMPARE(form.Disk_Button[1]->ImageIndex(), 1);
    QCOMPARE(Label(form, "RzLabel38"), QStringLiteral("Type:     SSD (Solid State Drive)"));
    QCOMPARE(Label(form, "RzLabel37"), QStringLiteral("Interface :     SATA 2 (3.0Gb/s)"));
    QCOMPARE(Label(form, "RzLabel36"), QStringLiteral("UDMA Support: N/A"));  // no mode bit: reset text stays
    QCOMPARE(Label(form, "RzLabel35"), QStringLiteral("ATA / ATPI Level :     ATA/ATPI 10"));
    // The SSD's IDENTIFY words check only boxes 14 and 15.
    QCOMPARE(Checked_Boxes(form), QStringList({"RzCheckBox14", "RzCheckBox15"}));
    auto* volumes = Find<QTreeWidget>(form, "RzListView1");
    QCOMPARE(volumes->topLevelItemCount(), 1);
    QCOMPARE(volumes->topLevelItem(0)->text(1), QStringLiteral("파티션이 존재하지 않습니다."));
    QCOMPARE(Find<QComboBox>(form, "RzComboBox1")->count(), 0);
    // A raw temperature of 101 is above the 100 shown on the HDD, and the label falls back to N/A.
    QCOMPARE(Label(form, "RzLabel42"), QStringLiteral("온        도:  N/A "));  // 101 degrees
    QCOMPARE(Label(form, "RzLabel43"), QStringLiteral("사 용 시 간: N/A"));  // no power-on row
    QCOMPARE(Label(form, "RzLabel29"), QString::fromStdString("모  델  명:  " + SSD_MODEL));
    QCOMPARE(Label(form, "RzLabel31"), QStringLiteral("전체크기:  488397168"));

    QTest::mouseClick(form.Disk_Button[2], Qt::LeftButton);  // the USB stick
    QVERIFY(Drive_Work_Ended(form));
    // The stick's picture is index 3. Its Information labels come from the inventory model and
    // otherwise fall back to N/A.
    QCOMPARE(form.Disk_Button[2]->ImageIndex(), 3);
    QCOMPARE(Label(form, "RzLabel34"), QStringLiteral("디스크 모델:     SanDisk Ultra USB 3.0"));
    QCOMPARE(Label(form, "RzLabel3"), QStringLiteral("펌웨어 버전:     N/A"));
    QCOMPARE(Label(form, "RzLabel32"), QStringLiteral("시리얼 번호:     N/A"));
    QCOMPARE(Label(form, "RzLabel33"), QStringLiteral("디스크 용량:     32 GB"));
    QCOMPARE(Label(form, "RzLabel38"), QStringLiteral("Type:     USB (Universal Serial Bus)"));
    QCOMPARE(Label(form, "RzLabel37"), QStringLiteral("Interface:     N/A"));
    QCOMPARE(Label(form, "RzLabel36"), QStringLiteral("UDMA Support:     N/A"));
    QCOMPARE(Label(form, "RzLabel35"), QStringLiteral("ATA / ATPI Level:     N/A"));
    QCOMPARE(Label(form, "RzLabel40"), QStringLiteral("시  리  얼:  4C530001"));
    QCOMPARE(Label(form, "RzLabel42"), QStringLiteral("온        도:  N/A "));
    QCOMPARE(Label(form, "RzLabel43"), QStringLiteral("사용시간:  N/A"));
    // With no ATA answers, the attribute list is hidden, and the message label takes its place
    // with the USB text.
    QVERIFY(!Find<QLabel>(form, "RzLabel8")->isHidden());
    QVERIFY(Find<QTreeWidget>(form, "RzListView2")->isHidden());
    QCOMPARE(Label(form, "RzLabel8"), QStringLiteral("USB 디바이스는 SMART 기능을 지원하지 않습니다."));
}

// A SATA drive whose SMART cannot be read is not called a USB device, and a USB dock that
// passes SMART through shows its rows.
void TForm1_Test::smart_message_says_only_what_is_true() {
    // sda is a SATA drive with IDENTIFY data but no SMART blocks. sdb is a USB dock whose SMART
    // has one row, ID 9.
    Fake_Machine machine;
    Fake_Drive_Script silent;
    silent.geometry = Geometry_Of(1'000'204'886'016);
    silent.bus_type = BUS_SATA;
    silent.identify = Identify_Builder().Model(HDD_MODEL).Serial("WD-WCC6Y0000002").Firmware("01.01A01").block;
    machine.drives->drives["/dev/sda"] = silent;
    Fake_Drive_Script dock;
    dock.geometry = Geometry_Of(2'000'398'934'016);
    dock.bus_type = BUS_USB;
    dock.identify = Identify_Builder().Model(SSD_MODEL).Serial("S3Y0NB0K000002").Firmware("RVT04B6Q").block;
    Put_Smart(dock, {{9, 99, 99, 1234, 0}});
    machine.drives->drives["/dev/sdb"] = dock;
    Recording_Dialogs dialogs;
    TForm1 form(std::move(machine.platform), dialogs, [] {});
    form.FormActivate();
    QVERIFY(Drive_Work_Ended(form));
    QVERIFY(Find<QTreeWidget>(form, "RzListView2")->isHidden());
    // The silent SATA drive gets the general "cannot read" message, not the USB one.
    QCOMPARE(Label(form, "RzLabel8"), QStringLiteral("이 드라이브의 SMART 정보를 읽을 수 없습니다."));

    QTest::mouseClick(form.Disk_Button[1], Qt::LeftButton);
    QVERIFY(Drive_Work_Ended(form));
    QVERIFY(Find<QLabel>(form, "RzLabel8")->isHidden());
    auto* rows = Find<QTreeWidget>(form, "RzListView2");
    QVERIFY(!rows->isHidden());
    QCOMPARE(rows->topLevelItemCount(), 1);
    // Column 1 holds the ID, so the dock's rows are really listed.
    QCOMPARE(rows->topLevelItem(0)->text(1), QStringLiteral("9"));
}

void TForm1_Test::smart_status_follows_the_threshold_rule_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("at_start");
    QTest::addColumn<QString>("after_click");
    // The loading fill writes OK and the click fill writes Ok; each row pins both. Failed appears
    // when a non-zero threshold is at or above current: 36 against 36, and 36 against 35. 37
    // against 36 passes, and threshold 0 always passes.
    QTest::newRow("no threshold") << 0 << "OK" << "Ok";
    QTest::newRow("current at threshold") << 1 << "Failed" << "Failed";
    QTest::newRow("current above threshold") << 2 << "OK" << "Ok";
    QTest::newRow("current below threshold") << 3 << "Failed" << "Failed";
}

void TForm1_Test::smart_status_follows_the_threshold_rule() {
    QFETCH(int, row);
    QFETCH(QString, at_start);
    QFETCH(QString, after_click);
    auto window = Open_Window();
    TForm1& form = *window->form;
    auto* rows = Find<QTreeWidget>(form, "RzListView2");
    // Column 7 holds the status.
    QCOMPARE(rows->topLevelItem(row)->text(7), at_start);
    // Clicking the already selected drive refills the rows through the click path.
    QTest::mouseClick(form.Disk_Button[0], Qt::LeftButton);
    QVERIFY(Drive_Work_Ended(form));
    QCOMPARE(rows->topLevelItem(row)->text(7), after_click);
}

void TForm1_Test::selected_attribute_shows_its_explanation() {
    auto window = Open_Window();
    TForm1& form = *window->form;
    auto* rows = Find<QTreeWidget>(form, "RzListView2");
    auto* memo = Find<QPlainTextEdit>(form, "RzMemo1");

    // The catalogue's explanation, then the raw value decoded.
    rows->setCurrentItem(rows->topLevelItem(6));  // ID 199
    const QStringList lines = memo->toPlainText().split('\n');
    QCOMPARE(lines.mid(0, 8),
             QStringList({" *  SMART 설명 *", "", "", "UDMA CRC 오류 횟수 ", "",
                          "디스크와 호스트 사이의 데이터 전송 시 오류의 개수. ",
                          "이 속성의 값이 높으면, 입력 전원 또는 데이터 케이블에 문제가 있을 수 있습니다.", ""}));
    QVERIFY2(lines.value(8).startsWith("원시값 해석: "), qPrintable(lines.value(8)));
    rows->setCurrentItem(rows->topLevelItem(8));  // ID 253: beyond the catalogue, explained all the same
    // ID 253 is not in the catalogue and still gets an explanation, under the vendor-specific
    // name.
    QCOMPARE(memo->toPlainText().split('\n').mid(0, 4), QStringList({" *  SMART 설명 *", "", "", "제조사 전용 속성 "}));
}

void TForm1_Test::no_drive_shows_the_administrator_message_once() {
    auto window = std::make_unique<Window>();
    // operator[] creates the entry, so this one unopenable drive is the whole machine.
    window->machine.drives->drives["/dev/sda"].opens = false;  // what a user without root sees
    TForm1 form(std::move(window->machine.platform), window->dialogs, [] {});

    // The real path: the window's activation starts the loading; later activations do not.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // QTRY_COMPARE polls until the message arrives or the default timeout passes.
    QTRY_COMPARE(window->dialogs.messages.size(), 1);
    // Moves activation to another window and back, then calls FormActivate once more. The message
    // count checked below must still be one.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.FormActivate();
    QVERIFY(Drive_Work_Ended(form));
    QTest::qWait(50);
    QCOMPARE(window->dialogs.messages, QStringList({"관리자 모드로 재시작해 주세요."}));
    QCOMPARE(form.Disk_Count, 0);
    // After a first load with no drive, the drive panel stays hidden, the tabs stay enabled and
    // the labels read N/A.
    QVERIFY(!Find<QFrame>(form, "RzPanel4")->isVisible());
    QVERIFY(Find<QTabWidget>(form, "PageControl1")->isEnabled());
    QCOMPARE(Label(form, "RzLabel34"), QStringLiteral("디스크 모델: N/A"));

    // A refresh that finds nothing leaves the tabs, the bottom bar and the drive list off.
    form.Image7Click();
    QVERIFY(Drive_Work_Ended(form));
    QCOMPARE(window->dialogs.messages.size(), 2);
    QVERIFY(!Find<QTabWidget>(form, "PageControl1")->isEnabled());
    QVERIFY(!Find<QFrame>(form, "RzPanel1")->isEnabled());
    QVERIFY(!Find<QFrame>(form, "RzPanel2")->isEnabled());
    QCOMPARE(Find<Numeric_Edit>(form, "RzNumericEdit2")->IntValue(), 0);
}

void TForm1_Test::refresh_lists_the_remaining_drives() {
    auto window = Open_Window();
    TForm1& form = *window->form;
    Fake_Drive_System* drives = window->machine.drives;
    // A non-default tab and a painted cell, so the checks below can see the refresh reset both.
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
    Find<Disk_Map>(form, "RzStringGrid1")->Set_Cell(3, 3, 0x0000FF);

    // The HDD is unplugged; the system learns of it when asked to look again.
    window->form->Image7Click();  // the rescan counts, the drive list stays as it was until then
    QVERIFY(Drive_Work_Ended(*window->form));
    QCOMPARE(window->rescans, 1);
    QCOMPARE(form.Disk_Count, 3);
    // Only the fake changes here. The window sees the loss on the next Image7Click.
    drives->drives.erase("/dev/sda");
    drives->partitions.erase("/dev/sda");
    form.Image7Click();
    QVERIFY(Drive_Work_Ended(form));

    QCOMPARE(window->rescans, 2);
    QCOMPARE(form.Disk_Count, 2);
    QCOMPARE(int(form.Disk_Button.size()), 2);
    QVERIFY(form.Disk_Button[0]->Caption().startsWith("Type : SSD\r"));
    // The remaining second button moves up to y = 70.
    QCOMPARE(form.Disk_Button[1]->geometry().top(), 70);
    // The old buttons are removed from the scrolled widget, not just hidden.
    QCOMPARE(Find<QScrollArea>(form, "ScrollBox1")->widget()->findChildren<Drive_Button*>().size(), 2);
    QCOMPARE(form.Selected_Path, std::string("/dev/sdc"));
    // Drive_Number follows the system's list, so the SSD is now 1.
    QCOMPARE(form.Disk_Table[0].Drive_Number, 1);  // numbering follows the system's list
    QCOMPARE(Label(form, "RzLabel38"), QStringLiteral("Type :     SSD (Solid State Drive)"));
    // The shown drive disappeared, so the window returns to tab 0. Compare
    // refresh_keeps_the_shown_drive_and_tab, where it stays on its tab.
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), 0);
    // The refresh also clears the scan map.
    QCOMPARE(Find<Disk_Map>(form, "RzStringGrid1")->Cell(3, 3), Disk_Map::WHITE);
    QVERIFY(Find<QFrame>(form, "RzPanel4")->isHidden());
    QVERIFY(form.isEnabled());
    QVERIFY(window->dialogs.messages.isEmpty());
}

void TForm1_Test::refresh_keeps_the_shown_drive_and_tab() {
    auto window = Open_Window();
    TForm1& form = *window->form;
    QTest::mouseClick(form.Disk_Button[1], Qt::LeftButton);  // the SSD
    QVERIFY(Drive_Work_Ended(form));
    Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
    window->machine.drives->drives.erase("/dev/sda");  // another drive goes away
    window->machine.drives->partitions.erase("/dev/sda");
    form.Image7Click();
    QVERIFY(Drive_Work_Ended(form));

    QCOMPARE(form.Disk_Count, 2);
    QCOMPARE(form.Selected_Path, std::string("/dev/sdc"));
    // The SSD was button 1 and is now button 0. The selection follows its path, not its old index.
    QCOMPARE(form.Selected_Disk, 0);
    QCOMPARE(form.Disk_Button[0]->ImageIndex(), 1);  // the SSD's picture marks the selection
    QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), 2);
    QCOMPARE(Label(form, "RzLabel39"), QString::fromStdString("모  델  명:  " + SSD_MODEL));
}

void TForm1_Test::tab_pictures_follow_the_active_tab() {
    auto window = Open_Window();
    TForm1& form = *window->form;
    auto* tabs = Find<QTabWidget>(form, "PageControl1");
    auto pictured_tabs = [&] {
        QList<int> pictured;
        for (int tab = 0; tab < tabs->count(); ++tab)
            if (!tabs->tabIcon(tab).isNull())
                pictured << tab;
        return pictured;
    };
    // Only the current tab carries an icon.
    QCOMPARE(pictured_tabs(), QList<int>({0}));
    // Image5 switches to TabSheet3 at index 3.
    QTest::mouseClick(Find<Picture_Label>(form, "Image5"), Qt::LeftButton);
    QCOMPARE(tabs->currentWidget(), Find<QWidget>(form, "TabSheet3"));
    QCOMPARE(pictured_tabs(), QList<int>({3}));
    // Changing the tab bar directly moves the icon as well.
    tabs->tabBar()->setCurrentIndex(0);
    QCOMPARE(pictured_tabs(), QList<int>({0}));
    // Image6Click switches to TabSheet4 at index 4.
    form.Image6Click();
    QCOMPARE(tabs->currentWidget(), Find<QWidget>(form, "TabSheet4"));
    QCOMPARE(pictured_tabs(), QList<int>({4}));
}

void TForm1_Test::outside_links_open_the_settings_addresses() {
    auto window = Open_Window();
    QTest::mouseClick(Find<QPushButton>(*window->form, "RzBitBtn5"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(*window->form, "RzBitBtn6"), Qt::LeftButton);
    // The two buttons open the settings' web address and mail link, in click order. The second
    // button's caption shows the mail address.
    QCOMPARE(window->dialogs.opened, QList<QUrl>({QUrl("https://www.example.com/d-probe"), QUrl("mailto:support@example.com")}));
    QCOMPARE(Find<QPushButton>(*window->form, "RzBitBtn6")->text(), QStringLiteral("기술문의: support@example.com"));
}

void TForm1_Test::placement_centres_in_the_work_area_data() {
    QTest::addColumn<QSize>("work_area");
    QTest::addColumn<QPoint>("expected");
    const QPoint unplaced(7, 9);
    // Centring a 998 × 625 window gives (1024 − 998) / 2 = 13 and (738 − 625) / 2 = 56, with the
    // half pixel truncated.
    QTest::newRow("1024 x 738") << QSize(1024, 738) << QPoint(13, 56);
    QTest::newRow("exactly the window") << QSize(998, 625) << QPoint(0, 0);
    // One pixel narrower than the window, so x stays at the given 7 while y is still centred. The
    // next row does the same vertically.
    QTest::newRow("too narrow keeps left") << QSize(997, 738) << QPoint(7, 56);
    QTest::newRow("too low keeps top") << QSize(1024, 624) << QPoint(13, 9);
}

void TForm1_Test::placement_centres_in_the_work_area() {
    QFETCH(QSize, work_area);
    QFETCH(QPoint, expected);
    // QPoint(7, 9) is the position passed in. It is kept on each axis where the work area is
    // smaller than the window.
    QCOMPARE(Window_Position(work_area, QPoint(7, 9)), expected);
}

void TForm1_Test::maps_paint_their_cells_and_clear_to_white() {
    auto window = Open_Window();
    TForm1& form = *window->form;
    auto* scan_map = Find<Disk_Map>(form, "RzStringGrid1");
    auto* erase_map = Find<Disk_Map>(form, "RzStringGrid2");
    // The scan map has 50 × 40 cells and the erase map 160 × 64.
    QCOMPARE(QSize(scan_map->columnCount(), scan_map->rowCount()), QSize(50, 40));
    QCOMPARE(QSize(erase_map->columnCount(), erase_map->rowCount()), QSize(160, 64));

    // 0x2F9FFD reads as blue 2F, green 9F, red FD, and must paint as RGB FD 9F 2F.
    scan_map->Set_Cell(49, 39, 0x2F9FFD);   // colours are 0x00BBGGRR
    erase_map->Set_Cell(0, 0, 0x000000);
    const QImage scan_picture = scan_map->grab().toImage();
    QCOMPARE(scan_picture.pixelColor(scan_map->Cell_Rect(49, 39).center()), QColor(0xFD, 0x9F, 0x2F));
    QCOMPARE(scan_picture.pixelColor(scan_map->Cell_Rect(0, 0).center()), QColor(Qt::white));
    QCOMPARE(erase_map->grab().toImage().pixelColor(erase_map->Cell_Rect(0, 0).center()), QColor(Qt::black));
    // The last cell of each map lies fully inside the widget.
    QVERIFY(scan_map->rect().contains(scan_map->Cell_Rect(49, 39)));
    QVERIFY(erase_map->rect().contains(erase_map->Cell_Rect(159, 63)));

    // Clear_Maps resets every cell of both maps, including the ones painted above.
    form.Clear_Maps();
    for (const Disk_Map* map : {scan_map, erase_map})
        for (int row = 0; row < map->rowCount(); ++row)
            for (int column = 0; column < map->columnCount(); ++column)
                QCOMPARE(map->Cell(column, row), Disk_Map::WHITE);
}

void TForm1_Test::numeric_edit_groups_digits_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("three digits") << qint64(999) << "999";
    QTest::newRow("groups") << qint64(1953525167) << "1,953,525,167";
    // Negative values are shown in parentheses without a minus, so −1 shows as "(1)".
    QTest::newRow("negative") << qint64(-1) << "(1)";
    // The largest qint64 groups correctly and comes back unchanged.
    QTest::newRow("64-bit") << qint64(9223372036854775807) << "9,223,372,036,854,775,807";
}

void TForm1_Test::numeric_edit_groups_digits() {
    QFETCH(qint64, value);
    QFETCH(QString, shown);
    Numeric_Edit edit;
    edit.SetIntValue(value);
    QCOMPARE(edit.text(), shown);
    // IntValue reads back exactly the value that was set, whatever the shown text.
    QCOMPARE(edit.IntValue(), value);
}

// Every control the design names, with the widget class that stands in for its kind.
void TForm1_Test::form_holds_every_designed_control_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("widget_class");
    const auto add = [](const QString& name, const char* widget_class) {
        // Each row is named after its control, so a failure names the missing widget.
        QTest::newRow(name.toUtf8().constData()) << name << QString::fromLatin1(widget_class);
    };
    for (int i : {1, 2, 3, 4}) add(QStringLiteral("RzPanel%1").arg(i), "QFrame");
    add("ScrollBox1", "QScrollArea");
    for (int i = 2; i <= 8; ++i) add(QStringLiteral("Image%1").arg(i), "Picture_Label");
    add("PageControl1", "QTabWidget");
    for (int i = 1; i <= 5; ++i) add(QStringLiteral("TabSheet%1").arg(i), "QWidget");
    for (int i : {1, 2, 4, 5, 6}) add(QStringLiteral("RzBitBtn%1").arg(i), "QPushButton");
    for (int i : {1, 2, 3, 4, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 27, 28, 29, 30, 31,
                  32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 53})
        add(QStringLiteral("RzLabel%1").arg(i), "QLabel");
    for (int i = 1; i <= 16; ++i) add(QStringLiteral("RzCheckBox%1").arg(i), "QCheckBox");
    for (int i = 5; i <= 9; ++i) add(QStringLiteral("RzRadioButton%1").arg(i), "QRadioButton");
    for (int i : {1, 2}) add(QStringLiteral("RzComboBox%1").arg(i), "QComboBox");
    for (int i = 1; i <= 11; ++i) add(QStringLiteral("RzEdit%1").arg(i), "QLineEdit");
    for (int i : {1, 2}) add(QStringLiteral("RzNumericEdit%1").arg(i), "Numeric_Edit");
    for (int i : {2, 3, 4, 6, 7, 8, 9}) add(QStringLiteral("RzGroupBox%1").arg(i), "QGroupBox");
    // The one control whose object name is Korean.
    add(QStringLiteral("디스크정보"), "QGroupBox");
    for (int i : {1, 2}) add(QStringLiteral("RzListView%1").arg(i), "QTreeWidget");
    add("RzMemo1", "QPlainTextEdit");
    for (int i : {1, 2}) add(QStringLiteral("RzStringGrid%1").arg(i), "Disk_Map");
}

void TForm1_Test::form_holds_every_designed_control() {
    QFETCH(QString, name);
    QFETCH(QString, widget_class);
    if (!shared_window_)
        shared_window_ = Open_Window();
    // Exactly one widget of this name. The class name must match exactly, so a subclass of the
    // expected class fails too.
    const QList<QWidget*> found = shared_window_->form->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString::fromLatin1(found.front()->metaObject()->className()), widget_class);
}

void TForm1_Test::designed_geometry_of_the_shell() {
    auto window = Open_Window();
    TForm1& form = *window->form;
    // The designed client size of the window.
    QCOMPARE(form.size(), QSize(992, 591));
    QCOMPARE(form.windowTitle(), QStringLiteral("Vantor D-PROBE"));
    QCOMPARE(Find<QFrame>(form, "RzPanel4")->geometry(), QRect(8, 154, 246, 129));
    QCOMPARE(Find<QFrame>(form, "RzPanel2")->width(), 260);
    QCOMPARE(Find<QFrame>(form, "RzPanel1")->height(), 39);
    QCOMPARE(Find<QScrollArea>(form, "ScrollBox1")->size(), QSize(256, 513));
    QCOMPARE(Find<Picture_Label>(form, "Image7")->size(), QSize(256, 35));
    QCOMPARE(Find<QPushButton>(form, "RzBitBtn5")->size(), QSize(110, 35));
    // The four picture buttons are 319 × 47, in two columns 352 px apart and two rows 61 px apart.
    for (auto [name, place] : {std::pair{"Image2", QPoint(20, 357)}, {"Image4", QPoint(372, 357)},
                               {"Image5", QPoint(20, 418)}, {"Image6", QPoint(372, 418)}})
        QCOMPARE(Find<Picture_Label>(form, name)->geometry(), QRect(place, QSize(319, 47)));
    QCOMPARE(Find<QPushButton>(form, "RzBitBtn6")->geometry().topLeft(), QPoint(374, 475));
    QCOMPARE(Find<QPushButton>(form, "RzBitBtn6")->width(), 317);
    QCOMPARE(Find<Disk_Map>(form, "RzStringGrid1")->size(), QSize(404, 323));

    // The tab captions, including their surrounding spaces.
    const QStringList tabs = {" Vantor D-PROBE ", " 정보 보기 ", " S.M.A.R.T ", " 배드 섹터 검사 ", " 데이터 삭제 "};
    auto* pages = Find<QTabWidget>(form, "PageControl1");
    for (int tab = 0; tab < tabs.size(); ++tab)
        QCOMPARE(pages->tabText(tab), tabs[tab]);
    auto* block_sizes = Find<QComboBox>(form, "RzComboBox2");
    QCOMPARE(block_sizes->count(), 9);
    // Nine block sizes. The default is 128 sectors, which is 64 KB at 512 bytes each.
    QCOMPARE(block_sizes->currentText(), QStringLiteral("128 Sector (64  KB)"));
    QCOMPARE(Find<QCheckBox>(form, "RzCheckBox14")->toolTip(), QStringLiteral("네이티브 명령 큐잉"));
    // The full-erase radio button and RzCheckBox16 start checked.
    QVERIFY(Find<QRadioButton>(form, "RzRadioButton9")->isChecked());
    QVERIFY(Find<QCheckBox>(form, "RzCheckBox16")->isChecked());
}

// Returns qExec's count of failed slots, which the window tests' main adds to its total.
int Run_TForm1_Test(int argc, char* argv[]) {
    TForm1_Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tform1_test.moc"
