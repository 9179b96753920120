/*
 * Interprets SMART raw values for people. It decodes the temperature bytes, power-on hours, LBA
 * byte totals and event or sector counts, and it adds one advice line when a count or threshold
 * signals trouble. Raw_Value_Text gives the short table form. Describe_Raw_Value gives translated
 * sentences and picks its decoding by attribute ID.
 */
#include "health/smart_raw_value.h"

#include "drives/disk_record.h"
#include "health/health_verdict.h"
#include "health/nvme_health_fields.h"
#include "text/ui_text.h"
#include "text/digit_groups.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace dprobe {

namespace {

// Temperatures above this many degrees shorten a drive's life (makers rate HDDs to 55-60 °C).
constexpr unsigned HOT_HDD_CELSIUS = 55;
// Above this, a solid-state drive gets the heat advice. A hard drive uses HOT_HDD_CELSIUS instead.
constexpr unsigned HOT_SSD_CELSIUS = 70;
constexpr std::uint64_t LBA_BYTES = 512;

std::string Grouped(std::uint64_t value) {
    const std::string text = Group_Sectors(value);
    return text.empty() ? "0" : text;
}

// Index 0 is the lowest byte. For example, Byte(0x2D0016 0026, 2) gives 0x16.
std::uint8_t Byte(std::uint64_t raw, int index) {
    return static_cast<std::uint8_t>(raw >> (8 * index));
}

struct Temperature_Bytes {
    unsigned now = 0;
    std::optional<std::pair<unsigned, unsigned>> lowest_highest;
};

// Many drives keep the lowest and highest temperature in raw bytes 2 and 4.
Temperature_Bytes Temperature_Of(const SMART_Info_D& row) {
    // Byte 0 always holds the current temperature. Bytes 2 and 4 are taken as min/max only if they
    // pass the checks below.
    Temperature_Bytes bytes{Byte(row.Raw_Data, 0), std::nullopt};
    const unsigned a = Byte(row.Raw_Data, 2), b = Byte(row.Raw_Data, 4);
    const unsigned low = std::min(a, b), high = std::max(a, b);
    // The pair is accepted only when it is non-zero, below 128 and brackets the current value. For
    // example, bytes 38, 22 and 45 give "38 (Min/Max 22/45)", while bytes of 0 or 200 are dropped.
    if (low != 0 && high < 128 && low <= bytes.now && bytes.now <= high)
        bytes.lowest_highest = std::pair{low, high};
    return bytes;
}

bool Is_Temperature(int id) { return id == 190 || id == 194; }

std::string Temperature(const SMART_Info_D& row, bool solid_state) {
    const Temperature_Bytes bytes = Temperature_Of(row);
    const unsigned now = bytes.now;
    std::string text = Fill_Text(Ui_Text("Raw_Value", "현재 온도 %1 °C"), {std::to_string(now)});
    if (bytes.lowest_highest)
        text += Fill_Text(Ui_Text("Raw_Value", " (최저 %1 °C, 최고 %2 °C)"),
                          {std::to_string(bytes.lowest_highest->first), std::to_string(bytes.lowest_highest->second)});
    // The comparison is strict. At exactly 55 °C a hard drive gets no heat advice, but at 56 °C it
    // does.
    if (now > (solid_state ? HOT_SSD_CELSIUS : HOT_HDD_CELSIUS))
        text += "\n" + Ui_Text("Raw_Value", "온도가 높습니다: 통풍과 냉각을 점검하세요.");
    return text;
}

// For example, 8,760 hours gives "8,760 시간 (약 365.0일, 1.0년)".
std::string Hours(std::uint64_t hours) {
    char days[32], years[32];
    std::snprintf(days, sizeof days, "%.1f", hours / 24.0);
    std::snprintf(years, sizeof years, "%.1f", hours / (24.0 * 365));
    return Fill_Text(Ui_Text("Raw_Value", "%1 시간 (약 %2일, %3년)"), {Grouped(hours), days, years});
}

// UNIT_TEXT holds %1 for the count.
std::string Count(const SMART_Info_D& row, const std::string& unit_text) {
    // Counts use Sector_Count_Of, which keeps only the low 32 bits of the raw value.
    return Fill_Text(unit_text, {Grouped(Sector_Count_Of(row))});
}

std::string Times(const SMART_Info_D& row) { return Count(row, Ui_Text("Raw_Value", "%1회")); }

} // namespace

