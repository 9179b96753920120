/*
 * Builds SMART_Catalogue's two ID-indexed tables, attribute names and Korean explanations, from a
 * constant list of known attributes. Load_SMART_Catalogue is run by the constructor. It clears
 * both arrays, copies each non-null name and description into the element for its ID, and then
 * fills every element left empty with the default text. Name_Of and Desc_Of read the arrays
 * afterwards and answer IDs outside 0-250 with the same defaults, so every int they are given maps
 * to some string. The descriptions stay as source texts; Explain_Attribute passes them to Ui_Text
 * under the context SMART_Catalogue, so editing one changes the string that lookup receives.
 */
#include "ata/smart_catalogue.h"

#include "text/ui_text.h"

namespace dprobe {

namespace {

// One known attribute. Either text may be absent: in the list only IDs 208 and 250 lack a name,
// and many entries from 100 to 243 lack a description. An absent text leaves the element empty,
// and the default fills it later.
struct Catalogue_Entry {
    int id;
    const char* name;         // nullptr: the default name
    const char* description;  // nullptr: the default description
};

// Names and Korean explanations of the attributes the program knows; every other ID
// gets the defaults. Blanks before line ends are part of the texts.
constexpr Catalogue_Entry CATALOGUE[] = {
    {1, "Read Error Rate",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "읽기 오류율 \r\n\r\n디스크의 데이터를 읽는 동안 발생된 오류. \r\n이 속성의 값이 증가되면 디스크 표면 또는 읽기/쓰기 헤드에 문제가 있을 수 있습니다.")},
    {2, "Throughput Performance",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "처리량 성능 \r\n\r\n하드디스크의 일반적인 처리 성능. \r\n이 속성의 값이 감소되면 모터 또는 베어링에 문제가 있을 수 있습니다.")},
    {3, "Spin-Up Time",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "스핀업 시간 \r\n\r\n0부터 최고 RPM까지 회전하는 데 소요되는 시간. \r\n이 속성의 값이 높으면 모터 또는 베어링에 문제가 있을 수 있습니다.")},
    {4, "Start/Stop Count",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "시작/종료 횟수 \r\n\r\n스핀들 모터의 시작/종료 횟수.")},
    {5, "Reallocated Sectors Count",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "재할당 섹터 수 \r\n\r\n드라이브 읽기/쓰기 동작 중 오류가 발생되어, 해당 섹터를 예비 영역의 섹터로 옮긴 횟수. \r\n이 속성의 값이 높으면 디스크 표면 또는 읽기/쓰기 헤드에 문제가 있을 수 있습니다.")},
    {6, "Read Channel Margin",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "채널 여백 읽기 \r\n\r\n데이터를 읽는 동안 채널의 여백 확인")},
    {7, "Seek Error Rate",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "탐색 오류율 \r\n\r\n판독/기록 헤드의 위치 오차의 비율. \r\n이 속성의 값이 높으면 서보 또는 헤드에 문제가 있을 수 있습니다.")},
    {8, "Seek Time Performance",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "탐색 시간 성능 \r\n\r\n헤드의 평균 탐색 소요시간. \r\n이 속성의 값이 높을수록 서보에 문제가 있을 수 있습니다.")},
    {9, "Power-On Hours",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "전원 인가 시간 \r\n\r\n전원이 인가된 시간.\r\n측정 단위는 제조업체마다 다르며, 분 또는 시간으로 표기될 수 있습니다.")},
    {10, "Spin Retry Count",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "스핀 재시도 횟수 \r\n\r\n스핀 시작 시도의 재시도 횟수. \r\n이 속성의 값이 높을수록 모터, 베어링 또는 전원 공급장치에 문제가 있을 수 있습니다.")},
    {11, "Recalibration Retries",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "보정 시도 횟수 \r\n\r\n드라이브를 보정하기 위한 시도의 수. \r\n이 속성의 값이 높을수록 모터, 베어링 또는 전원 공급장치에 문제가 있을 수 있습니다.")},
    {12, "Power Cycle Count",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "전원 인가 횟수 \r\n\r\n드라이브에 인가된 전원 횟수.(on/off 횟수)")},
    {13, "Soft Read Error Rate",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "소프트 읽기 오류 \r\n\r\n소프트 읽기 오류 횟수.")},
    {100, "Erase/Program Cycles",
     nullptr},
    {103, "Translation Table Rebuild",
     nullptr},
    {108, "Unknown",
     nullptr},
    {170, "Available Reserved Space",
     nullptr},
    {171, "SSD Program Fail Count",
     nullptr},
    {172, "SSD Erase Fail Count",
     nullptr},
    {173, "Wear Leveller Worst Case Erase Count",
     nullptr},
    {174, "Unexpected power loss count",
     nullptr},
    {175, "Power Loss Protection Failure",
     nullptr},
    {176, "Erase Fail Count",
     nullptr},
    {177, "Wear Range Delta",
     nullptr},
    {178, "Used Reserved Block Count",
     nullptr},
    {179, "Used Reserved Block Count Total",
     nullptr},
    {180, "Unused Reserved Block Count Total",
     nullptr},
    {181, "Program Fail Count Total",
     nullptr},
    {182, "Erase Fail Count",
     nullptr},
    {183, "SATA Downshift Error Count",
     nullptr},
    {184, "End-to-End error",
     nullptr},
    {185, "Head Stability",
     nullptr},
    {186, "Induced Op-Vibration Detection",
     nullptr},
    {187, "Reported Uncorrectable Errors",
     nullptr},
    {188, "Command Timeout",
     nullptr},
    {189, "High Fly Writes",
     nullptr},
    {190, "Airflow Temperature",
     nullptr},
    {191, "G-Sense Errors",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "충격 감지율 \r\n\r\n외부에 의한 충격 및 진동으로 인한 오류 횟수.")},
    {192, "Power-Off Retract Cycles",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "안전하지 않은 시스템 종료 횟수. \r\n\r\n헤드가 정상적으로 랜딩존으로 이동하지 않고 종료된 횟수.")},
    {193, "Load/Unload Cycle Count",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "로드/언로드 횟수 \r\n\r\n헤드가 랜딩존에서 이동한 횟수.")},
    {194, "Temperature",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "온도 \r\n\r\n하드 디스크 내부의 현재 온도.")},
    {195, "Hardware ECC Recovered",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "하드웨어 ECC 복구 \r\n\r\n수정 가능한 오류의 개수. \r\n내부 오류 수정 알고리즘에 의해 수정된 오류의 수로 제조사에 따라 다를 수 있습니다.")},
    {196, "Reallocation Events",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "재할당 이벤트 수 \r\n\r\n다시 맵핑 작업된 섹터의 수. \r\n이 속성의 값은 작을수록 좋습니다.")},
    {197, "Current Pending Sectors",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "현재의 보류 섹터 수 \r\n\r\n리맵핑 대기의 불안정한 섹터들의 현재 개수. \r\n이 섹터의 일부가 성공적으로 읽히면 값이 감소됩니다.")},
    {198, "Off-line Uncorrectable",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "수정 불가능 섹터 횟수 \r\n\r\n데이터를 읽고 쓸 때, 복구할 수 없는 오류의 개수. \r\n이 속성의 값이 높으면 디스크 표면 또는 읽기/쓰기 헤드에 문제가 있을 수 있습니다.")},
    {199, "UDMA CRC Error Rate",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "UDMA CRC 오류 횟수 \r\n\r\n디스크와 호스트 사이의 데이터 전송 시 오류의 개수. \r\n이 속성의 값이 높으면, 입력 전원 또는 데이터 케이블에 문제가 있을 수 있습니다.")},
    {200, "Write Error Rate",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "쓰기 오류율 \r\n\r\n디스크에 데이터를 쓰는 동안 발생된 오류의 개수.")},
    {201, "Soft Read Errors",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "소프트 읽기 오류 비율 \r\n\r\n소프트 읽기 오류의 수 \r\nUncorrectable 읽기 오류의 수입니다.")},
    {202, "Data Address Mark Errors",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "데이터 주소 표시 오류의 수 \r\n\r\n부정확하거나 잘못된 주소 표시의 수입니다.")},
    {203, "Run Out Cancel",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "데이터 보정 오류의 수 \r\n\r\n에러 정정 시 잘못된 검사로 인한 오류의 수.")},
    {204, "Soft ECC Corrections",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "소프트 ECC 수정 \r\n\r\n소프트 ECC에 의해 수정된 오류의 개수.")},
    {205, "Thermal Asperity Rate",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "온도에 의한 오류 비율 \r\n\r\n고온에 의한 오류의 수.")},
    {206, "Flying Height",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "비행 높이 \r\n\r\n디스크 표면으로부터 헤드까지의 높이. \r\n너무 높으면 읽기/쓰기 오류의 가능성이 있으며, 너무 낮으면 스크래치가 발생될 가능성이 있다.")},
    {207, "Spin High Current",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "높은 전류 스핀 \r\n\r\n스핀업 동안의 전류 값. \r\n디스크를 회전하는 데 사용되는 전류량입니다.")},
    {208, nullptr,
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "스핀버즈 \r\n\r\n스핀업하는 데 필요한 사이클의 수. \r\n전력 부족으로 인하여, 드라이브의 스핀업을 재시도하는 횟수입니다.")},
    {209, "Offline Seek Performance",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "오프라인 탐색 성능 \r\n\r\n내부의 자체 테스트를 하는 동안의 드라이브 성능입니다.")},
    {210, "Vibration During Write",
     nullptr},
    {211, "Vibration During Write",
     nullptr},
    {212, "Shock During Write",
     nullptr},
    {220, "Disk Shift",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "디스크 이동 \r\n\r\n일반적으로 충격이나 고온에 의해 디스크의 스핀들이 이동.")},
    {221, "G-Sense Error Rate",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "충격 감지 오류 \r\n\r\n외부에 의한 충격이나 진동으로 인한 오류의 수.")},
    {222, "Loaded Hours",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "로드 시간 \r\n\r\n디스크가 동작하는 동안 전원 공급 수. \r\n이 속성값은 전원이 공급된 시점부터 매시간 한 번씩 증가된다.")},
    {223, "Load/Unload Retry",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "로드/언로드 재시도 횟수. \r\n\r\n디스크 헤드가 랜딩존에서 데이터존으로 이동하는 횟수.")},
    {224, "Load Friction",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "로드 마찰 \r\n\r\n기계 부품 사이의 마찰 속도.\r\n이 속성의 값이 높으면, 하드 디스크의 기계적 부분에 문제가 있을 수 있습니다.")},
    {225, "Load/Unload Cycles",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "로드/언로드 횟수 \r\n\r\n전체 로드 사이클 횟수.")},
    {226, "Load-in Time",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "로드-인 타임 \r\n\r\n헤드가 로드되는 시간. \r\n헤드의 읽기/쓰기 동작을 위한 데이터존에서의 시간.")},
    {227, "Torque Amplification",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "토크 증가 속도 \r\n\r\n하드 디스크의 스핀업 동작 중에 토크 증가.")},
    {228, "Power-Off Retracts",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "파워 오프 \r\n\r\n전원 끄기 사이클 수.")},
    {230, "GMR Head Amplitude",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "GMR 헤드 진폭")},
    {231, "Temperature(SSD Life Left)",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "온도 \r\n\r\n하드디스크 내부 온도")},
    {232, "Available Reserved Space",
     nullptr},
    {233, "Media Wearout Indicator(Media Wearout Indicator)",
     nullptr},
    {240, "Head Flying Hours",
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "헤드 비행 시간 \r\n\r\n헤드 위치 시간 수. \r\n드라이브 헤드에 위치하는 동안 소요 시간.")},
    {241, "Total LBAs Written",
     nullptr},
    {242, "Total LBAs Read",
     nullptr},
    {243, "Read Error Retry Rate",
     nullptr},
    {250, nullptr,
     DPROBE_TRANSLATE_NOOP("SMART_Catalogue", "읽기 오류 재시도율 \r\n\r\n읽기 작업 시 재시도 횟수. \r\n디스크 표면에서 섹터를 읽는 동안 발생한 오류의 개수.")},
};

} // namespace

