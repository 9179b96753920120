// The data erase's worker thread: the erase engine on its own thread, showing everything
// through synchronised calls to the window's erase view.
#pragma once

#include "erase/erase_engine.h"
#include "worker_thread.h"

class HDD_Erase : public Worker_Thread, private Worker_Clocks, public dprobe::HDD_Erase_Engine {
public:
    HDD_Erase(QObject* window, dprobe::Drive_System& drives, dprobe::Erase_View& view)
        : Worker_Thread(window),
          dprobe::HDD_Erase_Engine(dprobe::Erase_Parts{drives, Milliseconds, Wall_Clock, *this, view}) {}
    ~HDD_Erase() override { Wait_Until_Finished(); }

protected:
    void Execute() override { dprobe::HDD_Erase_Engine::Execute(); }
};
