/*
 * Chooses the explanation shown for an attribute ID by weighing the catalogue's description
 * against a second table whose texts can differ between hard disks and SSDs. Explain_Attribute
 * looks up the ID in that table and asks the catalogue for its description. The catalogue's text
 * wins when it exists, unless the entry says it does not fit an SSD. The chosen source text goes
 * through Ui_Text, under the context of whichever table it came from.
 */
#include "ata/smart_explanations.h"

#include "text/ui_text.h"

namespace dprobe {

namespace {

// An entry needs at least one of its two texts; the missing one falls back to the other.
struct Explanation {
    int id;
    const char* hdd;  // nullptr: the same as for an SSD
    const char* ssd;  // nullptr: the same as for an HDD
    // Lets the SSD text override a catalogue description that exists; in the table only ID 231
    // sets this, so for an HDD its catalogue text still wins.
    bool replaces_catalogue = false;  // the catalogue's text does not fit this kind of drive
};

// One text shared by the vendor-only IDs (96-101, 108, 159, 253, 255), on the HDD side for most
// and the SSD side for 159 and 253.
constexpr const char* VENDOR_ONLY =
    DPROBE_TRANSLATE_NOOP("SMART_Explanations", "제조사 전용 속성 \r\n\r\n제조사만 의미를 공개한 값입니다. 현재값이 임계값보다 크면 정상으로 봅니다.");

// The entries also cover IDs 251-255, beyond the catalogue's arrays. The catalogue answers those
// with "N/A", so the text here is always the one used for them.
constexpr Explanation EXPLANATIONS[] = {
    {96, VENDOR_ONLY, nullptr}, {97, VENDOR_ONLY, nullptr}, {98, VENDOR_ONLY, nullptr}, {99, VENDOR_ONLY, nullptr},
    {100, VENDOR_ONLY,
     DPROBE_TRANSLATE_NOOP("SMART_Explanations", "지우기/쓰기 횟수 \r\n\r\n플래시 블록을 지우고 다시 쓴 횟수입니다. 값이 커질수록 수명이 줄어듭니다.")},
    {101, VENDOR_ONLY, nullptr},
    {103, nullptr,
     DPROBE_TRANSLATE_NOOP("SMART_Explanations", "변환 테이블 재구성 \r\n\r\n전원이 갑자기 끊긴 뒤 주소 변환 테이블을 다시 만든 횟수입니다. 자주 늘어나면 전원 공급을 점검하세요.")},
    {108, VENDOR_ONLY, nullptr},
    {148, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "SLC 영역 총 지우기 횟수 \r\n\r\nSLC 캐시 블록을 지운 횟수의 합계입니다.")},
    {149, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "SLC 영역 최대 지우기 횟수 \r\n\r\n가장 많이 지운 SLC 캐시 블록의 지우기 횟수입니다.")},
    {150, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "SLC 영역 최소 지우기 횟수 \r\n\r\n가장 적게 지운 SLC 캐시 블록의 지우기 횟수입니다.")},
    {151, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "SLC 영역 평균 지우기 횟수 \r\n\r\nSLC 캐시 블록의 평균 지우기 횟수입니다.")},
    {159, nullptr, VENDOR_ONLY}, {160, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "정정 불가 섹터 수 \r\n\r\n오류 정정으로도 읽지 못한 섹터의 수입니다. 0보다 크면 데이터를 백업하세요.")},
    {161, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "유효 예비 블록 \r\n\r\n불량 블록을 대체할 수 있도록 남은 예비 블록의 수입니다. 줄어들수록 수명이 다해 갑니다.")},
    {164, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "총 지우기 횟수 \r\n\r\n모든 플래시 블록의 지우기 횟수 합계입니다.")},
    {165, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "최대 지우기 횟수 \r\n\r\n가장 많이 지운 블록의 지우기 횟수입니다. 제조사가 정한 한계에 가까우면 교체를 준비하세요.")},
    {166, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "최소 지우기 횟수 \r\n\r\n가장 적게 지운 블록의 지우기 횟수입니다.")},
    {167, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "평균 지우기 횟수 \r\n\r\n블록의 평균 지우기 횟수로, 쓰기 수명을 얼마나 썼는지 보여 줍니다.")},
    {169, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "남은 수명 \r\n\r\n제조사가 계산한 남은 수명의 백분율입니다. 10% 아래면 교체하세요.")},
    {170, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "사용 가능한 예비 공간 \r\n\r\n불량 블록 대체에 쓸 수 있는 예비 공간입니다. 현재값이 임계값에 가까우면 교체를 준비하세요.")},
    {171, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "프로그램 실패 횟수 \r\n\r\n플래시에 쓰기(프로그램)가 실패한 횟수입니다. 늘어나면 플래시가 노화되고 있다는 뜻입니다.")},
    {172, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "지우기 실패 횟수 \r\n\r\n플래시 블록 지우기가 실패한 횟수입니다. 늘어나면 데이터를 백업하세요.")},
    {173, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "웨어 레벨링 최대 지우기 횟수 \r\n\r\n가장 많이 지운 블록의 지우기 횟수입니다. 현재값은 남은 수명을 뜻합니다.")},
    {174, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "예기치 않은 전원 차단 횟수 \r\n\r\n종료 명령 없이 전원이 끊긴 횟수입니다. 자주 늘어나면 전원과 케이블을 점검하세요.")},
    {175, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "정전 보호 실패 \r\n\r\n정전 보호 회로(커패시터) 자가 점검 결과입니다. 실패가 기록되면 전원 차단 시 데이터를 잃을 수 있습니다.")},
    {176, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "지우기 실패 횟수 \r\n\r\n플래시 블록 지우기가 실패한 횟수입니다.")},
    {177, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "웨어 레벨링 횟수 \r\n\r\n블록의 평균 지우기 횟수로 쓰기 수명의 사용 정도를 나타냅니다. 현재값이 낮아질수록 수명이 줄어듭니다.")},
    {178, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "사용한 예비 블록 수 \r\n\r\n불량 블록을 대체하느라 쓴 예비 블록의 수입니다. 늘어나면 플래시가 노화되고 있습니다.")},
    {179, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "사용한 예비 블록 합계 \r\n\r\n모든 칩에서 쓴 예비 블록의 합계입니다. 늘어나면 데이터를 백업하세요.")},
    {180, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "남은 예비 블록 합계 \r\n\r\n아직 쓰지 않은 예비 블록의 수입니다. 0에 가까우면 교체를 준비하세요.")},
    {181, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "비정렬 접근 횟수 \r\n\r\n섹터 경계에 맞지 않는 접근 횟수입니다. 고장과는 관계가 없습니다."),
     DPROBE_TRANSLATE_NOOP("SMART_Explanations", "프로그램 실패 합계 \r\n\r\n플래시 쓰기가 실패한 횟수의 합계입니다. 늘어나면 데이터를 백업하세요.")},
    {182, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "지우기 실패 합계 \r\n\r\n플래시 블록 지우기가 실패한 횟수의 합계입니다. 늘어나면 데이터를 백업하세요.")},
    {183, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "SATA 속도 저하 오류 \r\n\r\n링크 오류로 SATA 속도를 낮춘 횟수입니다. 늘어나면 케이블과 포트를 점검하세요."), nullptr},
    {184, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "종단 간 오류 \r\n\r\n드라이브 캐시를 거치는 동안 데이터가 손상된 횟수입니다. 0보다 크면 데이터를 백업하고 교체를 고려하세요."), nullptr},
    {185, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "헤드 안정성 \r\n\r\n헤드의 안정성을 나타내는 제조사 값입니다. 현재값이 임계값에 가까우면 헤드 이상일 수 있습니다."), nullptr},
    {186, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "진동 감지 \r\n\r\n작동 중 감지된 진동 횟수입니다. 늘어나면 설치 상태를 점검하세요."), nullptr},
    {187, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "보고된 정정 불가 오류 \r\n\r\n오류 정정으로 복구하지 못해 호스트에 오류로 보고한 횟수입니다. 0보다 크면 데이터를 백업하세요."), nullptr},
    {188, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "명령 시간 초과 \r\n\r\n전원이나 케이블 문제로 명령이 시간 안에 끝나지 않은 횟수입니다. 늘어나면 케이블과 전원을 점검하세요."), nullptr},
    {189, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "높은 비행 쓰기 \r\n\r\n헤드가 정상보다 높이 떠서 쓴 횟수입니다. 늘어나면 충격이나 진동을 의심하세요."), nullptr},
    {190, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "공기 흐름 온도 \r\n\r\n드라이브 주변 공기의 온도입니다. 원시값의 낮은 바이트가 섭씨 온도이며, 높으면 통풍을 개선하세요."), nullptr},
    {210, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "쓰기 중 진동 \r\n\r\n쓰는 동안 감지된 진동의 횟수입니다."), nullptr},
    {211, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "쓰기 중 진동 \r\n\r\n쓰는 동안 감지된 진동의 횟수입니다."), nullptr},
    {212, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "쓰기 중 충격 \r\n\r\n쓰는 동안 감지된 충격의 횟수입니다. 늘어나면 설치 상태를 점검하세요."), nullptr},
    {231, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "남은 수명 \r\n\r\nSSD의 남은 수명을 백분율로 나타냅니다. 현재값이 10 아래로 떨어지면 교체하세요."), true},
    {232, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "사용 가능한 예비 공간 \r\n\r\n불량 블록 대체에 남은 예비 공간입니다. 현재값이 임계값에 가까우면 교체를 준비하세요.")},
    {233, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "매체 마모 지표 \r\n\r\n플래시의 마모 정도입니다. 현재값은 100에서 시작해 쓰기 수명을 쓸수록 줄어들며, 1에 가까우면 교체하세요.")},
    {235, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "정상 종료 횟수 \r\n\r\n대부분의 SSD에서 예고된(정상) 전원 차단 횟수입니다. 고장과는 관계가 없습니다.")},
    {241, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "총 쓴 LBA \r\n\r\n호스트가 쓴 섹터 수의 합계입니다. 보통 512바이트 단위이며 드라이브의 사용량을 보여 줍니다."),
     DPROBE_TRANSLATE_NOOP("SMART_Explanations", "총 쓴 데이터 \r\n\r\n호스트가 쓴 데이터의 합계입니다. 제조사의 총 쓰기 보증량(TBW)과 비교해 남은 수명을 가늠하세요.")},
    {242, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "총 읽은 LBA \r\n\r\n호스트가 읽은 섹터 수의 합계입니다. 보통 512바이트 단위입니다."), nullptr},
    {243, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "총 쓴 LBA (확장) \r\n\r\n총 쓴 LBA의 상위 자리입니다."), nullptr},
    {245, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "플래시 쓰기량 \r\n\r\n컨트롤러가 플래시에 실제로 쓴 양입니다(제조사마다 단위가 다릅니다). 호스트 쓰기량보다 크게 늘면 쓰기 증폭이 큰 것입니다.")},
    {246, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "총 호스트 쓰기 \r\n\r\n호스트가 쓴 섹터 수의 합계입니다.")},
    {247, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "호스트 쓰기 페이지 \r\n\r\n호스트 쓰기로 프로그램한 플래시 페이지 수입니다.")},
    {248, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "백그라운드 쓰기 페이지 \r\n\r\n가비지 컬렉션 등 내부 작업으로 프로그램한 플래시 페이지 수입니다.")},
    {249, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "NAND 쓰기량 \r\n\r\n플래시에 쓴 양을 GiB 단위로 센 값입니다.")},
    {251, nullptr, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "최소 남은 예비 블록 \r\n\r\n가장 적게 남은 칩의 예비 블록 수입니다.")},
    {252, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "충격 감지 \r\n\r\n드라이브가 감지한 충격의 횟수입니다. 늘어나면 설치와 운반 상태를 점검하세요."),
     DPROBE_TRANSLATE_NOOP("SMART_Explanations", "새로 생긴 불량 블록 \r\n\r\n사용 중에 새로 생긴 불량 블록의 수입니다. 늘어나면 데이터를 백업하세요.")},
    {253, nullptr, VENDOR_ONLY},
    {254, DPROBE_TRANSLATE_NOOP("SMART_Explanations", "낙하 보호 \r\n\r\n낙하를 감지해 헤드를 대피시킨 횟수입니다. 노트북 드라이브에서 늘어나면 충격에 주의하세요."), nullptr},
    {255, VENDOR_ONLY, nullptr},
};

} // namespace