void SMART_Catalogue::Load_SMART_Catalogue() {
    // Clearing first means a second call starts from scratch rather than keeping text from an
    // earlier fill.
    SMART_Name.fill("");
    SMART_Desc.fill("");
    // Every ID in the list lies in 1-250, inside the arrays of LAST_CATALOGUE_ID + 1 elements, so
    // indexing by entry.id stays in range. If an ID appeared twice, the later entry would
    // overwrite the earlier one.
    for (const Catalogue_Entry& entry : CATALOGUE)
        if (entry.name)
            SMART_Name[entry.id] = entry.name;
    // Descriptions are filled in a separate pass, independent of names. ID 208 therefore gets its
    // own description with a default name, while ID 100 gets its own name with the default
    // description.
    for (const Catalogue_Entry& entry : CATALOGUE)
        if (entry.description)
            SMART_Desc[entry.id] = entry.description;
    // Element 0 and every ID missing from the list reach this pass with an empty string, so after
    // it no element of either array is empty. That lets callers compare against
    // DEFAULT_DESCRIPTION to tell whether an ID has its own text.
    for (std::string& name : SMART_Name)
        if (name.empty())
            name = DEFAULT_NAME;
    for (std::string& description : SMART_Desc)
        if (description.empty())
            description = DEFAULT_DESCRIPTION;
}

const std::string& SMART_Catalogue::Name_Of(int id) const {
    // Built once on the first call, and C++ makes that first initialisation thread-safe. It lives
    // to the end of the program, so returning a reference to it is sound. A reference to an array
    // element lasts only as long as this catalogue and sees any later reload.
    static const std::string default_name = DEFAULT_NAME;
    // Negative IDs and IDs from 251 up get the shared default instead of an out-of-range index.
    return id >= 0 && id <= LAST_CATALOGUE_ID ? SMART_Name[id] : default_name;
}

// Mirrors Name_Of for the explanations: IDs outside 0-250 get "N/A", the same text the table holds
// for IDs without their own explanation.
const std::string& SMART_Catalogue::Desc_Of(int id) const {
    static const std::string default_description = DEFAULT_DESCRIPTION;
    return id >= 0 && id <= LAST_CATALOGUE_ID ? SMART_Desc[id] : default_description;
}

} // namespace dprobe
