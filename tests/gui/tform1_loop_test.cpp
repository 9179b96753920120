// The window on a real block device: a loop device with two partitions, the first one a
// mounted ext4 volume, which the erase refuses. Needs root and util-linux; reports itself
// skipped otherwise.
#include "dialogs.h"
#include "drive_button.h"
#include "erase_panel.h"
#include "platform.h"
#include "tform1.h"
#include "window_wait.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <sys/statvfs.h>
#include <functional>
#include <unistd.h>

namespace {

// 77 is the exit status that test runners conventionally count as skipped rather than failed. main
// returns it whenever Missing_Prerequisite names something.
constexpr int SKIP_RETURN_CODE = 77;

// Records every message and question and answers every question with `answer`, so no dialog ever
// waits for a click.
class Silent_Dialogs : public Dialogs {
public:
    QStringList messages;
    QStringList questions;
    bool answer = false;               // to every question
    std::function<void()> on_question;  // runs while a question is open
    void Show_Message(QWidget*, const QString& text) override { messages << text; }
    void Show_Message_Box(QWidget*, const QString&, const QString& text) override { messages << text; }
    // The hook runs before the answer is returned. A test can therefore change the disk while the
    // window is still waiting for confirmation.
    bool Ask_Yes_No(QWidget*, const QString&, const QString& text) override {
        questions << text;
        if (on_question)
            on_question();
        return answer;
    }
    QString Select_Folder(QWidget*, const QString&) override { return {}; }
    void Open_Url(const QUrl&) override {}
};

// Waits up to 60 s. A timeout, crash or non-zero exit logs the program's stderr and returns false.
// On success the optional output gets stdout, trimmed, which removes the newline after losetup's
// device path.
bool Run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 process.readAllStandardError().constData());
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput().trimmed();
    return true;
}

// Returns an empty string when everything is present, otherwise the first missing thing, checking
// root before any tool. Each tool is searched on PATH, then in /usr/sbin and /sbin.
QString Missing_Prerequisite() {
    if (::geteuid() != 0)
        return "needs root for loop devices";
    for (const char* tool : {"losetup", "sfdisk", "partx", "mkfs.ext4", "mount", "umount"})
        if (QStandardPaths::findExecutable(tool).isEmpty() &&
            QStandardPaths::findExecutable(tool, {"/usr/sbin", "/sbin"}).isEmpty())
            return QStringLiteral("needs %1").arg(tool);
    return {};
}

