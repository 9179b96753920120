/*
 * Turns an NVMe completion status into translated words followed by its raw type and code.
 * Nvme_Status_Text looks the pair up in STATUS_NAMES, falls back to Type_Words for the type alone,
 * and translates through Ui_Text in the Nvme_Status context.
 */
#include "nvme/nvme_status.h"

#include "text/ui_text.h"

#include <cstdio>

namespace dprobe {

namespace {

struct Status_Name {
    std::uint8_t type;
    std::uint8_t code;
    const char* words;  // Korean source text, context Nvme_Status
};

// Entries are keyed by the pair (type, code), so the same code under another type names a
// different status: 0x80 under type 0 is not 0x80 under type 2.
constexpr Status_Name STATUS_NAMES[] = {
    {0, 0x00, DPROBE_TRANSLATE_NOOP("Nvme_Status", "성공")},
    {0, 0x01, DPROBE_TRANSLATE_NOOP("Nvme_Status", "지원하지 않는 명령 코드")},
    {0, 0x02, DPROBE_TRANSLATE_NOOP("Nvme_Status", "명령의 필드 값이 잘못됨")},
    {0, 0x03, DPROBE_TRANSLATE_NOOP("Nvme_Status", "명령 ID 충돌")},
    {0, 0x04, DPROBE_TRANSLATE_NOOP("Nvme_Status", "데이터 전송 오류")},
    {0, 0x05, DPROBE_TRANSLATE_NOOP("Nvme_Status", "전원 차단 알림으로 명령 중단")},
    {0, 0x06, DPROBE_TRANSLATE_NOOP("Nvme_Status", "내부 오류")},
    {0, 0x07, DPROBE_TRANSLATE_NOOP("Nvme_Status", "요청에 따라 명령 중단")},
    {0, 0x08, DPROBE_TRANSLATE_NOOP("Nvme_Status", "제출 큐 삭제로 명령 중단")},
    {0, 0x0B, DPROBE_TRANSLATE_NOOP("Nvme_Status", "잘못된 네임스페이스 또는 포맷")},
    {0, 0x0C, DPROBE_TRANSLATE_NOOP("Nvme_Status", "명령 순서 오류")},
    {0, 0x80, DPROBE_TRANSLATE_NOOP("Nvme_Status", "LBA 범위를 벗어남")},
    {0, 0x81, DPROBE_TRANSLATE_NOOP("Nvme_Status", "용량 초과")},
    {0, 0x82, DPROBE_TRANSLATE_NOOP("Nvme_Status", "네임스페이스가 준비되지 않음")},
    {0, 0x84, DPROBE_TRANSLATE_NOOP("Nvme_Status", "포맷 진행 중")},
    {1, 0x01, DPROBE_TRANSLATE_NOOP("Nvme_Status", "잘못된 큐 ID")},
    {1, 0x02, DPROBE_TRANSLATE_NOOP("Nvme_Status", "잘못된 큐 크기")},
    {1, 0x06, DPROBE_TRANSLATE_NOOP("Nvme_Status", "잘못된 펌웨어 슬롯")},
    {1, 0x07, DPROBE_TRANSLATE_NOOP("Nvme_Status", "잘못된 펌웨어 이미지")},
    {1, 0x09, DPROBE_TRANSLATE_NOOP("Nvme_Status", "잘못된 로그 페이지")},
    {1, 0x0A, DPROBE_TRANSLATE_NOOP("Nvme_Status", "잘못된 포맷")},
    {1, 0x1D, DPROBE_TRANSLATE_NOOP("Nvme_Status", "새니타이즈 금지")},
    {1, 0x82, DPROBE_TRANSLATE_NOOP("Nvme_Status", "읽기 전용 영역에 쓰기 시도")},
    {2, 0x80, DPROBE_TRANSLATE_NOOP("Nvme_Status", "쓰기 오류")},
    {2, 0x81, DPROBE_TRANSLATE_NOOP("Nvme_Status", "복구할 수 없는 읽기 오류")},
    {2, 0x82, DPROBE_TRANSLATE_NOOP("Nvme_Status", "종단 간 보호 정보 검사 오류 (가드)")},
    {2, 0x83, DPROBE_TRANSLATE_NOOP("Nvme_Status", "종단 간 보호 정보 검사 오류 (애플리케이션 태그)")},
    {2, 0x84, DPROBE_TRANSLATE_NOOP("Nvme_Status", "종단 간 보호 정보 검사 오류 (참조 태그)")},
    {2, 0x85, DPROBE_TRANSLATE_NOOP("Nvme_Status", "비교 실패")},
    {2, 0x86, DPROBE_TRANSLATE_NOOP("Nvme_Status", "접근 거부")},
    {2, 0x87, DPROBE_TRANSLATE_NOOP("Nvme_Status", "할당 해제되었거나 쓰지 않은 블록")},
};

// Types 4, 5 and 6 reach the default, and the caller's mask keeps type within 0 to 7.
const char* Type_Words(unsigned type) {
    switch (type) {
    case 0: return DPROBE_TRANSLATE_NOOP("Nvme_Status", "일반 명령 상태");
    case 1: return DPROBE_TRANSLATE_NOOP("Nvme_Status", "명령별 상태");
    case 2: return DPROBE_TRANSLATE_NOOP("Nvme_Status", "매체 및 데이터 무결성 오류");
    case 3: return DPROBE_TRANSLATE_NOOP("Nvme_Status", "경로 관련 상태");
    case 7: return DPROBE_TRANSLATE_NOOP("Nvme_Status", "제조사 고유 상태");
    default: break;
    }
    return DPROBE_TRANSLATE_NOOP("Nvme_Status", "예약된 상태 유형");
}

} // namespace

std::string Nvme_Status_Text(std::uint16_t status) {
    // Anything above bit 10 is masked off, so 0x0281 gives type 2 and code 0x81.
    const unsigned type = (status >> 8) & 0x7;
    const unsigned code = status & 0xFF;
    const char* words = nullptr;
    // The whole table is scanned with no early exit, and since no pair repeats, at most one entry
    // matches.
    for (const Status_Name& name : STATUS_NAMES)
        if (name.type == type && name.code == code)
            words = name.words;
    char numbers[32];
    // The longest suffix, " (SCT 7, SC 0xFF)", is 17 characters, well within the 32-byte buffer.
    std::snprintf(numbers, sizeof numbers, " (SCT %u, SC 0x%02X)", type, code);
    if (words)
        return Ui_Text("Nvme_Status", words) + numbers;
    // An unnamed code such as 0x0105 reads as the type-1 text followed by " (SCT 1, SC 0x05)".
    return Ui_Text("Nvme_Status", Type_Words(type)) + numbers;
}

} // namespace dprobe
