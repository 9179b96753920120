// Saves the window, one PNG per tab: dprobe_gui_screenshots OUTPUT_FOLDER [--machine]
// On the demo drives by default, with the work tabs at work: the scan tab after a scan of the
// first drive, the erase tab during a full erase of the last one. --machine shows this machine's drives
// instead, with nothing started (needs root; DPROBE_INCLUDE_LOOP=1 adds loop devices).
#include "dialogs.h"
#include "disk_map.h"
#include "drive_button.h"
#include "erase_panel.h"
#include "platform.h"
#include "scan_panel.h"
#include "tform1.h"
#include "window_style.h"
#include "window_wait.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

namespace {

constexpr int SCAN_TAB = 3;
constexpr int ERASE_TAB = 4;

// Screenshots must not wait for anyone to click OK.
class Printing_Dialogs : public Dialogs {
public:
    void Show_Message(QWidget*, const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    void Show_Message_Box(QWidget* parent, const QString&, const QString& text) override { Show_Message(parent, text); }
    bool Ask_Yes_No(QWidget*, const QString&, const QString&) override { return true; }
    QString Select_Folder(QWidget*, const QString&) override { return {}; }
    void Open_Url(const QUrl&) override {}
};

// Lets the window run until `done` holds; false when it did not within the time.
template <typename Condition>
bool Wait_For(Condition done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

bool Show_Work(TForm1& form, int tab) {
    auto* map = form.findChild<Disk_Map*>(tab == SCAN_TAB ? "RzStringGrid1" : "RzStringGrid2");
    if (tab == SCAN_TAB) {
        form.findChild<QPushButton*>("RzBitBtn1")->click();
        return Wait_For([&] { return form.Scan_Tab().Scan_Thread && form.Scan_Tab().Scan_Thread->isFinished(); }, 300000);
    }
    // The smallest drive, the last in the list, is quick to erase.
    QTest::mouseClick(form.Disk_Button.back(), Qt::LeftButton);
    if (!Drive_Work_Ended(form, 300000))
        return false;
    form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(ERASE_TAB);
    form.findChild<QRadioButton*>("RzRadioButton9")->setChecked(true);
    form.findChild<QPushButton*>("RzBitBtn2")->click();
    // Caught when about a third of the map is written.
    return Wait_For([&] { return map->Cell(0, 20) != Disk_Map::WHITE; }, 300000);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool machine = argc == 3 && QString::fromLocal8Bit(argv[2]) == "--machine";
    if (argc != 2 && !machine) {
        std::fputs("usage: dprobe_gui_screenshots OUTPUT_FOLDER [--machine]\n", stderr);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    Apply_Window_Font(application);
    if (!Try_Set_Style(application)) {
        std::fputs("the window style is missing from the resources\n", stderr);
        return 1;
    }
    QTemporaryDir demo_folder;
    Printing_Dialogs dialogs;
    TForm1 form(dprobe::Make_Platform(machine ? dprobe::Platform_Options{.include_loop = qEnvironmentVariable("DPROBE_INCLUDE_LOOP") == "1", .demo_folder = std::nullopt}
                                        : dprobe::Platform_Options{.demo_folder = demo_folder.path().toStdString()}),
                dialogs, [] {});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    form.FormActivate();  // the same sequence the first activation runs
    if (!Drive_Work_Ended(form, 300000) || form.Disk_Count == 0) {
        std::fputs("no drive listed\n", stderr);
        return 1;
    }

    auto* pages = form.findChild<QTabWidget*>("PageControl1");
    auto* attributes = form.findChild<QTreeWidget*>("RzListView2");
    if (attributes && attributes->topLevelItemCount() > 0)
        attributes->setCurrentItem(attributes->topLevelItem(0));  // shows an explanation in the memo

    const QStringList names = {"home", "information", "smart", "scan", "erase", "bench"};
    for (int tab = 0; tab < pages->count() && tab < names.size(); ++tab) {
        pages->setCurrentIndex(tab);
        if (!machine && (tab == SCAN_TAB || tab == ERASE_TAB) && !Show_Work(form, tab)) {
            std::fprintf(stderr, "the %s did not get going\n", qPrintable(names[tab]));
            return 1;
        }
        QTest::qWait(100);
        const QString file = output.filePath(QStringLiteral("dprobe-gui-%1-%2.png").arg(tab).arg(names[tab]));
        if (!form.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    if (form.Erase_Tab().Erase_Thread)
        form.findChild<QPushButton*>("RzBitBtn2")->click();  // stops the demo erase
    return 0;
}
