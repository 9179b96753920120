// Drive work the window waits for without freezing: it runs on a thread of its own while the
// window thread goes on serving events (repaints, timers, other tabs, closing).
#pragma once

#include <functional>

// Returns once `work` has returned.
void Run_Off_Window_Thread(const std::function<void()>& work);