std::string Explain_Attribute(int id, bool solid_state, const SMART_Catalogue& catalogue) {
    // Keeps overwriting the match, so if an ID were listed twice the last entry would win.
    const Explanation* own = nullptr;
    for (const Explanation& explanation : EXPLANATIONS)
        if (explanation.id == id)
            own = &explanation;
    const std::string& listed = catalogue.Desc_Of(id);
    // "N/A" means the catalogue has no text of its own for this ID, either because the ID is
    // missing from its list, has no description there, or lies outside 0-250.
    const bool catalogue_explains = listed != SMART_Catalogue::DEFAULT_DESCRIPTION;
    // Example: ID 194 has no entry here, so the catalogue text is used. For ID 231 on an SSD the
    // catalogue has text, but replaces_catalogue and solid_state send it on to the SSD text, while
    // an HDD keeps the catalogue's. For ID 183 the catalogue has only "N/A", so the code goes on
    // to the entry.
    if (!own || (catalogue_explains && !(own->replaces_catalogue && solid_state)))
        return Ui_Text("SMART_Catalogue", listed.c_str());
    // An SSD prefers the ssd text and an HDD the hdd text, each falling back to the other. ID 183
    // on an SSD therefore gets its HDD text, and ID 170 on an HDD gets its SSD text.
    const char* text = solid_state ? (own->ssd ? own->ssd : own->hdd) : (own->hdd ? own->hdd : own->ssd);
    // Reached with a null text only for an entry with neither text; the catalogue's "N/A" is shown
    // then.
    return text ? Ui_Text("SMART_Explanations", text) : Ui_Text("SMART_Catalogue", listed.c_str());
}

} // namespace dprobe
