/*
 * Turns an Erase_Refusal into the text a front end shows. A fixed table gives one message per
 * refusal kind, and Ui_Text renders that message in the front end's language. The refusal's detail
 * is then put into the message's "%s" slot when it has one.
 */
#include "erase/erase_refusal.h"

#include "text/ui_text.h"

#include <array>

namespace dprobe {

namespace {

struct Refusal_Words {
    Erase_Refusal_Kind kind;
    const char* message;  // "%s" stands for the detail
};

// One entry per kind, twelve in all. Missing and Drive_Changed share the same words, and only
// No_Permission, Not_Whole_Drive and Held_For_Writing have a slot for the detail.
constexpr std::array<Refusal_Words, 12> REFUSAL_WORDS{{
    {Erase_Refusal_Kind::Not_Confirmed, DPROBE_TRANSLATE_NOOP("Erase_Refusal", "확인 문구가 이 디스크와 맞지 않습니다.")},
    {Erase_Refusal_Kind::System_Disk, DPROBE_TRANSLATE_NOOP("Erase_Refusal", "OS가 설치된 디스크는 삭제할 수 없습니다.")},
    {Erase_Refusal_Kind::Boot_Medium,
     DPROBE_TRANSLATE_NOOP("Erase_Refusal", "이 시스템을 시작한 부팅 매체(USB)는 삭제할 수 없습니다.")},
    {Erase_Refusal_Kind::Missing,
     DPROBE_TRANSLATE_NOOP("Erase_Refusal", "디바이스가 존재하지 않습니다.\r\n 새로 고침 후 사용해 주세요.")},
    {Erase_Refusal_Kind::No_Permission,
     DPROBE_TRANSLATE_NOOP("Erase_Refusal", "디스크에 쓸 권한이 거부되었습니다.\r\n%s")},
    {Erase_Refusal_Kind::Drive_Changed,
     DPROBE_TRANSLATE_NOOP("Erase_Refusal", "디바이스가 존재하지 않습니다.\r\n 새로 고침 후 사용해 주세요.")},
    {Erase_Refusal_Kind::Not_Whole_Drive,
     DPROBE_TRANSLATE_NOOP("Erase_Refusal", "파티션은 삭제할 수 없습니다.\r\n디스크 전체(%s)를 선택해 주세요.")},
    {Erase_Refusal_Kind::In_Use,
     DPROBE_TRANSLATE_NOOP("Erase_Refusal", "사용 중인 디스크는 삭제할 수 없습니다.\r\n마운트를 해제한 후 다시 시도해 주세요.")},
    {Erase_Refusal_Kind::Held_For_Writing,
     DPROBE_TRANSLATE_NOOP("Erase_Refusal", "다른 프로그램이 디스크를 쓰기용으로 열어 두었습니다: %s\r\n그 프로그램을 끝낸 후 다시 시도해 주세요.")},
    {Erase_Refusal_Kind::Write_Protected,
     DPROBE_TRANSLATE_NOOP("Erase_Refusal", "쓰기 보호된 디스크는 삭제할 수 없습니다.\r\n쓰기 보호를 해제한 후 다시 시도해 주세요.")},
    {Erase_Refusal_Kind::Empty_Drive, DPROBE_TRANSLATE_NOOP("Erase_Refusal", "디스크 크기가 0입니다.\r\n삭제할 섹터가 없습니다.")},
    {Erase_Refusal_Kind::Partial_Sector,
     DPROBE_TRANSLATE_NOOP("Erase_Refusal", "디스크 크기가 512바이트 섹터의 배수가 아닙니다.")},
}};

// A linear search; a kind that is not in the table falls back to the first entry, Not_Confirmed.
const Refusal_Words& Words_Of(Erase_Refusal_Kind kind) {
    for (const Refusal_Words& words : REFUSAL_WORDS)
        if (words.kind == kind)
            return words;
    return REFUSAL_WORDS.front();
}

} // namespace

std::string Erase_Refusal_Message(const Erase_Refusal& refusal) {
    std::string message = Ui_Text("Erase_Refusal", Words_Of(refusal.kind).message);
    // Only the first "%s" is replaced, and this happens after translation, so a translated message
    // must keep its slot. A message without a slot drops the detail.
    if (const auto slot = message.find("%s"); slot != std::string::npos)
        message.replace(slot, 2, refusal.detail);
    return message;
}

} // namespace dprobe
