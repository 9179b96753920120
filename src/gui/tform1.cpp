// The window itself: construction, placement, tabs, outside links, the loading sequence
// and the refresh of the drive list.
#include "tform1.h"

#include "ata/identify_data.h"
#include "bench_panel.h"
#include "health/attribute_rows.h"
#include "dialogs.h"
#include "drive_button.h"
#include "erase_panel.h"
#include "gui_settings.h"
#include "scan_panel.h"
#include "self_test_panel.h"
#include "ui_Unit1.h"
#include "window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace {

// One plug or pull announces several devices within a moment: they are listed once.
constexpr int FOLLOW_DELAY_MS = 300;
constexpr int FOLLOW_RETRY_MS = 1000;

QStringList Resource_Paths(std::initializer_list<const char*> names) {
    Load_Gui_Resources();
    QStringList paths;
    for (const char* name : names)
        paths << QStringLiteral(":/pictures/%1.svg").arg(QString::fromUtf8(name));
    return paths;
}

} // namespace

TForm1::TForm1(dprobe::Platform platform, Dialogs& dialogs, std::function<void()> rescan_devices,
               QWidget* parent)
    : QWidget(parent),
      Disk_Probe(*platform.drives),
      ImageList1(Resource_Paths({"drive_unknown", "drive_ssd", "drive_hdd", "drive_usb"}), QSize(36, 66)),
      ImageList2(Resource_Paths({"tab_home", "tab_info", "tab_smart", "tab_scan", "tab_erase"}), QSize(30, 30)),
      ui(std::make_unique<Ui::TForm1>()),
      platform_(std::move(platform)),
      dialogs_(dialogs),
      rescan_devices_(std::move(rescan_devices)),
      reports_(dialogs, this) {
    ui->setupUi(this);
    self_test_panel_ = std::make_unique<Self_Test_Panel>(
        Self_Test_Panel::Widgets{ui->SelfTestGroup, ui->SelfTestShortButton, ui->SelfTestExtendedButton,
                                 ui->SelfTestStopButton, ui->SelfTestProgress, ui->SelfTestStatus, ui->SelfTestLog},
        *platform_.drives, dialogs_, this);
    bench_panel_ = std::make_unique<Bench_Panel>(*platform_.drives, *platform_.volumes, dialogs_);
    ui->PageControl1->addTab(bench_panel_.get(), tr("벤치"));
    setFixedSize(992, 591);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(gui_settings::WINDOW_CAPTION));

    const auto boxes = Feature_Boxes();
    static_assert(dprobe::IDENTIFY_FEATURES.size() == std::tuple_size_v<decltype(boxes)>);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setToolTip(QString::fromStdString(dprobe::Ui_Text("Identify_Feature", dprobe::IDENTIFY_FEATURES[i].label)));
        // Read-only: the boxes report what the drive supports and take no clicks.
        boxes[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    ui->RzListView1->hideColumn(0);
    for (auto [column, width] : {std::pair{1, 180}, {2, 150}, {3, 100}, {4, 100}, {5, 97}})
        ui->RzListView1->setColumnWidth(column, width);
    ui->RzListView2->hideColumn(0);
    const dprobe::Attribute_Columns columns = dprobe::Attribute_Column_Captions();
    int caption_column = 2;
    for (const std::string* caption : {&columns.name, &columns.current, &columns.worst, &columns.threshold, &columns.raw, &columns.status})
        ui->RzListView2->headerItem()->setText(caption_column++, QString::fromStdString(*caption));
    for (auto [column, width] : {std::pair{1, 44}, {2, 150}, {3, 56}, {4, 56}, {5, 60}, {6, 250}, {7, 55}})
        ui->RzListView2->setColumnWidth(column, width);
    ui->RzListView1->header()->setStretchLastSection(false);
    ui->RzListView2->header()->setStretchLastSection(false);

    ui->RzBitBtn6->setText(tr("기술문의: ") + QString::fromUtf8(gui_settings::SUPPORT_ADDRESS));
    ui->RzPanel4->raise();
    ui->RzPanel4->show();
    ui->PageControl1->setCurrentWidget(ui->TabSheet5);

    Load_Pictures();
    Connect_Handlers();
    FormCreate();
}

