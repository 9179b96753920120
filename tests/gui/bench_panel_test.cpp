// The bench on image drives: scans and full erases of four drives at once, each with its
// report and document in the report folder, the one question that names every drive, the
// refusals, Stop for one and for all, a window that keeps serving its timers with eight
// drives busy, and drives that come and go while it works.
#include "bench_panel.h"
#include "fake_machine.h"
#include "image_drive.h"
#include "image_inventory.h"
#include "linux_host.h"
#include "tform1.h"
#include "window_wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace dprobe;
using namespace dprobe::test;

namespace {

constexpr int WORK_TIMEOUT_MS = 60000;  // generous: other builds may share the two cores
enum Column { DRIVE = 0, VERDICT = 5, STATE = 6, RESULT = 10 };
enum Summary_Column { SUMMARY_SCAN = 2, SUMMARY_ERASE = 3, SUMMARY_DOCUMENT = 4 };

std::string Make_Image(const QTemporaryDir& folder, const QString& name, qint64 bytes, const QByteArray& faults = {}) {
    const QString path = folder.filePath(name);
    QFile image(path);
    if (!image.open(QIODevice::WriteOnly) || image.write(QByteArray(bytes, '\x5A')) != bytes)
        qFatal("cannot write %s", qPrintable(path));
    if (!faults.isEmpty()) {
        QFile sidecar(QString::fromStdString(Faults_Sidecar(path.toStdString())));
        if (!sidecar.open(QIODevice::WriteOnly) || sidecar.write(faults) != faults.size())
            qFatal("cannot write the fault model of %s", qPrintable(path));
    }
    return path.toStdString();
}

bool All_Zero(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return bytes.count('\0') == bytes.size();
}

struct Bench_Window {
    QTemporaryDir images;
    QTemporaryDir reports;
    Recording_Dialogs dialogs;
    Fake_Volumes* volumes = nullptr;
    std::vector<std::string> paths;
    std::unique_ptr<TForm1> form;

    Bench_Panel& Bench() const { return form->Bench(); }
    QTreeWidget* Table() const { return form->findChild<QTreeWidget*>("BenchDrives"); }
    QTreeWidget* Summary() const { return form->findChild<QTreeWidget*>("BenchSummary"); }
    QTreeWidgetItem* Row(int k) const { return Table()->topLevelItem(k); }
    void Press(const char* button) const { form->findChild<QPushButton*>(button)->click(); }
    void Check(std::initializer_list<int> rows) const {
        for (int k = 0; k < Table()->topLevelItemCount(); ++k)
            Row(k)->setCheckState(DRIVE, std::find(rows.begin(), rows.end(), k) != rows.end() ? Qt::Checked : Qt::Unchecked);
    }
    QStringList States() const {
        QStringList states;
        for (int k = 0; k < Table()->topLevelItemCount(); ++k)
            states << Row(k)->text(STATE);
        return states;
    }
    QStringList Reports(const char* suffix) const {
        return QDir(reports.path()).entryList({QStringLiteral("*") + suffix}, QDir::Files);
    }
};

// The window on COUNT images of BYTES, each with FAULTS (the first one with FIRST_FAULTS), its
// bench writing into a folder of the test's, its verdicts read.
void Open_Bench(Bench_Window& window, int count, qint64 bytes, const QByteArray& faults = {},
                const QByteArray& first_faults = {}) {
    for (int k = 0; k < count; ++k)
        window.paths.push_back(Make_Image(window.images, QString("drive%1.img").arg(k), bytes,
                                          k == 0 && !first_faults.isEmpty() ? first_faults : faults));
    Platform platform;
    platform.drives = std::make_unique<Image_Drive_System>(window.paths, Linux_Image_File_Users);
    platform.inventory = std::make_unique<Image_Inventory>(*platform.drives);
    window.volumes = new Fake_Volumes;
    platform.volumes.reset(window.volumes);
    window.form = std::make_unique<TForm1>(std::move(platform), window.dialogs, [] {});
    window.form->FormActivate();
    if (!Drive_Work_Ended(*window.form) || !QTest::qWaitFor([&] { return !window.Bench().Busy(); }, WORK_TIMEOUT_MS))
        qFatal("the window did not finish loading");
    if (window.Table()->topLevelItemCount() != count)
        qFatal("the bench lists %d of %d drives", window.Table()->topLevelItemCount(), count);
    window.form->findChild<QLineEdit*>("BenchFolder")->setText(window.reports.path());
}

} // namespace

