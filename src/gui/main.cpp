// dprobe-gui: the D-PROBE window, on the machine's drives or (--demo) on simulated ones.
#include "device_rescan.h"
#include "dialogs.h"
#include "gui_settings.h"
#include "platform.h"
#include "tform1.h"
#include "window_style.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

namespace {

bool Display_Available() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

int Run_Window(QApplication& application) {
    QCommandLineParser options;
    options.setApplicationDescription("D-PROBE disk diagnosis window");
    options.addHelpOption();
    const QCommandLineOption demo("demo", "Run on four simulated drives (no root needed, nothing real touched).");
    const QCommandLineOption include_loop("include-loop", "List loop devices too (also DPROBE_INCLUDE_LOOP=1).");
    options.addOptions({demo, include_loop});
    options.process(application);

    Desktop_Dialogs dialogs;
    Apply_Window_Font(application);
    if (!Try_Set_Style(application))
        dialogs.Show_Message(nullptr, QStringLiteral("Style '%1' not found.").arg(QString::fromUtf8(gui_settings::STYLE_NAME)));

    // The demo drives live in a folder that goes away with the window.
    std::optional<QTemporaryDir> demo_folder;
    dprobe::Platform platform;
    if (options.isSet(demo)) {
        demo_folder.emplace();
        if (!demo_folder->isValid()) {
            dialogs.Show_Message(nullptr, QStringLiteral("Cannot create a folder for the demo drives: %1").arg(demo_folder->errorString()));
            return EXIT_FAILURE;
        }
        platform = dprobe::Make_Demo_Platform(demo_folder->path().toStdString());
    } else {
        const bool loop = options.isSet(include_loop) || qEnvironmentVariable("DPROBE_INCLUDE_LOOP") == "1";
        platform = dprobe::Make_Linux_Platform(loop);
    }

    TForm1 form(std::move(platform), dialogs, Rescan_System_Devices);
    form.show();
    return application.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    if (!Display_Available()) {
        std::fputs("dprobe-gui: no display to open the window on; use the dprobe command instead.\n", stderr);
        return 3;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("dprobe-gui");
    try {
        return Run_Window(application);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QString::fromUtf8(gui_settings::WINDOW_CAPTION), QString::fromUtf8(error.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, QString::fromUtf8(gui_settings::WINDOW_CAPTION), QString());
    }
    return 0;
}
