/*
 * Checks that a scan's range and block size fall on the drive's logical sectors, and turns the
 * first problem found into a translated sentence. The sentence has two slots: %1 for the sector
 * size in bytes and %2 for that size in 512-byte sectors.
 */
#include "scan/sector_alignment.h"

#include "text/ui_text.h"

namespace dprobe {

namespace {

// Replaces only the first occurrence of a two-character slot. A slot that is missing leaves the
// text unchanged.
void Put_Number(std::string& text, const char* slot, std::uint64_t number) {
    if (const auto at = text.find(slot); at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
}

} // namespace

Alignment_Problem Check_Alignment(std::uint64_t start_sector, std::uint64_t end_sector, std::uint64_t block_bytes,
                                  std::uint32_t logical_sector_bytes) {
    // A logical size of 0 is treated as 512. The checks run in order and the first one that fails
    // is returned, so an 8-byte-short block is reported before a misaligned start.
    const std::uint64_t sector = logical_sector_bytes == 0 ? 512 : logical_sector_bytes;
    if (block_bytes < sector)
        return Alignment_Problem::Block_Below_Sector;
    if (block_bytes % sector != 0)
        return Alignment_Problem::Block_Not_Whole;
    // For example, 4096-byte logical sectors with start sector 7 give 3584 % 4096 = 3584, so the
    // start is not aligned.
    if (start_sector * 512 % sector != 0)
        return Alignment_Problem::Start_Not_Aligned;
    if (end_sector * 512 % sector != 0)
        return Alignment_Problem::End_Not_Aligned;
    return Alignment_Problem::None;
}

std::string Alignment_Problem_Text(Alignment_Problem problem, std::uint32_t logical_sector_bytes) {
    const char* rule = nullptr;
    switch (problem) {
    case Alignment_Problem::None: return {};
    case Alignment_Problem::Block_Below_Sector:
        rule = DPROBE_TRANSLATE_NOOP("Sector_Alignment", "블록은 512바이트 섹터 %2개 이상이어야 합니다");
        break;
    case Alignment_Problem::Block_Not_Whole:
        rule = DPROBE_TRANSLATE_NOOP("Sector_Alignment", "블록은 512바이트 섹터 %2개의 배수여야 합니다");
        break;
    case Alignment_Problem::Start_Not_Aligned:
        rule = DPROBE_TRANSLATE_NOOP("Sector_Alignment", "시작 섹터는 %2의 배수여야 합니다");
        break;
    case Alignment_Problem::End_Not_Aligned:
        rule = DPROBE_TRANSLATE_NOOP("Sector_Alignment", "범위는 %2의 배수인 섹터에서 끝나야 합니다");
        break;
    }
    std::string text = Ui_Text("Sector_Alignment", "이 디스크의 논리 섹터는 %1바이트입니다: ") + Ui_Text("Sector_Alignment", rule);
    Put_Number(text, "%1", logical_sector_bytes);
    // For example, 4096-byte sectors fill %1 with 4096 and %2 with 8.
    Put_Number(text, "%2", logical_sector_bytes / 512);
    return text;
}

} // namespace dprobe
