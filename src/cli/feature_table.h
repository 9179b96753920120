// The fifteen IDENTIFY features in display order, with their captions and JSON keys.
#pragma once

#include "ata/identify_data.h"

#include <QtGlobal>

#include <array>

namespace dprobe {

// One row per IDENTIFY feature: the key a program reads in JSON, the caption a person reads, and
// the flag of Identify_Features that holds the answer.
struct Feature_Row {
    const char* json_key;
    const char* caption;  // Korean source text, translated when shown
    // A pointer to a bool member, so one loop can read any feature of an Identify_Features value
    // as features.*row.flag, with no case per feature.
    bool Identify_Features::*flag;
};

// The count 15 is part of the type, so a row added without raising it fails to compile. The row
// order here is the order in which the features are shown and written. QT_TRANSLATE_NOOP only
// marks each caption for the translation tools: the stored text stays Korean until it is looked up
// in the "dprobe" context.
inline constexpr std::array<Feature_Row, 15> FEATURE_TABLE{{
    {"smart", QT_TRANSLATE_NOOP("dprobe", "S.M.A.R.T"), &Identify_Features::smart},
    {"lba48", QT_TRANSLATE_NOOP("dprobe", "48비트 주소"), &Identify_Features::lba48},
    {"read_look_ahead", QT_TRANSLATE_NOOP("dprobe", "미리 읽기"), &Identify_Features::read_look_ahead},
    {"write_cache", QT_TRANSLATE_NOOP("dprobe", "쓰기 캐시"), &Identify_Features::write_cache},
    {"dco", QT_TRANSLATE_NOOP("dprobe", "장치 구성 오버레이"), &Identify_Features::dco},
    {"security", QT_TRANSLATE_NOOP("dprobe", "보안 모드"), &Identify_Features::security},
    {"aam", QT_TRANSLATE_NOOP("dprobe", "자동 소음 관리"), &Identify_Features::aam},
    {"power_management", QT_TRANSLATE_NOOP("dprobe", "전원 관리"), &Identify_Features::power_management},
    {"cfa", QT_TRANSLATE_NOOP("dprobe", "CFA"), &Identify_Features::cfa},
    {"apm", QT_TRANSLATE_NOOP("dprobe", "고급 전원 관리"), &Identify_Features::apm},
    {"hpa", QT_TRANSLATE_NOOP("dprobe", "호스트 보호 영역"), &Identify_Features::hpa},
    {"puis", QT_TRANSLATE_NOOP("dprobe", "대기 상태로 전원 켜기"), &Identify_Features::puis},
    {"nop", QT_TRANSLATE_NOOP("dprobe", "NOP 명령"), &Identify_Features::nop},
    {"ncq", QT_TRANSLATE_NOOP("dprobe", "네이티브 명령 큐잉 (NCQ)"), &Identify_Features::ncq},
    {"trim", QT_TRANSLATE_NOOP("dprobe", "TRIM"), &Identify_Features::trim},
}};

} // namespace dprobe
