// SIGTERM (a logout, a service stop), SIGHUP and SIGINT close the window as its close button
// does: the event loop ends, running work is stopped and the window's temporary folders (demo
// drives, shown reports) are removed. A second signal while that hangs ends the process at once.
#pragma once

#include <QObject>

class QSocketNotifier;

class Quit_On_Signal : public QObject {
public:
    Quit_On_Signal();
    ~Quit_On_Signal() override;
    Quit_On_Signal(const Quit_On_Signal&) = delete;
    Quit_On_Signal& operator=(const Quit_On_Signal&) = delete;

private:
    QSocketNotifier* notifier_ = nullptr;
};