// A loop device over a sparse 3 GB image: partition 1 (2 GiB) ext4 labelled DPROBE-T and
// mounted, partition 2 unformatted. Everything is undone when it goes.
class Loop_Drive {
public:
    // Each step returns false as soon as it fails. Whatever was already set up is recorded in
    // device_ and mounted_, so the destructor's Detach undoes exactly that much.
    bool Attach() {
        image_ = folder_.filePath("drive.img");
        QFile file(image_);
        // 3,000,000,000 bytes is about 2.79 GiB, so after partition 1's 2 GiB, partition 2 gets
        // roughly 0.79 GiB.
        if (!folder_.isValid() || !file.open(QIODevice::WriteOnly) || !file.resize(3'000'000'000LL))
            return false;
        file.close();
        QByteArray device;
        if (!Run("losetup", {"--find", "--show", image_}, &device))
            return false;
        device_ = QString::fromLocal8Bit(device);
        QProcess table;
        table.start("sfdisk", {"--quiet", device_});
        // sfdisk input: a DOS label, then partition 1 of 2 GiB and partition 2 with the rest, both
        // type L. Closing the write channel ends sfdisk's input.
        table.write("label: dos\n,2GiB,L\n,,L\n");
        table.closeWriteChannel();
        // This kernel reads no partition tables by itself: partx adds the partitions.
        if (!table.waitForFinished(60000) || table.exitCode() != 0 || !Run("partx", {"--add", device_}))
            return false;
        // mounted_ is assigned from the mount's result inside the && chain. It becomes true only
        // after a successful mount, and stays false when an earlier step stopped the chain.
        mount_point_ = folder_.filePath("mnt");
        return QDir().mkpath(mount_point_) && Run("mkfs.ext4", {"-q", "-L", "DPROBE-T", Partition(1)}) &&
               (mounted_ = Run("mount", {Partition(1), mount_point_}));
    }

    // Undoes the setup in reverse order: unmount, then remove the partition devices, then release
    // the loop device. Because the flag and device_ are cleared, a second call runs no commands.
    void Detach() {
        if (mounted_)
            Run("umount", {mount_point_});
        mounted_ = false;
        if (!device_.isEmpty()) {
            Run("partx", {"--delete", device_});
            Run("losetup", {"--detach", device_});
        }
        device_.clear();
    }

    ~Loop_Drive() { Detach(); }

    // The last path component: /dev/loop3 gives loop3, and Partition(2) then gives /dev/loop3p2.
    QString Name() const { return device_.section('/', -1); }
    QString Partition(int n) const { return device_ + "p" + QString::number(n); }
    const QString& Mount_Point() const { return mount_point_; }

private:
    QTemporaryDir folder_;
    QString image_, device_, mount_point_;
    bool mounted_ = false;
};

// Two images of one size, A and B, each full of its own letter; one loop device shows either.
class Swappable_Loop {
public:
    // Writes both images in full, each filled with its own letter, then attaches A. B stays on
    // disk only until Show swaps it in.
    bool Attach() {
        for (const char letter : {'A', 'B'}) {
            QFile file(Image(letter));
            if (!folder_.isValid() || !file.open(QIODevice::WriteOnly) || file.write(QByteArray(IMAGE_BYTES, letter)) != IMAGE_BYTES)
                return false;
        }
        QByteArray device;
        if (!Run("losetup", {"--find", "--show", Image('A')}, &device))
            return false;
        device_ = QString::fromLocal8Bit(device);
        return true;
    }
    // Another image behind the same loop device, as a swapped disk behind the same name.
    bool Show(char letter) {
        // The device path is passed to losetup explicitly, so the image is reattached under the
        // same name the window already listed.
        return Run("losetup", {"--detach", device_}) && Run("losetup", {device_, Image(letter)});
    }
    // Reads both files back whole. A single byte written through the loop device to either image
    // makes the comparison fail.
    bool Unchanged() const {
        for (const char letter : {'A', 'B'}) {
            QFile file(Image(letter));
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != QByteArray(IMAGE_BYTES, letter))
                return false;
        }
        return true;
    }
    ~Swappable_Loop() {
        if (!device_.isEmpty())
            Run("losetup", {"--detach", device_});
    }
    const QString& Device() const { return device_; }

private:
    // 16 << 20 = 16,777,216 bytes, 16 MiB per image.
    static constexpr qint64 IMAGE_BYTES = 16 << 20;
    QString Image(char letter) const { return folder_.filePath(QStringLiteral("%1.img").arg(letter)); }

    QTemporaryDir folder_;
    QString device_;
};

// Matches a button by the device path stored in Disk_Table at the button's Tag, not by its
// caption.
Drive_Button* Button_Of_Path(TForm1& form, const QString& path) {
    for (Drive_Button* button : form.Disk_Button)
        if (QString::fromStdString(form.Disk_Table[button->Tag()].Device_Path) == path)
            return button;
    return nullptr;
}

// Matches the caption's partition list, such as "Partition : loop3p1 loop3p2 ". The trailing space
// belongs to the caption format, as in the window tests' "sda1 sda2 ".
Drive_Button* Button_Of(TForm1& form, const QString& loop_name) {
    for (Drive_Button* button : form.Disk_Button)
        if (button->Caption().contains("Partition : " + loop_name + "p1 " + loop_name + "p2 "))
            return button;
    return nullptr;
}

// Decimal gigabytes, and megabytes below one (the used space here: not "0 GB").
QString Size(unsigned long long bytes) {
    // Integer division truncates: 2,147,483,648 bytes gives "2 GB", and 27,500,000 bytes gives "27
    // MB".
    return bytes >= 1'000'000'000ULL ? QString::number(bytes / 1'000'000'000ULL) + " GB"
                                     : QString::number(bytes / 1'000'000ULL) + " MB";
}

} // namespace

