/*
 * Builds the SMART attribute rows that front ends show, and the localized captions of their
 * columns. Each drive row gets a state from its threshold checks and a name from the drive
 * database, else from the built-in catalogue. It also gets the level it adds to the verdict and a
 * raw-value text that prefers the power-on rendering when one exists.
 */
#include "health/attribute_rows.h"

#include "health/smart_raw_value.h"

#include "text/ui_text.h"

namespace dprobe {

Attribute_Columns Attribute_Column_Captions() {
    return {Ui_Text("Attribute_Rows", "이름"),   Ui_Text("Attribute_Rows", "현재"),   Ui_Text("Attribute_Rows", "최악"),
            Ui_Text("Attribute_Rows", "임계값"), Ui_Text("Attribute_Rows", "데이터"), Ui_Text("Attribute_Rows", "상태")};
}

const char* Attribute_State_Key(Attribute_State state) {
    switch (state) {
    case Attribute_State::Failed: return "now";
    case Attribute_State::Failed_In_Past: return "in_the_past";
    case Attribute_State::Unknown: return "unknown";
    case Attribute_State::Ok: break;
    }
    // Ok, and any value outside the enum, give the empty key.
    return "";
}

Health_Level Row_Status(const Attribute_Row& row) { return row.concern.value_or(Health_Level::Good); }

std::vector<Attribute_Row> Attribute_Rows(const std::vector<SMART_Info_D>& rows, const SMART_Catalogue& catalogue,
                                          const Drive_Settings& settings, bool solid_state) {
    std::vector<Attribute_Row> shown;
    shown.reserve(rows.size());
    for (const SMART_Info_D& row : rows) {
        // Missing thresholds decide first, since without them neither failure state can be judged.
        // A current failure is checked before a past one, so a row failing now never shows
        // Failed_In_Past.
        const Attribute_State state = !row.Threshold_Known           ? Attribute_State::Unknown
                                      : Attribute_Failed(row)         ? Attribute_State::Failed
                                      : Attribute_Failed_In_Past(row) ? Attribute_State::Failed_In_Past
                                                                      : Attribute_State::Ok;
        // An empty result here falls back to the catalogue's name and leaves named_by_database
        // false.
        const std::string database_name = settings.Name_For(row.ID, solid_state);
        const std::string power_on = Power_On_Text(row, settings);
        // The raw text shows the power-on rendering when Power_On_Text gives one, else the generic
        // raw value text.
        shown.push_back({row, database_name.empty() ? catalogue.Name_Of(row.ID) : database_name, !database_name.empty(),
                         state, Attribute_Concern(row), power_on.empty() ? Raw_Value_Text(row) : power_on});
    }
    return shown;
}

} // namespace dprobe