TForm1::~TForm1() {
    platform_.watch.reset();  // no announcement reaches a window that goes
    Stop_Workers();
}

// A worker still running when the window goes is stopped as by its button, while the view it
// uses still exists.
void TForm1::Stop_Workers() {
    scan_panel_->Stop();
    erase_panel_->Stop();
    bench_panel_->Stop_All();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!erase_panel_->Allows_Closing() ||
        (bench_panel_->Busy() &&
         !dialogs_.Ask_Default_No(this, windowTitle(), tr("벤치에서 작업 중인 디스크가 있습니다.\r\n모두 중지하고 종료하시겠습니까?")))) {
        event->ignore();
        return;
    }
    self_test_panel_->Leave_Drive();
    event->accept();
}

void TForm1::Load_Pictures() {
    const auto show = [](Picture_Label* label, const char* name) {
        label->setPixmap(Render_Picture(QStringLiteral(":/pictures/%1.svg").arg(QString::fromUtf8(name)), label->size()));
    };
    show(ui->Image2, "home_info");
    show(ui->Image3, "home_banner");
    show(ui->Image4, "home_smart");
    show(ui->Image5, "home_scan");
    show(ui->Image6, "home_erase");
    show(ui->Image7, "refresh");
    show(ui->Image8, "bottom_banner");
    PageControl1Change(ui->PageControl1->currentIndex());
}

void TForm1::Connect_Handlers() {
    connect(&drive_job_, &Drive_Job::Running_Changed, this, &TForm1::Drive_Work_Changed);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
    connect(ui->Image2, &Picture_Label::clicked, this, &TForm1::Image2Click);
    connect(ui->Image4, &Picture_Label::clicked, this, &TForm1::Image4Click);
    connect(ui->Image5, &Picture_Label::clicked, this, &TForm1::Image5Click);
    connect(ui->Image6, &Picture_Label::clicked, this, &TForm1::Image6Click);
    connect(ui->Image7, &Picture_Label::clicked, this, &TForm1::Image7Click);
    connect(ui->RzBitBtn5, &QPushButton::clicked, this, &TForm1::RzBitBtn5Click);
    connect(ui->RzBitBtn6, &QPushButton::clicked, this, &TForm1::RzBitBtn6Click);
    connect(ui->RzListView2, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                if (current)
                    RzListView2SelectItem(current, true);
                else
                    RzListView2SelectItem(previous, false);
            });
    connect(ui->RzBitBtn4, &QPushButton::clicked, this, &TForm1::RzBitBtn4Click);
    connect(ui->SmartVerdictButton, &QPushButton::clicked, this, &TForm1::SmartVerdictButtonClick);
    Connect_Scan_Tab();
    Connect_Erase_Tab();
}

void TForm1::FormCreate() {
    if (const QScreen* desktop = screen()) {
        const QSize work_area = desktop->availableGeometry().size();
        if (work_area.width() >= WINDOW_OUTER_WIDTH || work_area.height() >= WINDOW_OUTER_HEIGHT)
            move(Window_Position(work_area, pos()));
    }
}

bool TForm1::event(QEvent* event) {
    // The loading sequence starts once the window is up; later activations (after every
    // message box, for one) leave the drive list alone. A desktop without a window manager
    // never activates the window, so its first showing starts the sequence as well.
    const bool first_appearance = event->type() == QEvent::WindowActivate || event->type() == QEvent::Show;
    if (first_appearance && !loading_sequence_ran_)
        QTimer::singleShot(0, this, &TForm1::FormActivate);
    return QWidget::event(event);
}

