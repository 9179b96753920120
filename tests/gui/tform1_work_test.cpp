// The window's work on image drives: the surface scan, the erase and the SMART report, with
// the worker threads running for real and every dialog answered by the test.
#include "dialogs.h"
#include "disk_map.h"
#include "drive_button.h"
#include "erase_panel.h"
#include "fake_machine.h"
#include "image_drive.h"
#include "image_inventory.h"
#include "linux_host.h"
#include "numeric_edit.h"
#include "scan_panel.h"
#include "tform1.h"
#include "window_wait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <mutex>

using namespace dprobe;
using namespace dprobe::test;

namespace {

// Drives TForm1 through real scans, erases, SMART reports and self-tests on drives that are image
// files, with the worker threads running and a Recording_Dialogs answering every question from its
// queued answers while recording each message, caption, folder prompt and opened file. Make_Image
// and Write_Mbr_Partition build each drive, and Open_Window wraps the images in an
// Image_Drive_System (or a Busy_Drive_System that refuses exclusive opens), builds the form,
// activates it and waits through Drive_Work_Ended until loading ends. Tests then press buttons
// found by object name and poll with QTRY waits bounded by WORKER_TIMEOUT_MS. They check the maps,
// the counters and the UTF-16LE reports. Self_Testing_Drives wraps the demo drives so one of them
// plays the ATA commands of a self-test, with progress kept in a State that the test and every
// opened device share.
const QString BAD_RANGE = QStringLiteral("정확한 LBA를 입력하세요.");
const QString SMALLER_THAN_BLOCK = QStringLiteral("검사 블록 크기보다 작습니다.\r\n정확한 LBA를 입력해 주세요.");
const QString NO_BLOCK_SIZE = QStringLiteral("블록 크기를 선택해 주세요.");
const QString REPORT_PROMPT = QStringLiteral("보고서를 저장할 폴더를 선택해 주세요.");
const QString RESULT_CAPTION = QStringLiteral("Vantor D-PROBE V1.0");
const QString QUESTION_CAPTION = QStringLiteral("Vantor D_PROBE");
const QString QUICK_QUESTION = QStringLiteral("파티션이 삭제됩니다.\r\n계속 진행하시겠습니까?");
const QString FULL_QUESTION = QStringLiteral("모든 데이터가 삭제됩니다.\r\n계속 진행하시겠습니까?");
const QString FULL_SECOND_QUESTION = QStringLiteral("전체 삭제하는 경우\r\n데이터가 복구되지 않습니다.\r\n정말로 삭제하시겠습니까?");
const QString CLOSE_QUESTION = QStringLiteral("데이터 삭제가 진행 중입니다.\r\n삭제를 중단하고 종료하시겠습니까?");
const QString NO_PARTITION = QStringLiteral("파티션이 존재하지 않습니다.");
// Bounds every QTRY wait on a worker's progress or end, so a stuck worker fails one check instead
// of hanging the run.
constexpr int WORKER_TIMEOUT_MS = 20000;  // generous: another build may share the two cores

// An image drive system whose drives are all held by someone else for exclusive opens.
class Busy_Drive_System : public Drive_System {
public:
    // Only exclusive opens are refused with Busy; listing, partitions and shared opens still reach
    // the image files, so the window loads normally and only the erase checks, which open
    // exclusively, see the drive as in use.
    explicit Busy_Drive_System(std::vector<std::string> images) : images_(std::move(images), Linux_Image_File_Users) {}
    std::vector<Drive_Entry> Enumerate() override { return images_.Enumerate(); }
    // The refusal carries the path in its text, and the image is never touched on that branch.
    Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string& path, Open_Mode mode) override {
        if (mode.exclusive)
            return Failure(Failure_Kind::Busy, "open " + path);
        // Non-exclusive opens behave exactly as on a plain image system, so scans and SMART reads
        // still work on a busy drive.
        return images_.Open(path, mode);
    }
    std::vector<Partition_Entry> Partitions(const std::string& path) override { return images_.Partitions(path); }

private:
    // Does the real work for every call this class does not refuse.
    Image_Drive_System images_;
};

// An image file of `bytes`, every byte `fill`, with an optional fault model beside it.
std::string Make_Image(const QTemporaryDir& folder, const QString& name, qint64 bytes, const char* faults = nullptr,
                       char fill = '\x5A') {
    // The image lives inside the caller's temporary folder, so it and its sidecar are removed with
    // that folder.
    const QString path = folder.filePath(name);
    QFile image(path);
    // The whole image is built in memory first (16 MiB at most here); an open failure or a short
    // write ends the run with qFatal, so no test ever starts on a partial image.
    if (!image.open(QIODevice::WriteOnly) || image.write(QByteArray(bytes, fill)) != bytes)
        qFatal("cannot write %s", qPrintable(path));
    // A null pointer writes no sidecar at all; callers turn an empty fault text into nullptr, so
    // an empty sidecar is never written.
    if (faults) {
        // The sidecar's path comes from Faults_Sidecar of the image path; its text is one fault
        // per line, in the forms the tests pass, such as "read-error first last".
        QFile sidecar(QString::fromStdString(Faults_Sidecar(path.toStdString())));
        if (!sidecar.open(QIODevice::WriteOnly) || sidecar.write(faults) < 0)
            qFatal("cannot write the fault model of %s", qPrintable(path));
    }
    return path.toStdString();
}

