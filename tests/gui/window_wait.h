// The window does its drive work off its own thread: a test that pressed a control waits for
// that work to end and its result to show before it looks.
#pragma once

#include "tform1.h"

#include <QTest>

inline bool Drive_Work_Ended(const TForm1& form, int timeout_ms = 20000) {
    return QTest::qWaitFor([&] { return !form.Drive_Work_Running(); }, timeout_ms);
}
