// One self-rewriting progress line on the terminal (nothing when stderr is no terminal).
#pragma once

#include <QString>
#include <QTextStream>
#include <chrono>

namespace dprobe {

class Progress_Line {
public:
    // INTERACTIVE: the error stream is a terminal.
    Progress_Line(QTextStream& err, bool interactive);

    // Shows the text unless one was shown less than 200 ms ago (a final one always shows).
    void Show(const QString& text, bool final = false);
    // Ends the line so that what follows starts on its own.
    void Finish();

private:
    QTextStream& err_;
    bool interactive_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point last_shown_;
};

} // namespace dprobe