// One primary partition in the MBR: type 0x83, first sector and sector count.
void Write_Mbr_Partition(const std::string& image, quint32 first, quint32 count) {
    // Only the first 512 bytes are rewritten; the rest of the image keeps its fill.
    QFile file(QString::fromStdString(image));
    // Starts from a zeroed sector, so any boot code and the other three table entries end up zero.
    QByteArray sector(512, '\0');
    // Writes little-endian: 1024 (0x400) becomes bytes 00 04 00 00 at offsets at..at+3.
    auto put32 = [&](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            sector[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    // The first table entry starts at offset 446; byte 4 of it holds the partition type.
    sector[446 + 4] = char(0x83);
    // Bytes 8 and 12 of the entry hold the first sector and the sector count, so first 1024 with
    // count 1024 covers sectors 1024 to 2047.
    put32(446 + 8, first);
    put32(446 + 12, count);
    // 55 AA at offsets 510 and 511 marks the sector as a valid MBR; without it no partition table
    // would be seen.
    sector[510] = char(0x55);
    sector[511] = char(0xAA);
    // ReadWrite opens without truncating, unlike WriteOnly, so the image keeps its size and only
    // sector 0 changes.
    if (!file.open(QIODevice::ReadWrite) || file.write(sector) != 512)
        qFatal("cannot write the MBR of %s", image.c_str());
}

// A file that cannot be opened yields an empty array, so comparisons against expected bytes fail
// rather than crash.
QByteArray File_Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A report's text: UTF-16LE after the byte-order mark FF FE.
QString Report_Text(const QString& path) {
    const QByteArray bytes = File_Bytes(path);
    // Without the byte-order mark a marker text comes back instead, so every contains check fails
    // and the printed text says why.
    if (bytes.size() < 2 || bytes[0] != char(0xFF) || bytes[1] != char(0xFE))
        return QStringLiteral("<no UTF-16LE byte-order mark>");
    // Skips the two mark bytes and reads whole code units: 7 bytes give (7 - 2) / 2 = 2 units, and
    // a stray odd byte is dropped.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
}

// Members are destroyed in reverse order: the form goes first, then the dialogs it was given, then
// the folder holding the images, so the form never outlives its dialogs or drives.
struct Image_Window {
    QTemporaryDir folder;
    Recording_Dialogs dialogs;
    // Not owned here: Open_Window hands the object to the platform and keeps this pointer so tests
    // can mark a system volume after loading.
    Fake_Volumes* volumes = nullptr;
    std::unique_ptr<TForm1> form;

    // Looks up a child of the form by object name and ends the run with qFatal when it is missing,
    // so a renamed control fails loudly instead of dereferencing null.
    template <typename Control>
    Control* Find(const char* name) const {
        auto* control = form->findChild<Control*>(QString::fromUtf8(name));
        if (!control)
            qFatal("the form has no %s", name);
        return control;
    }
    // The scan tab's map and the erase tab's map are both Disk_Map grids found by these object
    // names.
    Disk_Map* Scan_Map() const { return Find<Disk_Map>("RzStringGrid1"); }
    Disk_Map* Erase_Map() const { return Find<Disk_Map>("RzStringGrid2"); }
    // A negative k counts from the end, so the default -1 gives the last file opened; with three
    // opened, -1 picks index 2, and an empty list gives an empty path.
    QString Opened_Path(int k = -1) const {
        return dialogs.opened.isEmpty() ? QString() : dialogs.opened.at(k < 0 ? dialogs.opened.size() + k : k).toLocalFile();
    }
};

// The window on the given images (drives 0, 1, ...), loaded with the first one.
void Open_Window(Image_Window& window, std::vector<std::string> images, bool busy = false) {
    // A new Platform for each window, so no drive state carries from one test to the next.
    Platform platform;
    // busy swaps in the system that refuses exclusive opens, which the erase checks need for their
    // in-use refusal.
    if (busy)
        platform.drives = std::make_unique<Busy_Drive_System>(images);
    else
        platform.drives = std::make_unique<Image_Drive_System>(images, Linux_Image_File_Users);
    // The inventory keeps a reference to the drive system object itself; moving the unique_ptr
    // into the form later does not move that object, so the reference stays valid.
    platform.inventory = std::make_unique<Image_Inventory>(*platform.drives);
    // Allocated raw so the window can keep a pointer, then ownership passes to the platform
    // through reset.
    window.volumes = new Fake_Volumes;
    platform.volumes.reset(window.volumes);
    // The form gets the recording dialogs by reference and an empty callable.
    window.form = std::make_unique<TForm1>(std::move(platform), window.dialogs, [] {});
    // Activation starts loading the drive list off the window thread; the wait after it must pass
    // before any control is pressed.
    window.form->FormActivate();
    if (!Drive_Work_Ended(*window.form))
        qFatal("the window did not finish loading");
    // A count that differs from the number of images means an image was not listed, so the test
    // stops here instead of pressing buttons on the wrong drive.
    if (window.form->Disk_Count != int(images.size()))
        qFatal("the window lists %d of %d image drives", window.form->Disk_Count, int(images.size()));
}

// RzRadioButton6 is the custom range choice; the end value is the last sector to read, inclusive.
void Set_Range(Image_Window& window, qint64 start, qint64 end) {
    window.Find<QRadioButton>("RzRadioButton6")->setChecked(true);
    window.Find<Numeric_Edit>("RzNumericEdit1")->SetIntValue(start);
    window.Find<Numeric_Edit>("RzNumericEdit2")->SetIntValue(end);
}

// Returns bare file names matching "*" plus the suffix, files only; callers join them with the
// folder themselves.
QStringList Report_Files(const QString& folder, const char* suffix) {
    return QDir(folder).entryList({QStringLiteral("*") + suffix}, QDir::Files);
}

// The demo drives, the HDD running self-tests as a drive does: started by EXECUTE OFF-LINE
// IMMEDIATE, 30 % further at every SMART READ DATA that reports it, stopped by an abort, and
// logged as a passed short test when it ends.
class Self_Testing_Drives : public Drive_System {
public:
    // Shared by the test and every Testing_Device opened on the testing path; the devices change
    // it only while holding lock.
    struct State {
        std::mutex lock;
        bool running = false;
        // Percent of the test still to run: set to 90 at start and lowered by 30 at each SMART
        // READ DATA that reports it.
        unsigned remaining = 0;
        // Counts abort commands, so the test can tell a stop sent to the drive from a test left
        // running.
        unsigned aborts = 0;
        // Never goes back to zero, so once any test has ended each later self-test log read gains
        // one more entry.
        unsigned passed = 0;  // tests that ran to their end
    };

    // Wraps another drive system; only opens of testing_path get the self-test behaviour.
    Self_Testing_Drives(std::unique_ptr<Drive_System> drives, std::string testing_path)
        : drives_(std::move(drives)), testing_path_(std::move(testing_path)) {}
    std::vector<Drive_Entry> Enumerate() override { return drives_->Enumerate(); }
    std::vector<Partition_Entry> Partitions(const std::string& path) override { return drives_->Partitions(path); }
    // Failed opens and every other drive pass through untouched.
    Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string& path, Open_Mode mode) override {
        auto device = drives_->Open(path, mode);
        if (!device || path != testing_path_)
            return device;
        // Every successful open of the testing drive gets a new device over the same State, so
        // progress survives closing and reopening the drive when the operator changes selection.
        return std::unique_ptr<Drive_Device>(std::make_unique<Testing_Device>(std::move(device.value()), state));
    }

    State state;

private:
    // The image drive's channels, with the ATA commands of a self-test played on top.
    class Testing_Device : public Drive_Device, Ata_Channel {
    public:
        // Owns the image drive's device and keeps a reference to the shared State, which must
        // outlive it.
        Testing_Device(std::unique_ptr<Drive_Device> drive, State& state) : drive_(std::move(drive)), state_(state) {}
        // Block and administration channels pass straight through; a failed lookup becomes null.
        Block_Io* Offered_Block_Io() override { return Or_Null(drive_->Blocks()); }
        Disk_Administration* Offered_Disk_Administration() override { return Or_Null(drive_->Administration()); }
        // Offers itself as the ATA channel only when the wrapped drive has one, so its ATA
        // commands all pass through Ata_Execute below.
        Ata_Channel* Offered_Ata_Channel() override { return drive_->Ata() ? this : nullptr; }
        // The lock is held across the whole command, forwarded commands included, so the state
        // never changes half way through one answer.
        Device_Result<Ata_Answer> Ata_Execute(const Ata_Command& command, std::span<const std::uint8_t> data) override {
            const std::lock_guard<std::mutex> hold(state_.lock);
            // Starting a short test never reaches the image drive; it answers at once with an
            // empty answer and sets 90 % to go.
            if (command == Smart_Execute_Offline_Command(SELF_TEST_SHORT)) {
                state_.running = true;
                state_.remaining = 90;
                return Ata_Answer{};
            }
            // An abort clears running and counts the abort; remaining is left as it was.
            if (command == Smart_Execute_Offline_Command(SELF_TEST_ABORT)) {
                state_.running = false;
                ++state_.aborts;
                return Ata_Answer{};
            }
            // Every other command goes to the wrapped drive's own ATA channel, whose presence
            // Offered_Ata_Channel already checked.
            auto answer = drive_->Ata().value()->Ata_Execute(command, data);
            // Only a successful SMART READ DATA while a test runs advances it: from 90 the reads
            // report 0xF9, 0xF6 and 0xF3, and the third clears running, sets remaining to 0 and
            // adds one to passed.
            if (answer && command == Pio_In_Command(SMART_READ_DATA) && state_.running) {
                // The high nibble is always F here, the low nibble the remaining tenths: 90 / 10 =
                // 9 gives 0xF9.
                answer.value().data[363] = static_cast<std::uint8_t>(0xF0 | state_.remaining / 10);
                state_.running = state_.remaining > 30;
                state_.remaining = state_.running ? state_.remaining - 30 : 0;
                state_.passed += state_.running ? 0 : 1;
            }
            // Once a test has passed, each successful read of the self-test log page 1 writes one
            // new newest descriptor into the wrapped drive's answer.
            if (answer && command == Smart_Read_Log_Command(SMART_LOG_SELF_TEST, 1) && state_.passed > 0) {
                std::vector<std::uint8_t>& log = answer.value().data;
                // Byte 508 of the page holds the newest descriptor's number; adding one with wrap
                // keeps it in 1..21, so 3 becomes 4 and 21 becomes 1.
                const unsigned newest = log[508] % 21 + 1;  // the next of the 21 descriptors
                // Descriptors are 24 bytes each from offset 2, so descriptor 4 starts at 2 + 24 ×
                // 3 = 74.
                std::uint8_t* entry = log.data() + 2 + 24 * (newest - 1);
                // The old descriptor is zeroed first, leaving its status byte 0; then only the
                // test type and the two little-endian hour bytes are set.
                std::fill(entry, entry + 24, 0);
                entry[0] = SELF_TEST_SHORT;
                entry[2] = 0x10;  // 28,688 hours
                entry[3] = 0x70;
                // Storing the new number makes this descriptor the newest one the window reads,
                // and the next read writes after it.
                log[508] = static_cast<std::uint8_t>(newest);
            }
            return answer;
        }

    private:
        template <typename Channel>
        static Channel* Or_Null(Device_Result<Channel*> channel) {
            return channel ? channel.value() : nullptr;
        }

        // Owned here; destroying this device closes the wrapped image drive with it.
        std::unique_ptr<Drive_Device> drive_;
        State& state_;
    };

    // Owns the wrapped system; Enumerate and Partitions are answered by it unchanged.
    std::unique_ptr<Drive_System> drives_;
    // The one drive path whose opens get a Testing_Device.
    std::string testing_path_;
};

// A PDF whose text is set in NanumGothic, the font with the Hangul glyphs.
void Expect_Korean_Pdf(const QString& path) {
    // Checks only the header, the font name among the bytes, and the trailer once trailing
    // whitespace is trimmed; a failed QVERIFY returns from this helper only, and the calling test
    // still fails.
    const QByteArray pdf = File_Bytes(path);
    QVERIFY2(pdf.startsWith("%PDF-"), qPrintable(path));
    QVERIFY2(pdf.contains("NanumGothic"), "the document's font is not NanumGothic");
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
}

} // namespace

// Each private slot is one test, run in declaration order; a slot ending in _data supplies rows to
// the test of the same name.
class TForm1_Work_Test : public QObject {
    Q_OBJECT

private slots:
    void scan_paints_the_map_and_stops_with_the_report();
    void completed_scan_counts_every_block_and_shows_a_temporary_report();
    void drive_gone_during_a_scan_ends_it_as_stopped();
    void refused_scan_start_leaves_the_scan_idle_data();
    void refused_scan_start_leaves_the_scan_idle();
    void partition_choice_scans_every_sector_of_the_partition();
    void custom_range_reaches_the_last_sector_and_lists_its_bad_block();
    void slow_drive_leaves_the_window_responsive();
    void declined_erase_starts_nothing_data();
    void declined_erase_starts_nothing();
    void refused_erase_says_why_data();
    void refused_erase_says_why();
    void quick_erase_reinitialises_a_gpt_disk();
    void full_erase_tells_the_truth_data();
    void full_erase_tells_the_truth();
    void quick_erase_report_is_shown_from_the_temporary_folder();
    void stopped_full_erase_says_so_without_deadlock();
    void erased_drive_shows_as_it_now_is();
    void questions_default_to_no();
    void closing_during_an_erase_asks_first();
    void an_erase_that_ends_takes_the_close_question_back();
    void an_erase_report_folder_that_takes_no_file_stops_the_erase();
    void smart_report_goes_to_the_chosen_or_the_temporary_folder();
    void smart_tab_shows_the_verdict_and_nvme_health();
    void self_test_group_follows_stops_and_leaves_a_test_running();
    // Runs after every test: restoring the C locale keeps the German number format of one test out
    // of the tests after it.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
};

