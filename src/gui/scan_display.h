// What the scan worker shows in the window: the enabled controls, the progress texts, the
// map and the report. Every operation runs on the window thread while the worker waits.
#pragma once

#include "tform1.h"

class TForm1::Scan_Display : public dprobe::Scan_View {
public:
    explicit Scan_Display(TForm1& form) : form_(form) {}

    void Disable_Controls() override;
    void Enable_Controls() override;
    void Show_Progress(const dprobe::Scan_Progress& progress) override;
    void Clear_Map() override;
    void Paint_Block(const dprobe::Map_Cell& cell) override;
    void Mark_Bad_Cell(const dprobe::Map_Cell& cell) override;
    void Paint_Group(int first_row, const std::vector<std::uint32_t>& colours) override;
    void Write_Report(const dprobe::Scan_Outcome& outcome) override;

private:
    TForm1& form_;
};
