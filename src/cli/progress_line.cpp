/*
 * Rewrites one stderr line in place, throttled to one update per 200 ms except final ones, and
 * does nothing unless the stream is interactive.
 */
#include "progress_line.h"

namespace dprobe {

Progress_Line::Progress_Line(QTextStream& err, bool interactive) : err_(err), interactive_(interactive) {}

void Progress_Line::Show(const QString& text, bool final) {
    if (!interactive_)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (shown_ && !final && now - last_shown_ < std::chrono::milliseconds(200))
        return;
    last_shown_ = now;
    shown_ = true;
    err_ << "\r" << text << "\x1b[K";  // erase what a longer earlier line left
    err_.flush();
}

void Progress_Line::Finish() {
    if (shown_)
        err_ << "\n";
    shown_ = false;
    err_.flush();
}

} // namespace dprobe
