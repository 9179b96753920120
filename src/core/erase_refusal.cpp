/*
 * Turns an erase refusal into two texts, a Korean message and an English explanation, both looked
 * up by refusal kind in one fixed table. The message fills its "%s" slot with the refusal's
 * detail, and the explanation appends the detail after a colon. Missing and Drive_Changed share
 * the same message but keep distinct explanations.
 */
#include "erase_refusal.h"

#include <array>

namespace dprobe {

namespace {

struct Refusal_Words {
    Erase_Refusal_Kind kind;
    const char* message;      // "%s" stands for the detail
    const char* explanation;
};

constexpr std::array<Refusal_Words, 8> REFUSAL_WORDS{{
    {Erase_Refusal_Kind::Not_Confirmed, "확인 문구가 이 디스크와 맞지 않습니다.",
     "the confirmation does not name this drive; 'dprobe info' shows the text to type"},
    {Erase_Refusal_Kind::System_Disk, "OS가 설치된 디스크는 삭제 할 수 없습니다.", "the running system is on this drive"},
    {Erase_Refusal_Kind::Missing, "디바이스가 존재하지 않습니다.\r\n 재갱신후 사용해주세요.",
     "the drive does not open for writing"},
    {Erase_Refusal_Kind::Drive_Changed, "디바이스가 존재하지 않습니다.\r\n 재갱신후 사용해주세요.",
     "another disk now stands behind this name"},
    {Erase_Refusal_Kind::Not_Whole_Drive, "파티션은 삭제할 수 없습니다.\r\n디스크 전체(%s)를 선택해 주세요.",
     "this is a partition; erase its whole drive"},
    {Erase_Refusal_Kind::In_Use, "사용 중인 디스크는 삭제할 수 없습니다.\r\n마운트를 해제한 후 다시 시도해 주세요.",
     "the drive or one of its partitions is in use"},
    {Erase_Refusal_Kind::Empty_Drive, "디스크 크기가 0입니다.\r\n삭제할 섹터가 없습니다.", "the drive has no sectors"},
    {Erase_Refusal_Kind::Partial_Sector, "디스크 크기가 512바이트 섹터의 배수가 아닙니다.",
     "its size is not a whole number of 512-byte sectors"},
}};

// Scans the eight entries in order. A kind absent from the table falls back to the first entry,
// the Not_Confirmed words.
const Refusal_Words& Words_Of(Erase_Refusal_Kind kind) {
    for (const Refusal_Words& words : REFUSAL_WORDS)
        if (words.kind == kind)
            return words;
    return REFUSAL_WORDS.front();
}

} // namespace

std::string Erase_Refusal_Message(const Erase_Refusal& refusal) {
    std::string message = Words_Of(refusal.kind).message;
    // Only the first "%s" is replaced. Messages without one (all but Not_Whole_Drive) drop the
    // detail entirely.
    if (const auto slot = message.find("%s"); slot != std::string::npos)
        message.replace(slot, 2, refusal.detail);
    return message;
}

std::string Erase_Refusal_Explanation(const Erase_Refusal& refusal) {
    std::string text = Words_Of(refusal.kind).explanation;
    // An empty detail leaves the explanation bare, with no dangling colon.
    if (!refusal.detail.empty())
        text += ": " + refusal.detail;
    return text;
}

} // namespace dprobe