void TForm1_Work_Test::scan_paints_the_map_and_stops_with_the_report() {
    // Each test builds its own window, folder and images, so nothing carries over between tests.
    Image_Window window;
    // 256 blocks of 128 sectors, each read taking 15 ms; block 3 unreadable.
    const std::string image = Make_Image(window.folder, "slow.img", 16 << 20, "slow 0 32767 15\nread-error 384 384\n");
    // 16 MiB is 32768 sectors, 256 blocks of 128; sector 384 falls in block 384 / 128 = 3.
    Open_Window(window, {image});
    TForm1& form = *window.form;
    QTemporaryDir kept;
    // The folder prompt is answered with this folder, so the reports are kept here rather than in
    // the run's folder.
    window.dialogs.folder = kept.path();
    // A blue cell painted before the start shows whether starting the scan clears the map.
    window.Scan_Map()->Set_Cell(49, 39, 0x0000FF);

    // The same button starts the scan and, pressed again, stops it.
    window.Find<QPushButton>("RzBitBtn1")->click();
    // The press first runs the drive check as drive work; the worker exists only once that work
    // ended.
    QVERIFY(Drive_Work_Ended(*window.form));
    // While scanning, the worker object exists and the tab is not idle.
    QVERIFY(form.Scan_Tab().Scan_Thread);
    QVERIFY(!form.Scan_Tab().Scan_Idle);
    QCOMPARE(window.Scan_Map()->Cell(49, 39), Disk_Map::WHITE);  // cleared at the start
    // The unreadable block switches the map to one cell per block: it fills as blocks are read.
    QTRY_COMPARE_WITH_TIMEOUT(window.Scan_Map()->Cell(3, 0), Class_Colour(BAD_CLASS), WORKER_TIMEOUT_MS);
    // Waiting for block 5 ensures the scan is well under way, so the stop below interrupts a
    // running worker.
    QTRY_VERIFY_WITH_TIMEOUT(window.Scan_Map()->Cell(5, 0) != Disk_Map::WHITE, WORKER_TIMEOUT_MS);
    // Every tab and setting that could change the drive or the range is disabled while the worker
    // runs.
    for (const char* name : {"TabSheet1", "TabSheet2", "TabSheet4", "RzGroupBox3", "ScrollBox1", "Image7", "RzCheckBox16"})
        QVERIFY2(!window.Find<QWidget>(name)->isEnabled(), name);
    // The start button stays enabled, because pressing it again is how the scan stops.
    QVERIFY(window.Find<QWidget>("RzBitBtn1")->isEnabled());
    // Shows 1, the same value a scan with one unreadable block reaches at its natural end.
    QCOMPARE(window.Find<QLineEdit>("RzEdit11")->text(), QStringLiteral("1"));

    // The stop press returns once the worker ended, with the report written during it.
    QElapsedTimer stop;
    // The stop has to return within 5 s even though reads take 15 ms and a report is still being
    // written.
    stop.start();
    window.Find<QPushButton>("RzBitBtn1")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    QVERIFY2(stop.elapsed() < 5000, "the stop press waited too long");
    // A stopped worker is destroyed at once, unlike one that ends by itself.
    QVERIFY(!form.Scan_Tab().Scan_Thread);
    QVERIFY(form.Scan_Tab().Scan_Idle);
    QVERIFY(window.Find<QWidget>("TabSheet1")->isEnabled());
    // After a stop the range choice is back on RzRadioButton5, the whole drive.
    QVERIFY(window.Find<QRadioButton>("RzRadioButton5")->isChecked());
    // The report was asked for, so the folder was asked for exactly once.
    QCOMPARE(window.dialogs.folder_prompts, QStringList({REPORT_PROMPT}));

    // Exactly one BAD report appears in the chosen folder, and it is the file shown to the
    // operator.
    const QStringList reports = Report_Files(kept.path(), "_BAD_Report.txt");
    QCOMPARE(reports.size(), 1);
    const QString report_path = QDir(kept.path()).filePath(reports[0]);
    QCOMPARE(window.Opened_Path(), report_path);
    const QString text = Report_Text(report_path);
    // Stopped and kept: no blank line before the sector lines, " Sector" after each number.
    QVERIFY2(text.contains(QStringLiteral("\r\n◆ 시작섹터: 0 Sector\r\n◆ 종료섹터: ")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("\r\n\r\n◆ 시작섹터")));
    QVERIFY(text.contains(QStringLiteral("◆ B A D 개수: 1\r\n")));
    // A stopped scan shows no message box; the report is the only result.
    QVERIFY(window.dialogs.messages.isEmpty());
    // The drive check document beside it, for the customer.
    const QStringList documents = Report_Files(kept.path(), "_CHECK_Report.pdf");
    QCOMPARE(documents.size(), 1);
    Expect_Korean_Pdf(QDir(kept.path()).filePath(documents[0]));
}

void TForm1_Work_Test::completed_scan_counts_every_block_and_shows_a_temporary_report() {
    QLocale::setDefault(QLocale(QLocale::German));  // the percent takes the locale's decimal comma
    Image_Window window;
    // 16 blocks of 128 sectors; block 2 unreadable.
    const std::string image = Make_Image(window.folder, "small.img", 1 << 20, "read-error 300 300\n");
    // 1 MiB is 2048 sectors, 16 blocks of 128; sector 300 lies in block 300 / 128 = 2.
    Open_Window(window, {image});
    TForm1& form = *window.form;
    // With the report box off no folder is asked for, and the report goes to this run's folder.
    window.Find<QCheckBox>("RzCheckBox16")->setChecked(false);

    window.Find<QPushButton>("RzBitBtn1")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    // Idle comes with the controls; the report is written after them, before the worker ends.
    QTRY_VERIFY_WITH_TIMEOUT(form.Scan_Tab().Scan_Thread && form.Scan_Tab().Scan_Thread->isFinished(), WORKER_TIMEOUT_MS);
    QVERIFY(form.Scan_Tab().Scan_Idle);
    QVERIFY(form.Scan_Tab().Scan_Thread);  // a worker that ended by itself stays until the next start
    // One bad block plus 15 blocks in the other classes gives all 16 blocks counted.
    QCOMPARE(form.Scan_Tab().Class_Count[BAD_CLASS], std::uint64_t(1));
    std::uint64_t read = 0;
    for (int k = 0; k < BAD_CLASS; ++k)
        read += form.Scan_Tab().Class_Count[k];
    QCOMPARE(read, std::uint64_t(15));
    // All 2048 sectors done, with the percent written in the German locale's decimal comma as
    // 100,00.
    QCOMPARE(window.Find<QLineEdit>("RzEdit1")->text(), QStringLiteral("2048 ( 100,00 % ) "));
    // Shows 1 here as well, with one unreadable block.
    QCOMPARE(window.Find<QLineEdit>("RzEdit11")->text(), QStringLiteral("1"));
    // A finished scan keeps its speed on show (the image reads fast: not 0).
    const QString speed = window.Find<QLineEdit>("RzEdit2")->text();
    QVERIFY2(speed.endsWith(QStringLiteral(" MB/s")) && speed != QStringLiteral("0 MB/s"), qPrintable(speed));

    // The end shows the whole disk: 16 blocks over 2000 cells, 125 cells a block, block 2 black.
    QCOMPARE(window.Scan_Map()->Cell(0, 5), Class_Colour(BAD_CLASS));    // cell 250
    QCOMPARE(window.Scan_Map()->Cell(24, 7), Class_Colour(BAD_CLASS));   // cell 374
    // Cell index is row × 50 + column: (49,4) = 249 ends block 1, (25,7) = 375 starts block 3, and
    // (0,0) and (49,39) are the map's first and last cells; none is left white or 0.
    for (const auto& [column, row] : {std::pair{49, 4}, {0, 0}, {25, 7}, {49, 39}})
        QVERIFY(window.Scan_Map()->Cell(column, row) != Disk_Map::WHITE && window.Scan_Map()->Cell(column, row) != 0);

    // Not asked for: no folder dialog; written to this run's folder, shown, and still there.
    QVERIFY(window.dialogs.folder_prompts.isEmpty());
    // The shown report is the last file opened and must exist, outside the application's folder.
    const QString report_path = window.Opened_Path();
    QVERIFY(QFileInfo::exists(report_path));
    QVERIFY(!report_path.startsWith(QCoreApplication::applicationDirPath() + '/'));
    QVERIFY(report_path.endsWith(QStringLiteral("_BAD_Report.txt")));
    const QString text = Report_Text(report_path);
    // A completed scan writes a blank line before the sector lines, gives the exclusive end 2048
    // with the last checked sector 2047, and names the block size.
    QVERIFY2(text.contains(QStringLiteral("\r\n\r\n◆ 시작섹터: 0\r\n◆ 종료섹터: 2048 (마지막 검사 섹터 2047)\r\n◆ 블록크기: 128 Sector")), qPrintable(text));

    // The folder goes with the window.
    const QString run_folder = QFileInfo(report_path).path();
    // Destroying the form removes the run's temporary folder with the report in it.
    window.form.reset();
    QVERIFY(!QFileInfo::exists(run_folder));
}

void TForm1_Work_Test::drive_gone_during_a_scan_ends_it_as_stopped() {
    Image_Window window;
    // 64 blocks of 10 ms; block 2 is bad, and the drive is found gone when block 40 fails.
    const std::string image = Make_Image(window.folder, "leaving.img", 4 << 20,
                                         "slow 0 8191 10\nread-error 256 256\nread-error 5120 5120\n");
    // 4 MiB is 8192 sectors, 64 blocks; sector 256 is block 2 and sector 5120 is block 40.
    Open_Window(window, {image});
    TForm1& form = *window.form;
    // Report box off: the report is written to the run's folder and shown without a folder prompt.
    window.Find<QCheckBox>("RzCheckBox16")->setChecked(false);

    window.Find<QPushButton>("RzBitBtn1")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    QTRY_VERIFY_WITH_TIMEOUT(window.Scan_Map()->Cell(3, 0) != Disk_Map::WHITE, WORKER_TIMEOUT_MS);  // the drive is open
    QVERIFY(QFile::remove(QString::fromStdString(image)));  // the open drive stays readable until block 40
    // The worker must end by itself after the drive is found gone, without a stop press.
    QTRY_VERIFY_WITH_TIMEOUT(form.Scan_Tab().Scan_Thread && form.Scan_Tab().Scan_Thread->isFinished(), WORKER_TIMEOUT_MS);
    QVERIFY(form.Scan_Tab().Scan_Idle);
    // The operator is told that the disk was detached during the scan and that the scan stops.
    QCOMPARE(window.dialogs.messages, QStringList({QStringLiteral("검사 중 디스크가 분리되었습니다.\r\n검사를 중단합니다.")}));
    QCOMPARE(form.Scan_Tab().Class_Count[BAD_CLASS], std::uint64_t(1));  // not the rest of the drive counted BAD
    const QString text = Report_Text(window.Opened_Path());
    // The report ends at sector 5120, the start of block 40, written in the stopped form with "
    // Sector" after the number.
    QVERIFY2(text.contains(QStringLiteral("\r\n◆ 시작섹터: 0\r\n◆ 종료섹터: 5120 Sector")), qPrintable(text));
}

