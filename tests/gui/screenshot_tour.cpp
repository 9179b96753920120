// Saves the window, one PNG per tab: dprobe_gui_screenshots OUTPUT_FOLDER [--machine]
// On the demo drives by default; --machine shows this machine's drives instead (needs root;
// DPROBE_INCLUDE_LOOP=1 adds loop devices).
#include "dialogs.h"
#include "platform.h"
#include "tform1.h"
#include "window_style.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Screenshots must not wait for anyone to click OK.
class Printing_Dialogs : public Dialogs {
public:
    void Show_Message(QWidget*, const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    void Show_Message_Box(QWidget* parent, const QString&, const QString& text) override { Show_Message(parent, text); }
    bool Ask_Yes_No(QWidget*, const QString&, const QString&) override { return true; }
    QString Select_Folder(QWidget*, const QString&) override { return {}; }
    void Open_Url(const QUrl&) override {}
};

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
    TForm1 form(machine ? dprobe::Make_Linux_Platform(qEnvironmentVariable("DPROBE_INCLUDE_LOOP") == "1") : dprobe::Make_Demo_Platform(demo_folder.path().toStdString()),
                dialogs, [] {});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    form.FormActivate();  // the same sequence the first activation runs
    if (form.Disk_Count == 0) {
        std::fputs("no drive listed\n", stderr);
        return 1;
    }

    auto* pages = form.findChild<QTabWidget*>("PageControl1");
    auto* attributes = form.findChild<QTreeWidget*>("RzListView2");
    if (attributes && attributes->topLevelItemCount() > 0)
        attributes->setCurrentItem(attributes->topLevelItem(0));  // shows an explanation in the memo

    const QStringList names = {"home", "information", "smart", "scan", "erase"};
    for (int tab = 0; tab < pages->count() && tab < names.size(); ++tab) {
        pages->setCurrentIndex(tab);
        QTest::qWait(100);
        const QString file = output.filePath(QStringLiteral("dprobe-gui-%1-%2.png").arg(tab).arg(names[tab]));
        if (!form.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