void TForm1::Set_Tab_Picture(int tab_index, int image_index) {
    ui->PageControl1->setTabIcon(tab_index, ImageList2.Icon(image_index));
}

void TForm1::PageControl1Change(int tab_index) {
    for (int tab = 0; tab < ui->PageControl1->count(); ++tab)
        Set_Tab_Picture(tab, tab == tab_index ? tab : -1);
}

// Changing the page runs PageControl1Change, which moves the tab picture along.
void TForm1::Image2Click() { ui->PageControl1->setCurrentWidget(ui->TabSheet1); }
void TForm1::Image4Click() { ui->PageControl1->setCurrentWidget(ui->TabSheet2); }
void TForm1::Image5Click() { ui->PageControl1->setCurrentWidget(ui->TabSheet3); }
void TForm1::Image6Click() { ui->PageControl1->setCurrentWidget(ui->TabSheet4); }

void TForm1::RzBitBtn5Click() {
    dialogs_.Open_Url(QUrl(QString::fromUtf8(gui_settings::HOMEPAGE_ADDRESS)));
}

void TForm1::RzBitBtn6Click() {
    dialogs_.Open_Url(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(gui_settings::SUPPORT_ADDRESS)));
}

// The sequence goes on as the drives answer, off the window thread; the loading panel shows
// until it is done.
void TForm1::FormActivate() {
    if (loading_sequence_ran_)
        return;
    // Set first: the administrator message below activates the window again when it closes.
    loading_sequence_ran_ = true;

    ui->RzPanel4->show();
    ui->RzPanel4->repaint();
    Reset_Info_Labels();
    Reset_Options();
    Reset_Lists();
    Enumerate_Disks();
    if (platform_.watch) {
        drive_changes_.setSingleShot(true);
        connect(&drive_changes_, &QTimer::timeout, this, &TForm1::Follow_Drive_Changes);
        // Told on the watch's thread; followed on the window thread.
        platform_.watch->Start([this](const dprobe::Drive_Change&) {
            QMetaObject::invokeMethod(&drive_changes_, [this] { drive_changes_.start(FOLLOW_DELAY_MS); },
                                      Qt::QueuedConnection);
        });
    }
    After_Drive_Work([this] {
        Load_SMART_Catalogue();
        Clear_Maps();
        if (Disk_Count != 0)
            Load_First_Disk();
    });
}

bool TForm1::Drive_Work_Running() const {
    return Jobs_Running() || !after_drive_work_.empty();
}

bool TForm1::Jobs_Running() const {
    return drive_job_.Running() || scan_panel_->Job().Running() || erase_panel_->Job().Running();
}

void TForm1::Drive_Work_Changed() {
    ui->RzPanel4->setVisible(Drive_Work_Running());
    // Later: the result that ended a job is shown first, and may start the next one.
    if (!Jobs_Running() && !after_drive_work_.empty())
        QTimer::singleShot(0, this, &TForm1::Continue_After_Drive_Work);
}

void TForm1::Continue_After_Drive_Work() {
    while (!Jobs_Running() && !after_drive_work_.empty()) {
        const std::function<void()> next = std::move(after_drive_work_.front());
        after_drive_work_.erase(after_drive_work_.begin());
        next();
    }
    ui->RzPanel4->setVisible(Drive_Work_Running());
}

void TForm1::After_Drive_Work(std::function<void()> then) {
    after_drive_work_.push_back(std::move(then));
    Drive_Work_Changed();
}

namespace {

// The same drive as far as the record tells: where it is and what it says it is.
bool Same_Drive(const dprobe::DiskStrcture& a, const dprobe::DiskStrcture& b) {
    return a.Device_Path == b.Device_Path && a.Model == b.Model && a.Serial_Number == b.Serial_Number &&
           a.Total_Sector == b.Total_Sector;
}

} // namespace

void TForm1::Image7Click() {
    if (Drive_Work_Running())
        return;
    Refresh_Drive_List(true);
}

