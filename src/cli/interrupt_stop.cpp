#include "interrupt_stop.h"

#include "cli_output.h"
#include "exit_codes.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <unistd.h>

#include <mutex>
#include <thread>

namespace dprobe {

namespace {

const char* const ABORT_MESSAGE = QT_TRANSLATE_NOOP(
    "dprobe", "두 번째 신호로 즉시 멈췄습니다: 디스크가 마지막 읽기나 쓰기를 끝내지 못해 요약과 보고서를 쓰지 않았습니다");

constexpr int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
// The stop flags of the work that runs; a handler reads the slots without a lock.
constexpr std::size_t MOST_WORK = 256;
std::atomic<std::atomic<bool>*> stops_on_signal[MOST_WORK] = {};
std::atomic<int> signals_received{0};  // lock-free: safe in a handler
std::mutex installing;  // guards the count and the handlers of before
int installed = 0;
struct sigaction previous[std::size(SIGNALS)] = {};
bool abort_as_json = false;
// Made before any signal: a handler may only write bytes that already exist.
QByteArray abort_text;
QByteArray abort_json;

void Write_All(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0)
            return;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

extern "C" void Stop_On_Signal(int) {
    if (signals_received.fetch_add(1) == 0) {
        for (auto& slot : stops_on_signal)
            if (std::atomic<bool>* stop = slot.load())
                stop->store(true);
        return;
    }
    Write_All(STDERR_FILENO, abort_text.constData(), static_cast<std::size_t>(abort_text.size()));
    if (abort_as_json)
        Write_All(STDOUT_FILENO, abort_json.constData(), static_cast<std::size_t>(abort_json.size()));
    ::_exit(EXIT_STOPPED);
}

} // namespace

Interrupt_Stop::Interrupt_Stop(std::atomic<bool>& stop_flag, bool json) : stop_flag_(stop_flag) {
    const std::lock_guard<std::mutex> hold(installing);
    for (auto& slot : stops_on_signal) {
        std::atomic<bool>* free = nullptr;
        if (slot.compare_exchange_strong(free, &stop_flag))
            break;
    }
    if (installed++ != 0) {
        // Work that starts after the first signal of a batch stops at once too.
        if (signals_received.load() != 0)
            stop_flag.store(true);
        return;
    }
    const QString message = QCoreApplication::translate("dprobe", ABORT_MESSAGE);
    abort_text = ("\ndprobe: " + message + "\n").toUtf8();
    abort_json = QJsonDocument(QJsonObject{{"error", Error_Json(EXIT_STOPPED, message)}}).toJson();
    abort_as_json = json;
    signals_received.store(0);
    struct sigaction action {};
    action.sa_handler = Stop_On_Signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // the engines' reads and writes go on until they see the flag
    for (std::size_t i = 0; i < std::size(SIGNALS); ++i)
        ::sigaction(SIGNALS[i], &action, &previous[i]);
}

Interrupt_Stop::~Interrupt_Stop() {
    const std::lock_guard<std::mutex> hold(installing);
    for (auto& slot : stops_on_signal) {
        std::atomic<bool>* mine = &stop_flag_;
        if (slot.compare_exchange_strong(mine, nullptr))
            break;
    }
    if (--installed == 0)
        for (std::size_t i = 0; i < std::size(SIGNALS); ++i)
            ::sigaction(SIGNALS[i], &previous[i], nullptr);
}

bool Wait_Unless_Stopped(const std::atomic<bool>& stop, std::chrono::milliseconds interval) {
    const auto until = std::chrono::steady_clock::now() + interval;
    while (std::chrono::steady_clock::now() < until) {
        if (stop)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return !stop;
}

} // namespace dprobe