std::string Raw_Value_Text(const SMART_Info_D& row) {
    // Attributes other than 190 and 194 show their full raw value in decimal.
    if (!Is_Temperature(row.ID))
        return std::to_string(row.Raw_Data);
    const Temperature_Bytes bytes = Temperature_Of(row);
    if (!bytes.lowest_highest)
        return std::to_string(bytes.now);
    return std::to_string(bytes.now) + " (Min/Max " + std::to_string(bytes.lowest_highest->first) + "/" +
           std::to_string(bytes.lowest_highest->second) + ")";
}

std::string Describe_Raw_Value(const SMART_Info_D& row, bool solid_state) {
    std::string text = Ui_Text("Raw_Value", "원시값 해석: ");
    std::string advice;
    switch (row.ID) {
    case 190:
    case 194:
        text += Temperature(row, solid_state);
        break;
    case 9:
        // The low 24 bits count hours on most drives; the rest is minutes or vendor data.
        text += Ui_Text("Raw_Value", "전원 인가 ") + Hours(row.Raw_Data & 0xFFFFFF);
        break;
    case 241:
    case 242:
        // Treats the raw value as 512-byte LBAs. For example, 2,000,000,000 LBAs is 1.024e12
        // bytes, shown as "1.02 TB".
        text += Fill_Text(row.ID == 241 ? Ui_Text("Raw_Value", "쓴 데이터 %1 (512바이트 LBA 기준; 일부 SSD는 다른 단위를 씁니다)")
                                        : Ui_Text("Raw_Value", "읽은 데이터 %1 (512바이트 LBA 기준; 일부 SSD는 다른 단위를 씁니다)"),
                          {Byte_Size_Text(static_cast<double>(row.Raw_Data) * LBA_BYTES)});
        break;
    case 5:
    case 196:
    case 197:
    case 198:
        // ID 196 counts events, so it is worded in times. IDs 5, 197 and 198 count sectors.
        text += row.ID == 196 ? Times(row) : Count(row, Ui_Text("Raw_Value", "%1개 섹터"));
        if (Sector_Count_Of(row) > 0)
            advice = Ui_Text("Raw_Value", "불량 섹터가 있습니다: 지금 데이터를 백업하고 확장 자가 검사를 실행하세요.");
        break;
    case 187:
    case 188:
        text += Times(row);
        if (Sector_Count_Of(row) > 0)
            advice = Ui_Text("Raw_Value", "복구하지 못한 오류가 있습니다: 데이터를 백업하세요.");
        break;
    case 199:
        text += Times(row);
        if (Sector_Count_Of(row) > 0)
            advice = Ui_Text("Raw_Value", "전송 오류가 있습니다: SATA 케이블을 교체하고 연결을 점검하세요.");
        break;
    case 4:
    case 10:
    case 12:
    case 192:
    case 193:
        text += Times(row);
        break;
    default: {
        char hex[32];
        // Unknown attributes show the grouped decimal value and twelve hex digits, which covers
        // the six-byte raw field.
        std::snprintf(hex, sizeof hex, " (0x%012llX)", static_cast<unsigned long long>(row.Raw_Data));
        text += Grouped(row.Raw_Data) + hex;
    }
    }
    // A current failure replaces any advice set above. A past failure is mentioned only when no
    // other advice was given.
    if (Attribute_Failed(row))
        advice = Ui_Text("Raw_Value", "현재값이 임계값 이하입니다: 지금 데이터를 백업하고 드라이브 교체를 준비하세요.");
    else if (advice.empty() && Attribute_Failed_In_Past(row))
        advice = Ui_Text("Raw_Value", "과거에 임계값 이하로 떨어진 적이 있습니다: 자가 검사를 실행해 보세요.");
    return advice.empty() ? text : text + "\n" + advice;
}

} // namespace dprobe
