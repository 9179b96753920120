#include "quit_on_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};

// The handler only writes a byte; the event loop reads it and quits (Qt may not be called
// from a signal handler).
int signal_sockets[2] = {-1, -1};
std::atomic<int> signals_received{0};

extern "C" void Quit_Handler(int) {
    if (signals_received.fetch_add(1) == 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(signal_sockets[0], &byte, 1);
        return;
    }
    static const char message[] = "dprobe-gui: a second signal: ending at once without cleaning up\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(EXIT_FAILURE);
}

} // namespace

Quit_On_Signal::Quit_On_Signal() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_sockets) != 0)
        return;  // no quitting on signals: they then end the window as before
    notifier_ = new QSocketNotifier(signal_sockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        notifier_->setEnabled(false);
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signal_sockets[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = Quit_Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : SIGNALS)
        ::sigaction(signal, &action, nullptr);
}

Quit_On_Signal::~Quit_On_Signal() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (int signal : SIGNALS)
        ::sigaction(signal, &action, nullptr);
    for (int& fd : signal_sockets) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}
