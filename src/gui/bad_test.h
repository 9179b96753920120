// The surface scan's worker thread: the scan engine on its own thread, showing everything
// through synchronised calls to the window's scan view.
#pragma once

#include "scan/scan_engine.h"
#include "worker_thread.h"

class BAD_Test : public Worker_Thread, private Worker_Clocks, public dprobe::BAD_Test_Engine {
public:
    BAD_Test(QObject* window, dprobe::Drive_System& drives, dprobe::Scan_View& view,
             dprobe::Class_Counts& class_count)
        : Worker_Thread(window),
          dprobe::BAD_Test_Engine(dprobe::Scan_Parts{drives, Milliseconds, Wall_Clock, *this, view, class_count}) {}
    ~BAD_Test() override { Wait_Until_Finished(); }

protected:
    void Execute() override { dprobe::BAD_Test_Engine::Execute(); }
};
