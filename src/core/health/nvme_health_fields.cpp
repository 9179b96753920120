/*
 * Turns an NVMe health log into display rows, each with a key, a translated name, a value with
 * units, and an explanation. Nvme_Health_Fields first runs Assess_Health on the same log. Each row
 * then looks up the worst reason filed under its key, so the row's colour agrees with the overall
 * verdict. Small helpers format 128-bit counts, byte sizes and Kelvin readings.
 */
#include "health/nvme_health_fields.h"

#include "drives/disk_record.h"
#include "text/ui_text.h"
#include "text/digit_groups.h"

#include <cstdio>
#include <iomanip>
#include <sstream>

namespace dprobe {

namespace {

// Values that fit in 64 bits are digit-grouped, and an empty grouping is shown as "0". Larger
// values fall back to the plain decimal text of Uint128.
std::string Count_Text(const Uint128& value) {
    return value.Fits_64() ? Group_Sectors(value.low).empty() ? "0" : Group_Sectors(value.low) : value.Decimal();
}

// Computes high × 2^64 + low in double precision. It is exact only up to 2^53, which is enough for
// a size shown to two decimals.
double As_Double(const Uint128& value) {
    return static_cast<double>(value.high) * 18446744073709551616.0 + static_cast<double>(value.low);
}

// When Kelvin_To_Celsius gives no value, the field reads "N/A" instead of a number.
std::string Celsius_Text(std::uint16_t kelvin) {
    const std::optional<int> celsius = Kelvin_To_Celsius(kelvin);
    return celsius ? std::to_string(*celsius) + " °C" : "N/A";
}

// Builds the catalogue's layout: the title, then a space and two CRLFs, then the sentences.
std::string Explain(const std::string& title, const std::string& text) {
    return title + " \r\n\r\n" + text;
}

} // namespace

// Divides by 1000 until the value is under 1000 or the unit is EB. For example, 655,000,000,000
// bytes takes three divisions and becomes "655.00 GB".
std::string Byte_Size_Text(double bytes) {
    const char* units[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    int unit = 0;
    // The unit < 6 bound stops at EB. Anything larger stays in EB with all its integer digits.
    while (bytes >= 1000 && unit < 6) {
        bytes /= 1000;
        ++unit;
    }
    // The largest 128-bit counter is 10^26 EB and more: every digit and the unit are kept.
    std::ostringstream text;
    // Plain bytes are whole numbers, so they take no decimals. Every larger unit takes two.
    text << std::fixed << std::setprecision(unit == 0 ? 0 : 2) << bytes << ' ' << units[unit];
    return text.str();
}

std::vector<Nvme_Health_Field> Nvme_Health_Fields(const Nvme_Health_Log& log) {
    const Health_Verdict verdict = Assess_Health(log);
    // Picks the highest level among the reasons whose field equals KEY. This relies on
    // Health_Level ordering Good < Caution < Bad. A key with no reason gives no concern.
    auto concern = [&](const std::string& key) -> std::optional<Health_Level> {
        std::optional<Health_Level> level;
        for (const Health_Reason& reason : verdict.reasons)
            if (reason.field == key && (!level || reason.level > *level))
                level = reason.level;
        return level;
    };
    std::vector<Nvme_Health_Field> fields;
    // The concern is looked up before the key is moved into the row.
    auto add = [&](std::string key, std::string name, std::string value, std::string explanation) {
        const auto level = concern(key);
        fields.push_back({std::move(key), std::move(name), std::move(value), std::move(explanation), level});
    };
    // "0x" plus two hex digits and the terminator fit in the 8-byte buffer, so a byte prints as,
    // for example, "0x04".
    char warning[8];
    std::snprintf(warning, sizeof warning, "0x%02X", log.critical_warning);
    add("critical_warning", Ui_Text("Nvme_Health", "치명적 경고"), warning,
        Explain(Ui_Text("Nvme_Health", "치명적 경고"),
                Ui_Text("Nvme_Health", "컨트롤러가 스스로 보고하는 경고 비트입니다. 0이 아니면 예비 공간 부족, 온도 이상, 신뢰성 저하, "
                "읽기 전용 전환 등의 문제가 있다는 뜻이므로 즉시 데이터를 백업하세요.")));
    add("temperature", Ui_Text("Nvme_Health", "온도"), Celsius_Text(log.temperature_kelvin),
        Explain(Ui_Text("Nvme_Health", "복합 온도"), Ui_Text("Nvme_Health", "컨트롤러와 낸드의 온도를 합쳐 나타낸 현재 온도입니다. 70 °C를 자주 넘으면 방열과 통풍을 확인하세요.")));
    add("available_spare", Ui_Text("Nvme_Health", "사용 가능한 예비 공간"), std::to_string(log.available_spare) + " %",
        Explain(Ui_Text("Nvme_Health", "사용 가능한 예비 공간"),
                Ui_Text("Nvme_Health", "불량 블록을 대체할 수 있도록 남아 있는 예비 공간의 비율입니다. 임계값 아래로 떨어지면 곧 쓰기가 "
                "불가능해질 수 있으니 교체를 준비하세요.")));
    add("available_spare_threshold", Ui_Text("Nvme_Health", "예비 공간 임계값"), std::to_string(log.available_spare_threshold) + " %",
        Explain(Ui_Text("Nvme_Health", "예비 공간 임계값"), Ui_Text("Nvme_Health", "사용 가능한 예비 공간이 이 값보다 작아지면 컨트롤러가 치명적 경고를 보냅니다.")));
    add("percentage_used", Ui_Text("Nvme_Health", "수명 사용률"), std::to_string(log.percentage_used) + " %",
        Explain(Ui_Text("Nvme_Health", "수명 사용률"),
                Ui_Text("Nvme_Health", "제조사가 정한 쓰기 수명 중 사용한 비율입니다. 100 %를 넘을 수 있으며, 90 % 이상이면 교체를 "
                "계획하세요.")));
    // The byte size is the unit count times NVME_DATA_UNIT_BYTES, put through As_Double so that a
    // 128-bit count still gets a size.
    add("data_units_read", Ui_Text("Nvme_Health", "읽은 데이터"),
        Count_Text(log.data_units_read) + " (" + Byte_Size_Text(As_Double(log.data_units_read) * NVME_DATA_UNIT_BYTES) + ")",
        Explain(Ui_Text("Nvme_Health", "읽은 데이터 단위"), Ui_Text("Nvme_Health", "호스트가 읽은 데이터의 양입니다. 한 단위는 512,000 바이트입니다.")));
    add("data_units_written", Ui_Text("Nvme_Health", "쓴 데이터"),
        Count_Text(log.data_units_written) + " (" +
            Byte_Size_Text(As_Double(log.data_units_written) * NVME_DATA_UNIT_BYTES) + ")",
        Explain(Ui_Text("Nvme_Health", "쓴 데이터 단위"),
                Ui_Text("Nvme_Health", "호스트가 쓴 데이터의 양입니다. 한 단위는 512,000 바이트이며, 제조사의 총 쓰기 보증량(TBW)과 "
                "비교해 남은 수명을 가늠할 수 있습니다.")));
    add("host_reads", Ui_Text("Nvme_Health", "호스트 읽기 명령"), Count_Text(log.host_reads),
        Explain(Ui_Text("Nvme_Health", "호스트 읽기 명령"), Ui_Text("Nvme_Health", "컨트롤러가 완료한 읽기 명령의 수입니다.")));
    add("host_writes", Ui_Text("Nvme_Health", "호스트 쓰기 명령"), Count_Text(log.host_writes),
        Explain(Ui_Text("Nvme_Health", "호스트 쓰기 명령"), Ui_Text("Nvme_Health", "컨트롤러가 완료한 쓰기 명령의 수입니다.")));
    add("controller_busy_time", Ui_Text("Nvme_Health", "컨트롤러 사용 시간"), Count_Text(log.controller_busy_time) + Ui_Text("Nvme_Health", " 분"),
        Explain(Ui_Text("Nvme_Health", "컨트롤러 사용 시간"), Ui_Text("Nvme_Health", "입출력 명령을 처리하느라 컨트롤러가 바빴던 시간(분)입니다.")));
    add("power_cycles", Ui_Text("Nvme_Health", "전원 인가 횟수"), Count_Text(log.power_cycles),
        Explain(Ui_Text("Nvme_Health", "전원 인가 횟수"), Ui_Text("Nvme_Health", "드라이브에 전원이 들어온 횟수입니다.")));
    add("power_on_hours", Ui_Text("Nvme_Health", "전원 인가 시간"), Count_Text(log.power_on_hours) + Ui_Text("Nvme_Health", " 시간"),
        Explain(Ui_Text("Nvme_Health", "전원 인가 시간"), Ui_Text("Nvme_Health", "전원이 들어와 있던 시간의 합계입니다. 절전 상태의 시간은 빠질 수 있습니다.")));
    add("unsafe_shutdowns", Ui_Text("Nvme_Health", "비정상 종료 횟수"), Count_Text(log.unsafe_shutdowns),
        Explain(Ui_Text("Nvme_Health", "비정상 종료 횟수"),
                Ui_Text("Nvme_Health", "종료 알림 없이 전원이 끊긴 횟수입니다. 자주 늘어나면 전원 공급이나 케이블을 확인하세요.")));
    add("media_errors", Ui_Text("Nvme_Health", "매체 및 데이터 무결성 오류"), Count_Text(log.media_errors),
        Explain(Ui_Text("Nvme_Health", "매체 및 데이터 무결성 오류"),
                Ui_Text("Nvme_Health", "복구하지 못한 데이터 무결성 오류의 수입니다. 0보다 크면 데이터를 백업하고 자가 검사를 실행하세요.")));
    add("num_err_log_entries", Ui_Text("Nvme_Health", "오류 로그 항목 수"), Count_Text(log.error_log_entries),
        Explain(Ui_Text("Nvme_Health", "오류 정보 로그 항목 수"),
                Ui_Text("Nvme_Health", "컨트롤러가 기록한 오류 정보의 수입니다. 드라이버가 보낸 지원되지 않는 명령도 포함되므로 이 값만으로 "
                "고장을 판단하지 마세요.")));
    // These minute counters are plain integers formatted with std::to_string, not grouped like the
    // 128-bit counts.
    add("warning_temp_time", Ui_Text("Nvme_Health", "경고 온도 초과 시간"), std::to_string(log.warning_temperature_minutes) + Ui_Text("Nvme_Health", " 분"),
        Explain(Ui_Text("Nvme_Health", "경고 온도 초과 시간"), Ui_Text("Nvme_Health", "온도가 경고 임계값 이상이었던 시간(분)입니다.")));
    add("critical_comp_time", Ui_Text("Nvme_Health", "위험 온도 초과 시간"), std::to_string(log.critical_temperature_minutes) + Ui_Text("Nvme_Health", " 분"),
        Explain(Ui_Text("Nvme_Health", "위험 온도 초과 시간"),
                Ui_Text("Nvme_Health", "온도가 위험 임계값 이상이었던 시간(분)입니다. 0보다 크면 방열 대책이 필요합니다.")));
    // A sensor reading of 0 is skipped. Keys and names count from 1, so index 0 becomes
    // "temperature_sensor_1".
    for (int i = 0; i < NVME_TEMPERATURE_SENSORS; ++i)
        if (log.sensor_kelvin[i] != 0)
            add("temperature_sensor_" + std::to_string(i + 1), Fill_Text(Ui_Text("Nvme_Health", "온도 센서 %1"), {std::to_string(i + 1)}),
                Celsius_Text(log.sensor_kelvin[i]),
                Explain(Ui_Text("Nvme_Health", "온도 센서"), Ui_Text("Nvme_Health", "컨트롤러 안의 개별 온도 센서가 잰 온도입니다.")));
    return fields;
}

} // namespace dprobe