class Bench_Panel_Test : public QObject {
    Q_OBJECT

private slots:
    void scans_and_fully_erases_four_drives_at_once();
    void erase_names_every_drive_and_leaves_refused_ones_out();
    void window_keeps_ticking_with_eight_drives_busy_and_stops_one_or_all();
    void follows_drives_that_come_and_go();
};

// Four drives at once, each its own worker, each its report and document; then a full erase
// of all four after one question naming them all (two for a full erase).
void Bench_Panel_Test::scans_and_fully_erases_four_drives_at_once() {
    Bench_Window window;
    // 64 blocks of 64 KiB, each read taking 20 ms; the first drive has one unreadable sector.
    Open_Bench(window, 4, 4 << 20, "slow 0 8191 20\n", "slow 0 8191 20\nread-error 3000 3000\n");
    window.Check({0, 1, 2, 3});

    window.Press("BenchScanButton");
    QCOMPARE(window.States(), QStringList(4, QStringLiteral("검사 중")));
    QVERIFY(window.Bench().Busy());
    QTRY_VERIFY_WITH_TIMEOUT(!window.Bench().Busy(), WORK_TIMEOUT_MS);
    QCOMPARE(window.States(), QStringList(4, QStringLiteral("완료")));
    QCOMPARE(window.Row(0)->text(RESULT), QStringLiteral("BAD 블록 1개"));
    for (int k = 1; k < 4; ++k)
        QCOMPARE(window.Row(k)->text(RESULT), QStringLiteral("이상 없음"));
    QCOMPARE(window.Reports("_BAD_Report.txt").size(), 4);
    QCOMPARE(window.Reports("_CHECK_Report.pdf").size(), 4);
    QVERIFY(window.dialogs.folder_prompts.isEmpty());  // written without asking
    QCOMPARE(window.Summary()->topLevelItem(0)->text(SUMMARY_SCAN), QStringLiteral("BAD 블록 1개"));
    QVERIFY(window.Summary()->topLevelItem(3)->text(SUMMARY_DOCUMENT).endsWith("_CHECK_Report.pdf"));

    window.dialogs.answers = {true, true};
    window.Press("BenchFullEraseButton");
    QTRY_COMPARE_WITH_TIMEOUT(window.dialogs.questions.size(), 2, WORK_TIMEOUT_MS);
    for (const QString& question : window.dialogs.questions) {
        QVERIFY2(question.startsWith(QStringLiteral("디스크 4개:\r\n")), qPrintable(question));
        for (const std::string& path : window.paths)
            QVERIFY2(question.contains(QString::fromStdString(path) + QStringLiteral("  모델: Removable Drive  시리얼: None  크기: 4 MB (8192 섹터)")),
                     qPrintable(question));
    }
    QVERIFY(window.dialogs.questions[0].endsWith(QStringLiteral("모든 데이터가 삭제됩니다.\r\n계속 진행하시겠습니까?")));
    QVERIFY(window.dialogs.questions[1].endsWith(QStringLiteral("정말로 삭제하시겠습니까?")));
    QCOMPARE(window.States(), QStringList(4, QStringLiteral("삭제 중")));
    QTRY_VERIFY_WITH_TIMEOUT(!window.Bench().Busy(), WORK_TIMEOUT_MS);
    // The unreadable sector does not read back as zeros: that drive's erase failed, alone.
    QCOMPARE(window.States(), QStringList({QStringLiteral("실패"), QStringLiteral("완료"), QStringLiteral("완료"),
                                           QStringLiteral("완료")}));
    for (int k = 1; k < 4; ++k) {
        QCOMPARE(window.Row(k)->text(RESULT), QStringLiteral("전체 삭제 완료"));
        QVERIFY(All_Zero(window.paths[k]));
    }
    QCOMPARE(window.Reports("_ERASE_Report.txt").size(), 4);
    QCOMPARE(window.Reports("_ERASE_Certificate.pdf").size(), 4);
    QCOMPARE(window.Summary()->topLevelItem(1)->text(SUMMARY_ERASE), QStringLiteral("전체 삭제 완료"));
    QVERIFY(window.dialogs.messages.isEmpty());

    window.Press("BenchSaveSummaryButton");
    const QStringList summaries = window.Reports("_Summary.csv");
    QCOMPARE(summaries.size(), 1);
    QFile csv(QDir(window.reports.path()).filePath(summaries[0]));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines[2].contains(QStringLiteral(",이상 없음,전체 삭제 완료,")), qPrintable(lines[2]));
}

