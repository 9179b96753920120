// What the erase worker shows in the window: the enabled controls, the progress labels, the
// map and the end messages. Every operation runs on the window thread while the worker waits.
#pragma once

#include "erase/erase_engine.h"
#include "tform1.h"

class TForm1::Erase_Display : public dprobe::Erase_View {
public:
    explicit Erase_Display(TForm1& form) : form_(form) {}

    void Disable_Controls() override;
    void Enable_Controls() override;
    void Show_Progress(const dprobe::Erase_Progress& progress, const dprobe::Map_Cell& cell) override;
    void Mark_Bad_Cell(const dprobe::Map_Cell& cell) override;
    void Show_Quick_Result(const dprobe::Erase_Outcome& outcome) override;
    // Modal: the worker, waiting in its synchronised call, goes on once the operator closed it.
    void Show_Erase_Result(const dprobe::Erase_Outcome& outcome) override;
    // Kept in the folder the operator chose, or in this run's temporary folder and only shown.
    void Write_Report(const dprobe::Erase_Outcome& outcome) override;

private:
    bool Show_Refusal(const dprobe::Erase_Outcome& outcome);

    TForm1& form_;
};