void TForm1_Work_Test::refused_scan_start_leaves_the_scan_idle_data() {
    // One row per refusal; maps_cleared says whether the start cleared the map and counts before
    // refusing.
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<int>("block_item");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("maps_cleared");
    // The image has 2048 sectors.
    QTest::newRow("end not after start") << qint64(100) << qint64(100) << 7 << BAD_RANGE << false;
    QTest::newRow("end past the drive") << qint64(0) << qint64(2048) << 7 << BAD_RANGE << false;
    QTest::newRow("negative end") << qint64(0) << qint64(-1) << 7 << BAD_RANGE << false;
    // Only this refusal comes after the map and counters are cleared, so only here they are found
    // reset.
    QTest::newRow("smaller than one block") << qint64(0) << qint64(100) << 7 << SMALLER_THAN_BLOCK << true;
    // -1 leaves the block size combo with no selection.
    QTest::newRow("no block size") << qint64(0) << qint64(1000) << -1 << NO_BLOCK_SIZE << false;
}

// Each row presses start once and expects one message, no worker and nothing opened.
void TForm1_Work_Test::refused_scan_start_leaves_the_scan_idle() {
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(int, block_item);
    QFETCH(QString, message);
    QFETCH(bool, maps_cleared);
    Image_Window window;
    Open_Window(window, {Make_Image(window.folder, "drive.img", 1 << 20)});
    TForm1& form = *window.form;
    Set_Range(window, start, end);
    window.Find<QComboBox>("RzComboBox2")->setCurrentIndex(block_item);
    // A blue cell and a count of 7 mark the state before the press, so a refused start that clears
    // them is caught.
    window.Scan_Map()->Set_Cell(0, 0, 0x0000FF);
    form.Scan_Tab().Class_Count[0] = 7;

    window.Find<QPushButton>("RzBitBtn1")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    QCOMPARE(window.dialogs.messages, QStringList({message}));
    QVERIFY(form.Scan_Tab().Scan_Idle);
    // A refused start never creates a worker.
    QVERIFY(!form.Scan_Tab().Scan_Thread);
    QCOMPARE(window.Scan_Map()->Cell(0, 0), maps_cleared ? Disk_Map::WHITE : Disk_Map::Cell_Colour(0x0000FF));
    QCOMPARE(form.Scan_Tab().Class_Count[0], std::uint64_t(maps_cleared ? 0 : 7));
    QVERIFY(window.dialogs.opened.isEmpty());
}

// The end field is the last sector to read in every mode: the drive's last sector can be
// scanned alone in a custom range; the result list names the block, its partition and cause.
void TForm1_Work_Test::custom_range_reaches_the_last_sector_and_lists_its_bad_block() {
    Image_Window window;
    // The only fault is the drive's last sector, 2047.
    const std::string image = Make_Image(window.folder, "last.img", 1 << 20, "read-error 2047 2047\n");
    // The partition runs from sector 1024 to 2047, so the bad sector lies in its first partition.
    Write_Mbr_Partition(image, 1024, 1024);
    Open_Window(window, {image});
    TForm1& form = *window.form;
    QTemporaryDir kept;
    window.dialogs.folder = kept.path();
    // With the report box on, the folder is asked for before the scan starts.
    window.Find<QCheckBox>("RzCheckBox16")->setChecked(true);
    // 1920 to 2047 inclusive is 128 sectors, exactly one block at the block size the scans here
    // use.
    Set_Range(window, 1920, 2047);

    window.Find<QPushButton>("RzBitBtn1")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    QCOMPARE(window.dialogs.folder_prompts, QStringList({REPORT_PROMPT}));  // asked before the scan, not after
    // The single folder prompt is still the only one once the worker has finished, so none was
    // asked for after the scan.
    QTRY_VERIFY_WITH_TIMEOUT(form.Scan_Tab().Scan_Thread && form.Scan_Tab().Scan_Thread->isFinished(), WORKER_TIMEOUT_MS);
    QCOMPARE(form.Scan_Tab().Class_Count[BAD_CLASS], std::uint64_t(1));
    QCOMPARE(window.dialogs.folder_prompts.size(), 1);
    QCOMPARE(Report_Files(kept.path(), "_BAD_Report.txt").size(), 1);

    // The result dialog is found by object name as a child of the form and shown without blocking
    // the window.
    auto* result = form.findChild<QDialog*>("Scan_Result_Dialog");
    QVERIFY(result && result->isVisible());
    QVERIFY(!result->isModal());
    const QString summary = result->findChild<QLabel*>()->text();
    QVERIFY2(summary.contains(QStringLiteral("검사가 완료되었습니다.")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("B A D 블록: 1")), qPrintable(summary));
    auto* list = result->findChild<QTreeWidget*>("Bad_Block_List");
    QCOMPARE(list->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = list->topLevelItem(0);
    // The row gives the block's first sector 1920, the partition name made from the image name
    // with p1, the cause and the failing sector 2047.
    QCOMPARE(row->text(0), QStringLiteral("1920"));
    QCOMPARE(row->text(2), QStringLiteral("last.imgp1"));
    QCOMPARE(row->text(3), QStringLiteral("매체 오류"));
    QCOMPARE(row->text(4), QStringLiteral("2047"));

    // At the end the map shows the whole range: one block of 128 sectors fills every cell, BAD.
    QCOMPARE(window.Scan_Map()->Cell(0, 0), Disk_Map::Cell_Colour(Class_Colour(BAD_CLASS)));
    QCOMPARE(window.Scan_Map()->Cell(SCAN_MAP_COLUMNS - 1, SCAN_MAP_ROWS - 1), Disk_Map::Cell_Colour(Class_Colour(BAD_CLASS)));

    // The list closes by its own button and by Escape.
    QTest::mouseClick(result->findChild<QPushButton*>("Close_Button"), Qt::LeftButton);
    // The dialog closes by its button and again, after being shown once more, by Escape.
    QVERIFY(!result->isVisible());
    result->show();
    QTest::keyClick(result, Qt::Key_Escape);
    QVERIFY(!result->isVisible());
}

// A drive that takes its time over every ATA command: loading the list, selecting the drive,
// the check before a scan and the checks before an erase wait for it off the window thread,
// and the window's timers keep firing meanwhile.
void TForm1_Work_Test::slow_drive_leaves_the_window_responsive() {
    // Must match the ata-delay written into the fault model; the elapsed checks below are
    // multiples of it.
    constexpr int ATA_DELAY_MS = 600;
    constexpr int TICK_MS = 20;
    Image_Window window;
    const std::string image = Make_Image(window.folder, "slow_ata.img", 1 << 20, "ata-delay 600\n");
    // Gives the image 512-byte zeroed answers for IDENTIFY, SMART data and thresholds, so each of
    // these commands reaches the delayed ATA channel.
    for (const std::string& sidecar : {Identify_Sidecar(image), Smart_Data_Sidecar(image), Smart_Thresholds_Sidecar(image)}) {
        QFile block(QString::fromStdString(sidecar));
        QVERIFY(block.open(QIODevice::WriteOnly) && block.write(QByteArray(512, '\0')) == 512);
    }
    // The timer runs on the window thread, so it only ticks while that thread keeps its event loop
    // running.
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(TICK_MS);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start();
    QElapsedTimer clock;
    // The press returns at once; the drive work it started ends at least one delay later,
    // with the timer ticking all along.
    const auto expect_ticking = [&](qint64 least_delays, const std::function<void()>& press) {
        ticks = 0;
        clock.restart();
        press();
        // The press must return before one delay has passed, so the drive was not waited for on
        // the window thread.
        QVERIFY2(clock.elapsed() < ATA_DELAY_MS, "the press waited for the drive");
        QVERIFY(window.form->Drive_Work_Running());
        // RzPanel4 is shown while the drive work runs and hidden again once it ends.
        QVERIFY(!window.Find<QWidget>("RzPanel4")->isHidden());
        QVERIFY(Drive_Work_Ended(*window.form));
        const qint64 waited = clock.elapsed();
        QVERIFY2(waited >= least_delays * ATA_DELAY_MS, qPrintable(QString::number(waited)));
        // At least a quarter of the ideal tick count is required: waiting 1200 ms ideally gives 60
        // ticks, so 15 must arrive.
        QVERIFY2(ticks >= waited / TICK_MS / 4, qPrintable(QString("%1 ticks in %2 ms").arg(ticks).arg(waited)));
        QVERIFY(window.Find<QWidget>("RzPanel4")->isHidden());
    };

    clock.start();
    // Loading issues three delayed commands, hence at least 1800 ms elapsed.
    Open_Window(window, {image});  // IDENTIFY on the listing, SMART data and thresholds on showing
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= 3 * ATA_DELAY_MS, qPrintable(QString::number(waited)));
    QVERIFY2(ticks >= waited / TICK_MS / 4, qPrintable(QString("%1 ticks in %2 ms").arg(ticks).arg(waited)));

    // The SMART read of a selection.
    expect_ticking(2, [&] { window.form->Disk_Button.front()->click(); });
    // A failed QVERIFY inside the lambda returns only from the lambda, so this check stops the
    // test after a failure.
    if (QTest::currentTestFailed())
        return;

    // The check that the chosen drive is still there, before a scan.
    window.Find<QCheckBox>("RzCheckBox16")->setChecked(false);
    expect_ticking(1, [&] { window.Find<QPushButton>("RzBitBtn1")->click(); });
    if (QTest::currentTestFailed())
        return;
    // The scan worker must finish before the erase press, because the erase is refused while a
    // scan runs.
    QTRY_VERIFY_WITH_TIMEOUT(window.form->Scan_Tab().Scan_Thread && window.form->Scan_Tab().Scan_Thread->isFinished(),
                             WORKER_TIMEOUT_MS);

    // The checks before an erase: the exclusive open, IDENTIFY on that handle, the users. The
    // question comes once they are done; a no starts nothing.
    window.dialogs.answers = {false};
    expect_ticking(1, [&] { window.Find<QPushButton>("RzBitBtn2")->click(); });
    if (QTest::currentTestFailed())
        return;
    // Exactly one question was asked, after the checks, and nothing started.
    QCOMPARE(window.dialogs.questions.size(), 1);
    QVERIFY(!window.form->Erase_Tab().Erase_Thread);
    QCOMPARE(int(window.form->Erase_Tab().Erase_Idle), 1);
}