// A drive the erase must not touch is named and left out; the question names the others, and
// its default no writes nothing.
void Bench_Panel_Test::erase_names_every_drive_and_leaves_refused_ones_out() {
    Bench_Window window;
    Open_Bench(window, 3, 1 << 20);
    window.volumes->system_volume = window.paths[1];  // the running system rests on drive 1
    window.Check({0, 1, 2});
    window.dialogs.answers = {false};

    window.Press("BenchQuickEraseButton");
    QTRY_COMPARE_WITH_TIMEOUT(window.dialogs.questions.size(), 1, WORK_TIMEOUT_MS);
    QCOMPARE(window.dialogs.messages.size(), 1);
    QVERIFY2(window.dialogs.messages[0].contains(QString::fromStdString(window.paths[1]) +
                                                  QStringLiteral(": OS가 설치된 디스크는 삭제할 수 없습니다.")),
             qPrintable(window.dialogs.messages[0]));
    const QString question = window.dialogs.questions[0];
    QVERIFY2(question.startsWith(QStringLiteral("디스크 2개:\r\n")), qPrintable(question));
    QVERIFY(question.contains(QString::fromStdString(window.paths[0])));
    QVERIFY(!question.contains(QString::fromStdString(window.paths[1])));
    QVERIFY(question.contains(QString::fromStdString(window.paths[2])));
    QVERIFY(question.endsWith(QStringLiteral("파티션이 삭제됩니다.\r\n계속 진행하시겠습니까?")));
    QCOMPARE(window.Row(1)->text(STATE), QStringLiteral("거부됨"));
    QVERIFY(!window.Bench().Busy());
    for (const std::string& path : window.paths) {
        QFile image(QString::fromStdString(path));
        QVERIFY(image.open(QIODevice::ReadOnly));
        QCOMPARE(image.readAll(), QByteArray(1 << 20, '\x5A'));
    }
}

void Bench_Panel_Test::window_keeps_ticking_with_eight_drives_busy_and_stops_one_or_all() {
    constexpr int TICK_MS = 20;
    constexpr int WATCH_MS = 1500;
    Bench_Window window;
    // 128 blocks of 64 KiB, 50 ms each: several seconds per drive.
    Open_Bench(window, 8, 8 << 20, "slow 0 16383 50\n");
    window.Check({0, 1, 2, 3, 4, 5, 6, 7});
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(TICK_MS);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });

    window.Press("BenchScanButton");
    ticker.start();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(WATCH_MS);
    QCOMPARE(window.States(), QStringList(8, QStringLiteral("검사 중")));
    QVERIFY2(ticks >= clock.elapsed() / TICK_MS / 4, qPrintable(QString("%1 ticks in %2 ms").arg(ticks).arg(clock.elapsed())));

    window.Check({2});
    window.Press("BenchStopButton");
    QTRY_COMPARE_WITH_TIMEOUT(window.Row(2)->text(STATE), QStringLiteral("중지됨"), WORK_TIMEOUT_MS);
    QCOMPARE(window.Row(3)->text(STATE), QStringLiteral("검사 중"));
    QCOMPARE(window.Row(2)->text(RESULT), QStringLiteral("검사 중단"));

    window.Press("BenchStopAllButton");
    QTRY_VERIFY_WITH_TIMEOUT(!window.Bench().Busy(), WORK_TIMEOUT_MS);
    QCOMPARE(window.States(), QStringList(8, QStringLiteral("중지됨")));
    QCOMPARE(window.Reports("_BAD_Report.txt").size(), 8);  // a stopped scan is reported too
}