class TForm1_Loop_Test : public QObject {
    Q_OBJECT

private slots:
    void loop_drive_shows_its_volumes_and_leaves_with_a_refresh();
    void erase_reaches_only_the_chosen_disk();
};

// The drive chosen is image A behind a loop device; B takes its place before the erase starts,
// or while its last question is open (the erase's own handle then finds B): refused, both intact.
void TForm1_Loop_Test::erase_reaches_only_the_chosen_disk() {
    // The exact and only message both halves of each round expect from the refused erase.
    const QString MISSING = QStringLiteral("디바이스가 존재하지 않습니다.\r\n 새로 고침 후 사용해 주세요.");
    Swappable_Loop loop;
    QVERIFY(loop.Attach());
    Silent_Dialogs dialogs;
    dialogs.answer = true;
    TForm1 form(dprobe::Make_Platform({.include_loop = true, .demo_folder = std::nullopt}), dialogs, [] {});
    form.FormActivate();
    QVERIFY(Drive_Work_Ended(form));
    auto* method_quick = form.findChild<QRadioButton*>("RzRadioButton8");
    auto* method_full = form.findChild<QRadioButton*>("RzRadioButton9");
    auto* erase = form.findChild<QPushButton*>("RzBitBtn2");

    // Both erase methods go through both swap cases. `what` labels the failure messages by method.
    for (QRadioButton* method : {method_quick, method_full}) {
        const QString what = method == method_quick ? "quick" : "full";
        // Swapped after the choice, before the press.
        QVERIFY(loop.Show('A'));
        // The refresh makes the window list the loop device while it shows image A.
        form.Image7Click();
        QVERIFY(Drive_Work_Ended(form));
        QVERIFY(Button_Of_Path(form, loop.Device()));
        QTest::mouseClick(Button_Of_Path(form, loop.Device()), Qt::LeftButton);
        QVERIFY(Drive_Work_Ended(form));
        // B replaces A after the drive was clicked, so the window's choice was made on A.
        QVERIFY(loop.Show('B'));
        method->setChecked(true);
        dialogs.messages.clear();
        erase->click();
        QVERIFY(Drive_Work_Ended(form));
        QVERIFY2(dialogs.messages == QStringList({MISSING}), qPrintable(what + ": " + dialogs.messages.join('|')));
        // After the refusal the erase is back at Erase_Idle 1, and neither image has changed.
        QCOMPARE(int(form.Erase_Tab().Erase_Idle), 1);
        QVERIFY2(loop.Unchanged(), qPrintable(what));

        // Swapped while the question is open: the worker's handle sees it.
        form.Image7Click();
        QVERIFY(Drive_Work_Ended(form));
        QTest::mouseClick(Button_Of_Path(form, loop.Device()), Qt::LeftButton);
        QVERIFY(Drive_Work_Ended(form));
        method->setChecked(true);
        dialogs.messages.clear();
        // The swap back to A happens inside the last question, after the window's checks before
        // asking have passed. The erase thread's own handle must then notice the change.
        dialogs.on_question = [&] { QVERIFY(loop.Show('A')); };
        erase->click();
        QVERIFY(Drive_Work_Ended(form));
        // Cleared so that questions in the next round do not swap images again.
        dialogs.on_question = nullptr;
        // This time a worker thread was started. Its refusal arrives only after it finishes, so
        // the test polls for up to 20 s before checking the message.
        QVERIFY(form.Erase_Tab().Erase_Thread);
        QTRY_VERIFY_WITH_TIMEOUT(form.Erase_Tab().Erase_Thread->isFinished(), 20000);
        QVERIFY2(dialogs.messages == QStringList({MISSING}), qPrintable(what + ": " + dialogs.messages.join('|')));
        QVERIFY2(loop.Unchanged(), qPrintable(what));
    }
}