void TForm1_Work_Test::partition_choice_scans_every_sector_of_the_partition() {
    Image_Window window;
    // 2 MiB is 4096 sectors; the partition covers sectors 100 to 1099.
    const std::string image = Make_Image(window.folder, "parted.img", 2 << 20);
    Write_Mbr_Partition(image, 100, 1000);
    Open_Window(window, {image});
    TForm1& form = *window.form;
    window.Find<QCheckBox>("RzCheckBox16")->setChecked(false);
    window.Find<QComboBox>("RzComboBox2")->setCurrentIndex(3);  // 8 sectors: 125 blocks

    // Choosing the partition option enables the partition combo.
    window.Find<QRadioButton>("RzRadioButton7")->setChecked(true);
    auto* partitions = window.Find<QComboBox>("RzComboBox1");
    QVERIFY(partitions->isEnabled());
    QCOMPARE(partitions->count(), 1);
    partitions->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which a user's choice would, so the signal is
    // emitted by hand to fill the range.
    emit partitions->activated(0);
    QVERIFY(Drive_Work_Ended(*window.form));
    // The range fields take the partition's first and last sectors, 100 and 1099, the end
    // inclusive.
    QCOMPARE(window.Find<Numeric_Edit>("RzNumericEdit1")->IntValue(), qint64(100));
    QCOMPARE(window.Find<Numeric_Edit>("RzNumericEdit2")->IntValue(), qint64(1099));

    window.Find<QPushButton>("RzBitBtn1")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    // Idle comes with the controls; the report is written after them, before the worker ends.
    QTRY_VERIFY_WITH_TIMEOUT(form.Scan_Tab().Scan_Thread && form.Scan_Tab().Scan_Thread->isFinished(), WORKER_TIMEOUT_MS);
    QVERIFY(form.Scan_Tab().Scan_Idle);
    std::uint64_t blocks = 0;
    for (std::uint64_t count : form.Scan_Tab().Class_Count)
        blocks += count;
    // 1000 sectors in blocks of 8 gives 125 blocks, each counted in exactly one class.
    QCOMPARE(blocks, std::uint64_t(125));
    const QString text = Report_Text(window.Opened_Path());
    // The report gives the exclusive end 1100 and the last checked sector 1099.
    QVERIFY2(text.contains(QStringLiteral("◆ 시작섹터: 100\r\n◆ 종료섹터: 1100 (마지막 검사 섹터 1099)\r\n")), qPrintable(text));
    // The end puts the set-up back to the whole drive.
    QVERIFY(window.Find<QRadioButton>("RzRadioButton5")->isChecked());
    QCOMPARE(window.Find<Numeric_Edit>("RzNumericEdit1")->IntValue(), qint64(0));
    // After the scan the whole drive is selected again: 0 to 4095, the last of 4096 sectors.
    QCOMPARE(window.Find<Numeric_Edit>("RzNumericEdit2")->IntValue(), qint64(4095));
    QVERIFY(!partitions->isEnabled());
}

void TForm1_Work_Test::declined_erase_starts_nothing_data() {
    // answers are the queued replies to the questions in order, and questions the texts expected
    // to have been asked.
    QTest::addColumn<bool>("quick");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("questions");
    // Each question names the drive first: model, serial, size (a 1 MiB image without IDENTIFY).
    const QString drive = QStringLiteral("모델: Removable Drive\r\n시리얼: None\r\n크기: 1 MB (2048 섹터)\r\n\r\n");
    // A quick erase asks once; a full erase asks a second time only after a yes to the first.
    QTest::newRow("quick, no") << true << QList<bool>{false} << QStringList{drive + QUICK_QUESTION};
    QTest::newRow("full, no") << false << QList<bool>{false} << QStringList{drive + FULL_QUESTION};
    QTest::newRow("full, yes then no") << false << QList<bool>{true, false}
                                       << QStringList{drive + FULL_QUESTION, drive + FULL_SECOND_QUESTION};
}

void TForm1_Work_Test::declined_erase_starts_nothing() {
    QFETCH(bool, quick);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, questions);
    Image_Window window;
    const std::string image = Make_Image(window.folder, "keep.img", 1 << 20);
    Open_Window(window, {image});
    TForm1& form = *window.form;
    // RzRadioButton8 selects the quick erase and RzRadioButton9 the full erase.
    window.Find<QRadioButton>(quick ? "RzRadioButton8" : "RzRadioButton9")->setChecked(true);
    window.dialogs.answers = answers;
    // Cells set to 0 on both maps; the press leaves both white even when every question is
    // declined.
    window.Scan_Map()->Set_Cell(1, 1, 0);
    window.Erase_Map()->Set_Cell(1, 1, 0);

    window.Find<QPushButton>("RzBitBtn2")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    QCOMPARE(window.dialogs.questions, questions);
    // Every question carries the same question caption.
    QCOMPARE(window.dialogs.question_captions, QStringList(questions.size(), QUESTION_CAPTION));
    QCOMPARE(int(form.Erase_Tab().Erase_Idle), 1);
    QVERIFY(!form.Erase_Tab().Erase_Thread);
    QCOMPARE(window.Scan_Map()->Cell(1, 1), Disk_Map::WHITE);
    QCOMPARE(window.Erase_Map()->Cell(1, 1), Disk_Map::WHITE);
    // Every byte still holds the fill 0x5A, so a declined erase wrote nothing.
    QCOMPARE(File_Bytes(QString::fromStdString(image)), QByteArray(1 << 20, '\x5A'));
    QVERIFY(window.dialogs.messages.isEmpty());
}

void TForm1_Work_Test::refused_erase_says_why_data() {
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("message");
    // Each refusal name selects one way to make the erase checks fail before any question.
    QTest::newRow("system disk") << "system" << QStringLiteral("OS가 설치된 디스크는 삭제할 수 없습니다.");
    QTest::newRow("in use") << "busy"
                            << QStringLiteral("사용 중인 디스크는 삭제할 수 없습니다.\r\n마운트를 해제한 후 다시 시도해 주세요.");
    QTest::newRow("gone") << "gone" << QStringLiteral("디바이스가 존재하지 않습니다.\r\n 새로 고침 후 사용해 주세요.");
}

void TForm1_Work_Test::refused_erase_says_why() {
    QFETCH(QString, refusal);
    QFETCH(QString, message);
    Image_Window window;
    const std::string image = Make_Image(window.folder, "held.img", 1 << 20);
    // Only the busy row uses the drive system that refuses exclusive opens.
    Open_Window(window, {image}, refusal == "busy");
    if (refusal == "system")
        window.volumes->system_volume = image;  // the running system rests on the drive itself
    if (refusal == "gone")
        QVERIFY(QFile::remove(QString::fromStdString(image)));
    // Yes to both questions, so if the refusal came after the questions the erase would run; none
    // is expected to be asked.
    window.dialogs.answers = {true, true};

    window.Find<QPushButton>("RzBitBtn2")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    QCOMPARE(window.dialogs.messages, QStringList({message}));
    QVERIFY(window.dialogs.questions.isEmpty());
    QCOMPARE(int(window.form->Erase_Tab().Erase_Idle), 1);
    QVERIFY(!window.form->Erase_Tab().Erase_Thread);
}

void TForm1_Work_Test::quick_erase_reinitialises_a_gpt_disk() {
    // Searched in the usual system folders too, since they may be missing from the test's PATH.
    const QString sfdisk = QStandardPaths::findExecutable("sfdisk", {"/usr/sbin", "/sbin", "/usr/bin"});
    if (sfdisk.isEmpty())
        QSKIP("needs sfdisk to write a GPT");
    Image_Window window;
    // A zeroed 8 MiB image that sfdisk turns into a GPT disk with a 2 MiB partition and one
    // filling the rest.
    const std::string image = Make_Image(window.folder, "gpt.img", 8 << 20, nullptr, '\0');
    QProcess table;
    table.start(sfdisk, {"--quiet", QString::fromStdString(image)});
    // The script goes to sfdisk on its standard input; closing the write channel ends the input so
    // sfdisk can finish.
    table.write("label: gpt\n,2MiB\n,\n");
    table.closeWriteChannel();
    QVERIFY(table.waitForFinished(30000) && table.exitCode() == 0);
    Open_Window(window, {image});
    TForm1& form = *window.form;
    // Quick erase: one question, answered yes.
    window.Find<QRadioButton>("RzRadioButton8")->setChecked(true);
    window.dialogs.answers = {true};

    window.Find<QPushButton>("RzBitBtn2")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    // The end message arrives from the worker, so it is waited for rather than checked at once.
    QTRY_COMPARE_WITH_TIMEOUT(window.dialogs.messages.size(), 1, WORKER_TIMEOUT_MS);
    QCOMPARE(window.dialogs.messages[0], QStringLiteral("     * 빠른 삭제 완료 * "));
    QCOMPARE(window.dialogs.captions[0], RESULT_CAPTION);
    // Erase_Idle is read only after the worker finished, when the end of the erase has been
    // handled.
    QTRY_VERIFY_WITH_TIMEOUT(form.Erase_Tab().Erase_Thread->isFinished(), WORKER_TIMEOUT_MS);
    QCOMPARE(int(form.Erase_Tab().Erase_Idle), 1);

    const QByteArray bytes = File_Bytes(QString::fromStdString(image));
    QCOMPARE(bytes.mid(440, 4), QByteArray("\x0F\x27\x00\x00", 4));  // disk signature 9999
    QCOMPARE(bytes.mid(510, 2), QByteArray("\x55\xAA"));
    // The first MiB after the MBR and the last MiB of the image are all zero, so both the primary
    // and the backup tables are gone.
    QCOMPARE(bytes.mid(512, (1 << 20) - 512), QByteArray((1 << 20) - 512, '\0'));  // primary GPT gone
    QCOMPARE(bytes.right(1 << 20), QByteArray(1 << 20, '\0'));                     // backup GPT gone
}