void TForm1::Follow_Drive_Changes() {
    // Not under a scan or an erase of the form's (they keep the list as it is), drive work,
    // a refresh or an open question: tried again a moment later.
    if (Drive_Work_Running() || !scan_panel_->Scan_Idle || !erase_panel_->Erase_Idle || !isEnabled() ||
        QApplication::activeModalWidget()) {
        drive_changes_.start(FOLLOW_RETRY_MS);
        return;
    }
    // The drives are asked first: an announcement that changes nothing listed (a partition, a
    // device the list leaves out) leaves the window as it is.
    drive_job_.Run<std::vector<dprobe::DiskStrcture>>(
        [this] { return dprobe::Enumerate_Drives(*platform_.drives, *platform_.inventory, *platform_.volumes).Disk_Table; },
        [this](std::vector<dprobe::DiskStrcture>& disks) {
            if (!std::equal(disks.begin(), disks.end(), Disk_Table.begin(), Disk_Table.end(), dprobe::Same_Listed_Disk))
                After_Drive_Work([this] { Refresh_Drive_List(false); });
        });
}

void TForm1::Refresh_Drive_List(bool ask_system_first) {
    // The refresh comes back to the drive and tab on show when that drive is still there.
    const std::optional<dprobe::DiskStrcture> shown =
        Disk_Count != 0 ? std::optional(Selected_Drive()) : std::nullopt;
    const int shown_tab = ui->PageControl1->currentIndex();

    for (int tab = 1; tab < ui->PageControl1->count(); ++tab)
        Set_Tab_Picture(tab, -1);
    Set_Tab_Picture(0, 0);
    ui->PageControl1->setCurrentWidget(ui->TabSheet5);

    Partition_List.clear();
    Free_Disk_Buttons();

    setEnabled(false);
    Reset_Info_Labels();
    Reset_Options();
    Reset_Lists();
    Clear_Maps();
    ui->RzPanel4->show();
    if (ask_system_first)
        Rescan_Devices();
    else
        Enumerate_Disks(false, true);
    After_Drive_Work([this, shown, shown_tab, ask_system_first] {
        const auto kept = shown ? std::find_if(Disk_Table.begin(), Disk_Table.end(),
                                               [&](const dprobe::DiskStrcture& disk) { return Same_Drive(disk, *shown); })
                                : Disk_Table.end();
        if (kept != Disk_Table.end()) {
            DiskButtonClick(Disk_Button[kept - Disk_Table.begin()]);
            ui->PageControl1->setCurrentIndex(shown_tab);
        } else if (Disk_Count != 0) {
            // Drives plugged in after the list was empty: the tabs serve again.
            ui->PageControl1->setEnabled(true);
            ui->RzPanel1->setEnabled(true);
            ui->RzPanel2->setEnabled(true);
            Load_First_Disk();
        } else if (ask_system_first) {
            // Without drives the work tabs, the bottom bar and the drive list stay off until restart
            // (or until a drive is plugged in).
            ui->PageControl1->setEnabled(false);
            ui->RzPanel1->setEnabled(false);
            ui->RzPanel2->setEnabled(false);
        }
        // The bench keeps its tab: its jobs do not depend on the drive shown.
        if (kept == Disk_Table.end() && shown_tab == ui->PageControl1->indexOf(bench_panel_.get()))
            After_Drive_Work([this, shown_tab] { ui->PageControl1->setCurrentIndex(shown_tab); });
        After_Drive_Work([this] { setEnabled(true); });
    });
}

// The system looks for attached and removed drives, then the drive list is read again.
void TForm1::Rescan_Devices() {
    Enumerate_Disks(true);
}

void TForm1::Clear_Maps() {
    ui->RzStringGrid1->Fill(Disk_Map::WHITE);
    ui->RzStringGrid2->Fill(Disk_Map::WHITE);
}
