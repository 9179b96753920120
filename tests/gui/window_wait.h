// The window does its drive work off its own thread: a test that pressed a control waits for
// that work to end and its result to show before it looks. The bench's reading of the drives'
// verdicts after a listing counts too: it holds the drives open meanwhile.
#pragma once

#include "bench_panel.h"
#include "tform1.h"

#include <QTest>

inline bool Drive_Work_Ended(TForm1& form, int timeout_ms = 20000) {
    return QTest::qWaitFor([&] { return !form.Drive_Work_Running() && !form.Bench().Busy(); }, timeout_ms);
}