void TForm1_Work_Test::full_erase_tells_the_truth_data() {
    QTest::addColumn<QString>("faults");
    QTest::addColumn<bool>("verify");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("black_cell");
    // 4 MiB is 8192 sectors, the count the read-back reports when every sector reads as zero.
    const QString clean_read_back = QStringLiteral("\r\n\r\n읽기 검증: 이상 없음 (8192 섹터 모두 0)");
    // Without failures the heading says the full erase completed; without read-back the message
    // has no read-back line at all.
    QTest::newRow("every write done, read back")
        << "" << true << QStringLiteral("\t* 전체 삭제 완료 * \r\n\r\n시작시간: ") << clean_read_back << false;
    QTest::newRow("every write done, no read-back")
        << "" << false << QStringLiteral("\t* 전체 삭제 완료 * \r\n\r\n시작시간: ") << QString() << false;
    // The block at 2 MiB of a 4 MiB drive: outside the edges the re-initialisation writes. Its
    // old bytes are read back: 128 sectors that are not zero.
    QTest::newRow("one write failed")
        << "write-error 4096 4096\n" << true << QStringLiteral("\t* 전체 삭제 실패 * \r\n\r\n쓰지 못한 블록: 1\r\n시작시간: ")
        << QStringLiteral("\r\n\r\n읽기 검증: 0 아닌 섹터 128, 읽을 수 없는 섹터 0") << true;
    // Sector 6000 cannot be read back, so one unreadable sector is reported and the erase counts
    // as failed.
    QTest::newRow("a block that does not read back")
        << "read-error 6000 6000\n" << true << QStringLiteral("\t* 전체 삭제 실패 * \r\n\r\n시작시간: ")
        << QStringLiteral("\r\n\r\n읽기 검증: 0 아닌 섹터 0, 읽을 수 없는 섹터 1") << true;
}

// The end message tells the read-back's finding; the map shows it; the report of the erase
// is written as a new file and shown.
void TForm1_Work_Test::full_erase_tells_the_truth() {
    QFETCH(QString, faults);
    QFETCH(bool, verify);
    QFETCH(QString, heading);
    QFETCH(QString, ending);
    QFETCH(bool, black_cell);
    Image_Window window;
    const QByteArray fault_text = faults.toUtf8();
    // An empty fault text becomes nullptr, so the clean rows get no sidecar.
    const std::string image = Make_Image(window.folder, "full.img", 4 << 20, faults.isEmpty() ? nullptr : fault_text.constData());
    Open_Window(window, {image});
    TForm1& form = *window.form;
    window.dialogs.answers = {true, true};
    // The read-back box starts checked; each row then sets it to its own value.
    QVERIFY(window.Find<QCheckBox>("RzCheckBox17")->isChecked());  // the read-back is the default
    window.Find<QCheckBox>("RzCheckBox17")->setChecked(verify);
    QTemporaryDir kept;
    // The report folder prompt is answered with this folder, so the report and certificate land
    // here.
    window.dialogs.folder = kept.path();

    window.Find<QPushButton>("RzBitBtn2")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    QTRY_COMPARE_WITH_TIMEOUT(window.dialogs.messages.size(), 1, WORKER_TIMEOUT_MS);
    // The message must start with the row's heading and, when the row has an ending, end with it;
    // without one, no read-back line may appear.
    QVERIFY2(window.dialogs.messages[0].startsWith(heading), qPrintable(window.dialogs.messages[0]));
    QVERIFY2(ending.isEmpty() ? !window.dialogs.messages[0].contains(QStringLiteral("읽기 검증"))
                              : window.dialogs.messages[0].endsWith(ending),
             qPrintable(window.dialogs.messages[0]));
    QCOMPARE(window.dialogs.captions[0], RESULT_CAPTION);
    QTRY_VERIFY_WITH_TIMEOUT(form.Erase_Tab().Erase_Thread->isFinished(), WORKER_TIMEOUT_MS);
    QCOMPARE(int(form.Erase_Tab().Erase_Idle), 1);
    // The erase tab and RzCheckBox18 are enabled again once the worker ended.
    QVERIFY(window.Find<QWidget>("TabSheet3")->isEnabled());
    QVERIFY(window.Find<QWidget>("RzCheckBox18")->isEnabled());

    // Every cell painted once the drive is done; black where a block failed.
    int black = 0;
    // The erase map is 160 by 64 cells; each one must be painted, and cells equal to 0 count as
    // black.
    for (int row = 0; row < 64; ++row)
        for (int column = 0; column < 160; ++column) {
            QVERIFY(window.Erase_Map()->Cell(column, row) != Disk_Map::WHITE);
            black += window.Erase_Map()->Cell(column, row) == 0;
        }
    QCOMPARE(black > 0, black_cell);
    // The progress label's wording shows whether the read-back ran.
    QVERIFY(window.Find<QLabel>("RzLabel17")->text().startsWith(verify ? QStringLiteral("검증 진행률 : ") : QStringLiteral("진행률 : ")));
    // Only an erase without a failed block is required to leave every byte zero.
    if (!black_cell)
        QCOMPARE(File_Bytes(QString::fromStdString(image)), QByteArray(4 << 20, '\0'));

    const QStringList reports = Report_Files(kept.path(), "_ERASE_Report.txt");
    QCOMPARE(reports.size(), 1);
    QCOMPARE(window.Opened_Path(), QDir(kept.path()).filePath(reports[0]));
    const QString text = Report_Text(window.Opened_Path());
    QVERIFY2(text.contains(QStringLiteral("\r\n◆ 삭제방법: 전체 삭제\r\n")), qPrintable(text));
    // With read-back the report gives the 8192 checked sectors; without it, it says no read-back
    // was done.
    QVERIFY(text.contains(verify ? QStringLiteral("\r\n◆ 검사섹터: 8192 Sector\r\n") : QStringLiteral("\r\n◆ 읽기검증: 하지 않음\r\n")));
    QCOMPARE(window.dialogs.folder_prompts, QStringList({REPORT_PROMPT}));
    const QStringList certificates = Report_Files(kept.path(), "_ERASE_Certificate.pdf");
    QCOMPARE(certificates.size(), 1);
    Expect_Korean_Pdf(QDir(kept.path()).filePath(certificates[0]));
}

// A quick erase leaves its report too; without the report check box it is only shown, from
// this run's folder.
void TForm1_Work_Test::quick_erase_report_is_shown_from_the_temporary_folder() {
    Image_Window window;
    const std::string image = Make_Image(window.folder, "quick.img", 4 << 20);
    Open_Window(window, {image});
    window.Find<QRadioButton>("RzRadioButton8")->setChecked(true);
    // With RzCheckBox18 off no folder is asked for and the report is shown from the run's folder.
    window.Find<QCheckBox>("RzCheckBox18")->setChecked(false);
    window.dialogs.answers = {true};

    window.Find<QPushButton>("RzBitBtn2")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    // Waits until the worker's report has been opened.
    QTRY_VERIFY_WITH_TIMEOUT(!window.dialogs.opened.isEmpty(), WORKER_TIMEOUT_MS);
    QVERIFY(window.dialogs.folder_prompts.isEmpty());
    const QString shown = window.Opened_Path();
    QVERIFY2(shown.endsWith("_ERASE_Report.txt"), qPrintable(shown));
    const QString text = Report_Text(shown);
    QVERIFY2(text.contains(QStringLiteral("\r\n◆ 삭제방법: 빠른 삭제\r\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\r\n◆ 결    과: 완료\r\n")));
    // Every line feed must follow a carriage return, so the report uses CRLF line ends throughout.
    QVERIFY(!text.contains(QRegularExpression("[^\r]\n")));
}

void TForm1_Work_Test::stopped_full_erase_says_so_without_deadlock() {
    Image_Window window;
    // Eight requests of 1 MiB, 300 ms each.
    const std::string image = Make_Image(window.folder, "slow.img", 8 << 20, "slow 0 16383 300\n");
    Open_Window(window, {image});
    TForm1& form = *window.form;
    // Yes to both questions of the full erase.
    window.dialogs.answers = {true, true};

    window.Find<QPushButton>("RzBitBtn2")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    // Not idle while the worker runs.
    QCOMPARE(int(form.Erase_Tab().Erase_Idle), 0);
    QTRY_VERIFY_WITH_TIMEOUT(window.Erase_Map()->Cell(0, 0) != Disk_Map::WHITE, WORKER_TIMEOUT_MS);
    // The erase tab and its settings are disabled during the erase, while RzBitBtn2 stays enabled
    // as the stop button.
    QVERIFY(!window.Find<QWidget>("TabSheet3")->isEnabled());
    QVERIFY(!window.Find<QWidget>("ScrollBox1")->isEnabled());
    QVERIFY(window.Find<QWidget>("RzBitBtn2")->isEnabled());
    // The speed label is filled while the erase runs.
    QVERIFY(window.Find<QLabel>("RzLabel18")->text().startsWith(QStringLiteral("속도 : ")));

    QElapsedTimer stop;
    stop.start();
    // The second press of RzBitBtn2 stops the erase; it must return within 5 s with the worker
    // gone.
    window.Find<QPushButton>("RzBitBtn2")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    QVERIFY2(stop.elapsed() < 5000, "the stop press waited too long");
    QVERIFY(!form.Erase_Tab().Erase_Thread);
    QCOMPARE(int(form.Erase_Tab().Erase_Idle), 1);
    // The stop is reported in one message with the stopped heading and the elapsed time.
    QCOMPARE(window.dialogs.messages.size(), 1);
    QVERIFY2(window.dialogs.messages[0].startsWith(QStringLiteral("\t* 전체 삭제 중단 * \r\n\r\n시작시간: ")),
             qPrintable(window.dialogs.messages[0]));
    QVERIFY(window.dialogs.messages[0].contains(QStringLiteral("\r\n소요시간: 00:00 0")));
    // The last cell of the erase map was never painted, so the erase stopped before the end of the
    // drive.
    QCOMPARE(window.Erase_Map()->Cell(159, 63), Disk_Map::WHITE);  // never reached
    QVERIFY(window.Find<QWidget>("TabSheet3")->isEnabled());
}

