// The fault model beside an image: any text. What parses must mean what it says: written
// back and parsed again it gives the same model, and no range wraps around.
#include "image_fault_model.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dprobe::Image_Fault_Model model;
    std::string error;
    if (!dprobe::Parse_Fault_Model(std::string(reinterpret_cast<const char*>(data), size), model, error)) {
        if (error.rfind("line ", 0) != 0)
            std::abort();  // a malformed model always names its line
        return 0;
    }
    const std::string text = dprobe::Fault_Model_Text(model);
    dprobe::Image_Fault_Model again;
    if (!dprobe::Parse_Fault_Model(text, again, error) || dprobe::Fault_Model_Text(again) != text)
        std::abort();
    for (const auto& slow : model.slow)
        if (slow.milliseconds > 60000 || slow.sectors.first > slow.sectors.last)
            std::abort();
    (void)model.Read_Fails(0, 65536);
    (void)model.Delay_Ms(~0ull - 4096, 4096);
    return 0;
}