void TForm1_Loop_Test::loop_drive_shows_its_volumes_and_leaves_with_a_refresh() {
    Loop_Drive loop;
    QVERIFY(loop.Attach());
    Silent_Dialogs dialogs;
    TForm1 form(dprobe::Make_Platform({.include_loop = true, .demo_folder = std::nullopt}), dialogs, [] {});
    form.FormActivate();
    QVERIFY(Drive_Work_Ended(form));

    // The button is found by its two partitions, so other drives on the machine are not mistaken
    // for it.
    Drive_Button* button = Button_Of(form, loop.Name());
    QVERIFY2(button, "no drive button lists the loop device's two partitions");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(Drive_Work_Ended(form));
    // Clicking the button selects the whole disk, not a partition.
    QCOMPARE(QString::fromStdString(form.Selected_Path), "/dev/" + loop.Name());

    struct statvfs space {};
    QCOMPARE(::statvfs(loop.Mount_Point().toLocal8Bit().constData(), &space), 0);
    // f_blocks times f_frsize is the file system's total size. f_bavail is the space left to
    // unprivileged users. 1ULL forces 64-bit arithmetic before the multiplication.
    const unsigned long long total = 1ULL * space.f_blocks * space.f_frsize;
    const unsigned long long available = 1ULL * space.f_bavail * space.f_frsize;
    auto* volumes = form.findChild<QTreeWidget*>("RzListView1");
    QCOMPARE(volumes->topLevelItemCount(), 2);
    const QTreeWidgetItem* ext4 = volumes->topLevelItem(0);
    QCOMPARE(ext4->text(1), loop.Name() + "p1 ( DPROBE-T )");
    QCOMPARE(ext4->text(2), QStringLiteral("ext4"));
    QCOMPARE(ext4->text(3), Size(total));
    // Used space is total minus available, so the reserved blocks of ext4 count as used. Below 1
    // GB, Size shows megabytes.
    QCOMPARE(ext4->text(4), Size(total - available));
    QCOMPARE(ext4->text(5), Size(available));
    // The unformatted partition gets the default Korean label and N/A for its file system.
    QCOMPARE(volumes->topLevelItem(1)->text(1), loop.Name() + QStringLiteral("p2 ( 로컬 디스크 )"));
    QCOMPARE(volumes->topLevelItem(1)->text(2), QStringLiteral("N/A"));
    auto* partitions = form.findChild<QComboBox*>("RzComboBox1");
    QCOMPARE(partitions->count(), 2);
    // The partition combo lists partition names without /dev, in table order.
    QCOMPARE(partitions->itemText(0), loop.Name() + "p1");

    // A loop device carries no ATA commands: the click shows the SMART tab's failure texts.
    QCOMPARE(form.findChild<QTreeWidget*>("RzListView2")->topLevelItemCount(), 0);
    // The same failure texts the SMART tab shows for a drive that answers no ATA command.
    QCOMPARE(form.findChild<QLabel*>("RzLabel42")->text(), QStringLiteral("온        도:  N/A "));

    // The kernel refuses the exclusive open of a disk with a mounted partition: the erase says so
    // and asks nothing.
    form.findChild<QPushButton*>("RzBitBtn2")->click();
    QVERIFY(Drive_Work_Ended(form));
    QCOMPARE(dialogs.messages, QStringList({QStringLiteral("사용 중인 디스크는 삭제할 수 없습니다.\r\n마운트를 해제한 후 다시 시도해 주세요.")}));
    QVERIFY(dialogs.questions.isEmpty());
    // Nothing was asked and the erase stays idle.
    QCOMPARE(int(form.Erase_Tab().Erase_Idle), 1);

    // Detach removes the device before the refresh. The window learns of this only through
    // Image7Click, which then lists one drive fewer.
    const int drives_before = form.Disk_Count;
    loop.Detach();
    form.Image7Click();
    QVERIFY(Drive_Work_Ended(form));
    QVERIFY(!Button_Of(form, loop.Name()));
    QCOMPARE(form.Disk_Count, drives_before - 1);
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // When a prerequisite is missing, the program prints the reason and exits with 77 before any
    // QTest slot runs.
    if (const QString missing = Missing_Prerequisite(); !missing.isEmpty()) {
        std::printf("SKIPPED: %s\n", qPrintable(missing));
        return SKIP_RETURN_CODE;
    }
    TForm1_Loop_Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tform1_loop_test.moc"