// The questions before an erase destroy data when answered yes: Return alone answers no.
void TForm1_Work_Test::questions_default_to_no() {
    // The desktop dialogs themselves, not the recording ones, so a real message box is shown.
    Desktop_Dialogs dialogs;
    bool default_is_no = false;
    // A zero timer fires once the box's own event loop runs, so it finds the box as the active
    // modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // The box's default button must be its No button.
        default_is_no = box->defaultButton() == box->button(QMessageBox::No);
        // Return presses the default button; Ask_Yes_No has to return false for it.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QVERIFY(!dialogs.Ask_Yes_No(nullptr, QStringLiteral("D-PROBE"), QStringLiteral("지울까요?")));
    QVERIFY(default_is_no);
}

// Its partitions gone from the list, the partition choice and the drive's button, with no refresh.
void TForm1_Work_Test::erased_drive_shows_as_it_now_is() {
    Image_Window window;
    const std::string image = Make_Image(window.folder, "parted.img", 4 << 20);
    // One partition from sector 2048 over 4096 sectors, 2 MiB, of the image's 8192.
    Write_Mbr_Partition(image, 2048, 4096);
    Open_Window(window, {image});
    TForm1& form = *window.form;
    auto* partitions = window.Find<QComboBox>("RzComboBox1");
    QCOMPARE(partitions->count(), 1);
    const QString partition = partitions->itemText(0);
    // Before the erase the partition's name shows in the combo and on the drive's button.
    QVERIFY(form.Disk_Button[0]->Caption().contains(partition));
    // An unmounted partition shows the size of its table entry (4096 sectors), not 0.
    const QTreeWidgetItem* volume = window.Find<QTreeWidget>("RzListView1")->topLevelItem(0);
    QCOMPARE((QStringList{volume->text(3), volume->text(4), volume->text(5)}), (QStringList{"2 MB", "N/A", "N/A"}));
    window.Find<QRadioButton>("RzRadioButton8")->setChecked(true);
    // Quick erase with one yes answer.
    window.dialogs.answers = {true};

    window.Find<QPushButton>("RzBitBtn2")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    // The worker must finish before the list and buttons are checked.
    QTRY_VERIFY_WITH_TIMEOUT(form.Erase_Tab().Erase_Thread && form.Erase_Tab().Erase_Thread->isFinished(), WORKER_TIMEOUT_MS);
    QVERIFY(Drive_Work_Ended(form));  // the volumes read again
    QCOMPARE(window.dialogs.messages, QStringList({QStringLiteral("     * 빠른 삭제 완료 * ")}));
    // After the erase the partition is gone from the combo and from the button caption without a
    // refresh.
    QCOMPARE(partitions->count(), 0);
    QVERIFY(!form.Disk_Button[0]->Caption().contains(partition));
    auto* volumes = window.Find<QTreeWidget>("RzListView1");
    // The volume list keeps one row, saying the drive has no partition.
    QCOMPARE(volumes->topLevelItemCount(), 1);
    QCOMPARE(volumes->topLevelItem(0)->text(1), NO_PARTITION);
}

void TForm1_Work_Test::closing_during_an_erase_asks_first() {
    Image_Window window;
    // 16384 sectors, with the slow range adding 20 ms per request, so the erase is still running
    // when close is tried.
    const std::string image = Make_Image(window.folder, "slow.img", 8 << 20, "slow 0 16383 20\n");
    Open_Window(window, {image});
    TForm1& form = *window.form;
    // Yes to both erase questions, then no to the close question.
    window.dialogs.answers = {true, true, false};

    window.Find<QPushButton>("RzBitBtn2")->click();
    QVERIFY(Drive_Work_Ended(*window.form));
    QTRY_VERIFY_WITH_TIMEOUT(window.Erase_Map()->Cell(0, 0) != Disk_Map::WHITE, WORKER_TIMEOUT_MS);
    // With the close question answered no, the window stays open and the erase keeps running.
    QVERIFY(!form.close());
    // The last question asked is the one about stopping the erase and closing.
    QCOMPARE(window.dialogs.questions.last(), CLOSE_QUESTION);
    QVERIFY(form.Erase_Tab().Erase_Thread && !form.Erase_Tab().Erase_Thread->isFinished());
    QCOMPARE(int(form.Erase_Tab().Erase_Idle), 0);
    // No end message yet, since the erase was not stopped.
    QVERIFY(window.dialogs.messages.isEmpty());

    // A single yes for the close question.
    window.dialogs.answers = {true};
    // A yes stops the erase and lets the window close; the worker is gone when close returns.
    QVERIFY(form.close());
    QVERIFY(!form.Erase_Tab().Erase_Thread);
    // One message is shown, saying the full erase was stopped.
    QCOMPARE(window.dialogs.messages.size(), 1);
    QVERIFY(window.dialogs.messages[0].startsWith(QStringLiteral("\t* 전체 삭제 중단 * ")));
    QCOMPARE(window.Erase_Map()->Cell(159, 63), Disk_Map::WHITE);  // never reached
}

// The question is asked at once; when the erase ends while it is open, it goes away and the
// window closes, with nothing left to stop.
void TForm1_Work_Test::an_erase_that_ends_takes_the_close_question_back() {
    Image_Window window;
    // 8192 sectors with 100 ms per request, slow enough for the close question to be asked while
    // the erase runs.
    const std::string image = Make_Image(window.folder, "slow.img", 4 << 20, "slow 0 8191 100\n");
    Open_Window(window, {image});
    TForm1& form = *window.form;
    // No read-back, so the erase ends after the writes.
    window.Find<QCheckBox>("RzCheckBox17")->setChecked(false);
    window.dialogs.answers = {true, true};

    window.Find<QPushButton>("RzBitBtn2")->click();
    QTRY_VERIFY_WITH_TIMEOUT(window.Erase_Map()->Cell(0, 0) != Disk_Map::WHITE, WORKER_TIMEOUT_MS);
    // From here the recorded question stays open until the dialogs withdraw it.
    window.dialogs.hold_questions_while_asked = true;
    // close returns true: the erase ended while the question was open, so the question was
    // withdrawn and nothing was left to stop.
    QVERIFY(form.close());
    QCOMPARE(window.dialogs.questions.last(), CLOSE_QUESTION);
    // The close question is the one withdrawn.
    QCOMPARE(window.dialogs.withdrawn, QStringList({CLOSE_QUESTION}));
    QTRY_VERIFY_WITH_TIMEOUT(form.Erase_Tab().Erase_Thread->isFinished(), WORKER_TIMEOUT_MS);
    // One end message, the completed heading, and every byte zero: the erase ran to its end.
    QCOMPARE(window.dialogs.messages.size(), 1);
    QVERIFY2(window.dialogs.messages[0].startsWith(QStringLiteral("\t* 전체 삭제 완료 * ")), qPrintable(window.dialogs.messages[0]));
    QCOMPARE(File_Bytes(QString::fromStdString(image)), QByteArray(4 << 20, '\0'));
}

// The folder for the report is chosen and tried before the erase: one that takes no file
// says so, and the drive keeps every byte.
void TForm1_Work_Test::an_erase_report_folder_that_takes_no_file_stops_the_erase() {
    Image_Window window;
    const std::string image = Make_Image(window.folder, "kept.img", 4 << 20);
    Open_Window(window, {image});
    TForm1& form = *window.form;
    // Report box on, so the folder is asked for before anything else.
    window.Find<QCheckBox>("RzCheckBox18")->setChecked(true);
    window.dialogs.answers = {true, true};
    // A folder that does not exist inside the temporary folder, so no report file can be written
    // there.
    window.dialogs.folder = window.folder.filePath("no such folder");

    window.Find<QPushButton>("RzBitBtn2")->click();
    QVERIFY(Drive_Work_Ended(form));
    // The folder was asked for once, and the refusal message is the only message.
    QCOMPARE(window.dialogs.folder_prompts, QStringList({REPORT_PROMPT}));
    QCOMPARE(window.dialogs.messages.size(), 1);
    QVERIFY2(window.dialogs.messages[0].startsWith(QStringLiteral("이 폴더에는 보고서를 저장할 수 없습니다.")),
             qPrintable(window.dialogs.messages[0]));
    QVERIFY(!form.Erase_Tab().Erase_Thread);
    QCOMPARE(int(form.Erase_Tab().Erase_Idle), 1);
    // Every byte keeps the fill 0x5A: the erase never started.
    QCOMPARE(File_Bytes(QString::fromStdString(image)), QByteArray(4 << 20, '\x5A'));
}

