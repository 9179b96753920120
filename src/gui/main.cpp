// dprobe-gui: the D-PROBE window, on the machine's drives or (--demo) on simulated ones.
#include "dialogs.h"
#include "report/dprobe_product.h"
#include "gui_settings.h"
#include "language.h"
#include "platform.h"
#include "quit_on_signal.h"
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

// Any of these variables set to a non-empty value counts as a display. The check runs before
// QApplication is built, so a missing display ends with a message and exit code 3.
bool Display_Available() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

// Parses the options, sets the font and style, and builds the platform: simulated drives in a
// temporary folder with --demo, real ones otherwise. It then runs the event loop until the window
// closes.
int Run_Window(QApplication& application) {
    QCommandLineParser options;
    options.setApplicationDescription(QCoreApplication::translate("dprobe-gui", "D-PROBE 디스크 진단 창"));
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption demo(
        "demo", QCoreApplication::translate("dprobe-gui", "모의 디스크 네 개로 실행합니다 (root 필요 없음, 실제 디스크는 건드리지 않음)."));
    const QCommandLineOption include_loop(
        "include-loop", QCoreApplication::translate("dprobe-gui", "루프 장치도 나열합니다 (DPROBE_INCLUDE_LOOP=1도 같음)."));
    const QCommandLineOption lang(
        "lang", QCoreApplication::translate("dprobe-gui", "언어: ko (한국어) 또는 en (영어); 기본은 로케일."), "ko|en");
    options.addOptions({demo, include_loop, lang});
    options.process(application);

    Desktop_Dialogs dialogs;
    Apply_Window_Font(application);
    // A missing style is reported but does not stop the window from opening.
    if (!Try_Set_Style(application))
        dialogs.Show_Message(nullptr, QCoreApplication::translate("dprobe-gui", "'%1' 스타일을 찾을 수 없습니다.")
                                          .arg(QString::fromUtf8(gui_settings::STYLE_NAME)));

    // The demo drives live in a folder that goes away with the window.
    std::optional<QTemporaryDir> demo_folder;
    dprobe::Platform_Options platform_options;
    if (options.isSet(demo)) {
        demo_folder.emplace();
        // Without a usable temporary folder there is nowhere to keep the demo drives, so the run
        // ends with a failure code.
        if (!demo_folder->isValid()) {
            dialogs.Show_Message(nullptr, QCoreApplication::translate("dprobe-gui", "모의 디스크용 폴더를 만들 수 없습니다: %1")
                                              .arg(demo_folder->errorString()));
            return EXIT_FAILURE;
        }
        platform_options.demo_folder = demo_folder->path().toStdString();
    } else {
        // Loop devices are only an option for real drives; with --demo, --include-loop and the
        // variable are ignored.
        platform_options.include_loop = options.isSet(include_loop) || qEnvironmentVariable("DPROBE_INCLUDE_LOOP") == "1";
    }
    dprobe::Platform platform = dprobe::Make_Platform(platform_options);
    // Taken before platform is moved into the form; the rescan callback passed to the form uses
    // this reference.
    dprobe::Host_System& host = *platform.host;

    const Quit_On_Signal quit_on_signal;  // outlives the window: a second signal ends a hung close
    TForm1 form(std::move(platform), dialogs, [&host] { host.Rescan_Devices(); });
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
    QApplication::setApplicationVersion(dprobe::DPROBE_VERSION);
    // The language comes before the window and the help: both are in it.
    const std::optional<dprobe::Language> language = dprobe::Chosen_Language(QCoreApplication::arguments());
    // An unknown --lang value ends with exit code 2 before any window or help text appears.
    if (!language) {
        std::fputs("dprobe-gui: --lang is ko or en\n", stderr);
        return 2;
    }
    dprobe::Install_Translations(application, *language);
    // An exception escaping the window is shown in a critical box, with its what() text or an
    // empty text when it is not a std::exception.
    try {
        return Run_Window(application);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QString::fromUtf8(gui_settings::WINDOW_CAPTION), QString::fromUtf8(error.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, QString::fromUtf8(gui_settings::WINDOW_CAPTION), QString());
    }
    return EXIT_FAILURE;  // the window did not end as asked: scripts must not read success
}