// Drives the system announces as plugged in or pulled: the drive list and the bench follow
// without the refresh, while the bench works; a drive pulled mid-scan ends its own job as
// removed, and the other one's scan goes on to its end.
void Bench_Panel_Test::follows_drives_that_come_and_go() {
    Bench_Window window;
    // Image drives stand for disks: an image file that is not there is a drive not plugged in,
    // and one deleted while open reads on until a read fails, then counts as pulled.
    for (int k = 0; k < 3; ++k)  // 64 blocks of 64 KiB, 20 ms each; the last one unreadable
        window.paths.push_back(Make_Image(window.images, QString("drive%1.img").arg(k), 4 << 20,
                                          "slow 0 8191 20\nread-error 8064 8191\n"));
    window.paths.push_back(window.images.filePath("plugged-later.img").toStdString());
    Platform platform;
    platform.drives = std::make_unique<Image_Drive_System>(window.paths, Linux_Image_File_Users);
    platform.inventory = std::make_unique<Image_Inventory>(*platform.drives);
    window.volumes = new Fake_Volumes;
    platform.volumes.reset(window.volumes);
    auto* watch = new Fake_Drive_Watch;
    platform.watch.reset(watch);
    window.form = std::make_unique<TForm1>(std::move(platform), window.dialogs, [] {});
    window.form->FormActivate();
    QVERIFY(Drive_Work_Ended(*window.form, WORK_TIMEOUT_MS));
    window.form->findChild<QLineEdit*>("BenchFolder")->setText(window.reports.path());
    QCOMPARE(window.Table()->topLevelItemCount(), 3);
    const QString verdict = window.Row(0)->text(VERDICT);
    QVERIFY(verdict != QStringLiteral("…"));

    Make_Image(window.images, "plugged-later.img", 1 << 20);
    watch->Announce(Drive_Change::Kind::Added, window.paths[3]);
    QTRY_COMPARE_WITH_TIMEOUT(window.Table()->topLevelItemCount(), 4, WORK_TIMEOUT_MS);
    QVERIFY(Drive_Work_Ended(*window.form, WORK_TIMEOUT_MS));
    QCOMPARE(window.form->Disk_Count, 4);
    QCOMPARE(window.Row(3)->text(DRIVE), QString::fromStdString(window.paths[3]));
    QCOMPARE(window.Row(3)->text(VERDICT), verdict);  // read as for the others

    window.Check({0, 1});
    window.Press("BenchScanButton");
    QCOMPARE(window.States()[0], QStringLiteral("검사 중"));
    QVERIFY(QFile::remove(QString::fromStdString(window.paths[0])));
    watch->Announce(Drive_Change::Kind::Removed, window.paths[0]);
    // The list follows while the bench works; the pulled drive's row stays with its job.
    QTRY_COMPARE_WITH_TIMEOUT(window.form->Disk_Count, 3, WORK_TIMEOUT_MS);
    QCOMPARE(window.Table()->topLevelItemCount(), 4);
    QTRY_VERIFY_WITH_TIMEOUT(!window.Bench().Busy(), WORK_TIMEOUT_MS);
    QCOMPARE(window.Row(0)->text(STATE), QStringLiteral("분리됨"));
    QCOMPARE(window.Row(1)->text(STATE), QStringLiteral("완료"));
    QCOMPARE(window.Row(1)->text(RESULT), QStringLiteral("BAD 블록 1개"));
    QCOMPARE(window.Row(2)->text(STATE), QStringLiteral("대기"));

    // A drive pulled with no job leaves the bench; the one pulled mid-job keeps its result.
    QVERIFY(QFile::remove(QString::fromStdString(window.paths[2])));
    watch->Announce(Drive_Change::Kind::Removed, window.paths[2]);
    QTRY_COMPARE_WITH_TIMEOUT(window.form->Disk_Count, 2, WORK_TIMEOUT_MS);
    QVERIFY(Drive_Work_Ended(*window.form, WORK_TIMEOUT_MS));
    QCOMPARE(window.Table()->topLevelItemCount(), 3);
    QCOMPARE(window.Row(0)->text(STATE), QStringLiteral("분리됨"));
    QCOMPARE(window.Row(1)->text(DRIVE), QString::fromStdString(window.paths[1]));
    QCOMPARE(window.Row(2)->text(DRIVE), QString::fromStdString(window.paths[3]));
    QCOMPARE(window.Summary()->topLevelItemCount(), 3);
    QVERIFY(window.dialogs.messages.isEmpty());
}

int Run_Bench_Panel_Test(int argc, char* argv[]) {
    Bench_Panel_Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "bench_panel_test.moc"