void TForm1_Work_Test::smart_report_goes_to_the_chosen_or_the_temporary_folder() {
    Image_Window window;
    // Built on the demo platform, whose drive files live in the window's temporary folder.
    window.form = std::make_unique<TForm1>(Make_Platform({.demo_folder = window.folder.path().toStdString()}), window.dialogs, [] {});
    window.form->FormActivate();
    QVERIFY(Drive_Work_Ended(*window.form));
    // The SMART list is read during loading, so the report has data to write.
    QVERIFY(!window.form->Disk_Probe.SMART_List.empty());
    QTemporaryDir chosen;
    window.dialogs.folder = chosen.path();

    auto* button = window.Find<QPushButton>("RzBitBtn4");
    // The report is written before click returns, so the files are checked without waiting.
    button->click();
    const QStringList kept = Report_Files(chosen.path(), "_SMART_Report.txt");
    QCOMPARE(kept.size(), 1);
    QCOMPARE(window.Opened_Path(), QDir(chosen.path()).filePath(kept[0]));
    const QString text = Report_Text(window.Opened_Path());
    // The report names the model of the first drive in the table.
    QVERIFY2(text.contains(QStringLiteral("◆ 모 델 명: ") + QString::fromStdString(window.form->Disk_Table[0].Model)),
             qPrintable(text));
    // The demo HDD counts bad sectors: its verdict and why, and the window says where the file went.
    QVERIFY2(text.contains(QStringLiteral("◆ 종합판정: 주의\r\n   - [주의] 5 Reallocated Sectors Count")), qPrintable(text));
    // The window says the SMART report was saved and gives the path it was written to.
    QCOMPARE(window.dialogs.messages, QStringList({QStringLiteral("SMART 보고서를 저장했습니다.\n") + window.Opened_Path()}));
    QCOMPARE(window.dialogs.folder_prompts, QStringList({REPORT_PROMPT}));

    window.dialogs.folder.clear();  // cancelled: this run's folder, not the root of the file system
    button->click();
    // With the folder prompt cancelled the report still goes to a real folder, neither the file
    // system root nor the chosen folder.
    const QFileInfo shown(window.Opened_Path());
    QVERIFY(shown.exists());
    QVERIFY(shown.path() != QStringLiteral("/"));
    QVERIFY(!shown.path().startsWith(chosen.path()));
    // The file starts with the UTF-16LE byte-order mark FF FE.
    QCOMPARE(File_Bytes(shown.filePath()).left(2), QByteArray("\xFF\xFE"));
}

// The demo HDD counts bad sectors (주의, yellow rows); the demo NVMe drive shows its health
// log as rows with explanations, its temperature and hours in the status group.
void TForm1_Work_Test::smart_tab_shows_the_verdict_and_nvme_health() {
    Image_Window window;
    window.form = std::make_unique<TForm1>(Make_Platform({.demo_folder = window.folder.path().toStdString()}), window.dialogs, [] {});
    window.form->FormActivate();
    QVERIFY(Drive_Work_Ended(*window.form));
    // The verdict button must be shown for the demo HDD, with its text and stylesheet colour.
    auto* verdict = window.Find<QPushButton>("SmartVerdictButton");
    auto* rows = window.Find<QTreeWidget>("RzListView2");
    auto* memo = window.Find<QPlainTextEdit>("RzMemo1");
    QVERIFY(!verdict->isHidden());
    QCOMPARE(verdict->text(), QStringLiteral("주의"));
    QVERIFY(verdict->styleSheet().contains("#ffd23f"));
    // Pressing the verdict puts its reasons in the memo.
    verdict->click();
    QVERIFY2(memo->toPlainText().contains(QStringLiteral("[주의] 5 Reallocated Sectors Count: 16개 섹터")),
             qPrintable(memo->toPlainText()));
    // Only rows with IDs 5, 197 and 198 get the yellow text in column 2; every other row must not.
    for (int i = 0; i < rows->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = rows->topLevelItem(i);
        const bool counts_bad_sectors = QStringList({"5", "197", "198"}).contains(row->text(1));
        QCOMPARE(row->foreground(2).color() == QColor(0xFF, 0xD2, 0x3F), counts_bad_sectors);
    }

    // Button 3 selects the demo NVMe drive; its SMART work runs as drive work and is waited for.
    QTest::mouseClick(window.form->Disk_Button[3], Qt::LeftButton);
    QVERIFY(Drive_Work_Ended(*window.form));
    QCOMPARE(verdict->text(), QStringLiteral("정상"));
    QVERIFY(!rows->isHidden());
    QCOMPARE(rows->topLevelItem(0)->text(2), QStringLiteral("치명적 경고"));
    QCOMPARE(rows->topLevelItem(4)->text(2), QStringLiteral("수명 사용률"));
    // The health log row 4 reads 7 % with the status Ok.
    QCOMPARE(rows->topLevelItem(4)->text(6), QStringLiteral("7 %"));
    QCOMPARE(rows->topLevelItem(4)->text(7), QStringLiteral("Ok"));
    QCOMPARE(window.Find<QLabel>("RzLabel42")->text(), QStringLiteral("온        도:  40 °C"));
    QCOMPARE(window.Find<QLabel>("RzLabel43")->text(), QStringLiteral("사용시간:  6,021시간"));
    // Selecting a row puts its explanation in the memo.
    rows->setCurrentItem(rows->topLevelItem(4));
    QVERIFY2(memo->toPlainText().contains(QStringLiteral("수명 사용률 \n\n제조사가 정한 쓰기 수명")),
             qPrintable(memo->toPlainText()));
}



// The self-test group on the demo HDD: a short test followed to its end and logged, one
// stopped, and one left running when the operator turns to another drive, then found again.
void TForm1_Work_Test::self_test_group_follows_stops_and_leaves_a_test_running() {
    Image_Window window;
    // The demo platform's drives are taken out, wrapped, and put back before the form is built.
    Platform platform = Make_Platform({.demo_folder = window.folder.path().toStdString()});
    // The demo HDD is the first enumerated drive; only its opens get the self-test behaviour.
    const std::string hdd = platform.drives->Enumerate().at(0).path;
    auto testing = std::make_unique<Self_Testing_Drives>(std::move(platform.drives), hdd);
    // The reference is taken before the unique_ptr moves; the wrapper object itself stays alive,
    // owned by the form through the platform.
    Self_Testing_Drives::State& drive = testing->state;
    platform.drives = std::move(testing);
    window.form = std::make_unique<TForm1>(std::move(platform), window.dialogs, [] {});
    window.form->FormActivate();
    QVERIFY(Drive_Work_Ended(*window.form));

    auto* group = window.Find<QGroupBox>("SelfTestGroup");
    auto* short_test = window.Find<QPushButton>("SelfTestShortButton");
    auto* extended_test = window.Find<QPushButton>("SelfTestExtendedButton");
    auto* stop = window.Find<QPushButton>("SelfTestStopButton");
    auto* progress = window.Find<QProgressBar>("SelfTestProgress");
    auto* status = window.Find<QLabel>("SelfTestStatus");
    auto* log = window.Find<QTreeWidget>("SelfTestLog");
    auto* poll = window.Find<QTimer>("SelfTestPollTimer");
    QVERIFY(group->isEnabled());
    QVERIFY(short_test->isEnabled() && extended_test->isEnabled() && !stop->isEnabled());
    // The demo HDD starts with three log entries, the newest shown first.
    QCOMPARE(log->topLevelItemCount(), 3);
    QCOMPARE(log->topLevelItem(0)->text(2), QStringLiteral("완료: 읽기 결함 발견"));
    QCOMPARE(log->topLevelItem(0)->text(5), QStringLiteral("300007"));

    short_test->click();
    // The first poll's SMART read reports 90 % left, shown as progress 10.
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("자가 검사 진행 중: 남은 양 90%"), WORKER_TIMEOUT_MS);
    QCOMPARE(progress->value(), 10);
    QVERIFY(stop->isEnabled() && !short_test->isEnabled() && !extended_test->isEnabled());
    QCOMPARE(poll->interval(), 12000);  // a tenth of the drive's two minutes
    // A 20 ms interval lets the two remaining polls run at once, taking the test to its end.
    poll->setInterval(20);
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("자가 검사가 끝났습니다: 오류 없이 완료"), WORKER_TIMEOUT_MS);
    QCOMPARE(progress->value(), 100);
    // Reading the log after the test ended adds one entry, shown first as a short test.
    QCOMPARE(log->topLevelItemCount(), 4);
    QCOMPARE(log->topLevelItem(0)->text(1), QStringLiteral("짧은 검사"));
    // Once the test ended the stop button is disabled and the poll timer stopped.
    QVERIFY(short_test->isEnabled() && !stop->isEnabled() && !poll->isActive());

    short_test->click();
    QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), WORKER_TIMEOUT_MS);
    // Stop sends the abort command; the drive counts it and stops running.
    stop->click();
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("자가 검사를 중지했습니다."), WORKER_TIMEOUT_MS);
    QCOMPARE(drive.aborts, 1u);
    QVERIFY(!drive.running);

    // A third test is started and left running while another drive is selected.
    short_test->click();
    QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), WORKER_TIMEOUT_MS);
    QVERIFY(window.dialogs.messages.isEmpty());
    // Leaving the drive sends no abort; one message says the test continues in the drive and the
    // result will appear in its self-test log.
    QTest::mouseClick(window.form->Disk_Button[1], Qt::LeftButton);
    QVERIFY(Drive_Work_Ended(*window.form));
    QCOMPARE(window.dialogs.messages,
             QStringList({QStringLiteral("자가 검사는 디스크 안에서 계속 진행됩니다.\r\n"
                                         "결과는 나중에 이 디스크의 자가 검사 기록에서 볼 수 있습니다.")}));
    QCOMPARE(drive.aborts, 1u);  // left running in the drive
    // The status line is empty for the other drive.
    QVERIFY(status->text().isEmpty());
    // Back on the HDD, the shared State still has a running test, so the status shows it in
    // progress and stop is enabled.
    QTest::mouseClick(window.form->Disk_Button[0], Qt::LeftButton);
    QVERIFY(Drive_Work_Ended(*window.form));
    QVERIFY(status->text().startsWith(QStringLiteral("자가 검사 진행 중")));
    QVERIFY(stop->isEnabled());
}

// Runs every test slot on one instance and returns the qExec result to the caller.
int Run_TForm1_Work_Test(int argc, char* argv[]) {
    TForm1_Work_Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tform1_work_test.moc"
