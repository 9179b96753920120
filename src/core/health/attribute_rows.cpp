#include "health/attribute_rows.h"

#include "text/ui_text.h"

namespace dprobe {

Attribute_Columns Attribute_Column_Captions() {
    return {Ui_Text("Attribute_Rows", "이름"),   Ui_Text("Attribute_Rows", "현재"),   Ui_Text("Attribute_Rows", "최악"),
            Ui_Text("Attribute_Rows", "임계값"), Ui_Text("Attribute_Rows", "데이터"), Ui_Text("Attribute_Rows", "상태")};
}

std::vector<Attribute_Row> Attribute_Rows(const std::vector<SMART_Info_D>& rows, const SMART_Catalogue& catalogue) {
    std::vector<Attribute_Row> shown;
    shown.reserve(rows.size());
    for (const SMART_Info_D& row : rows) {
        const Attribute_State state = !row.Threshold_Known           ? Attribute_State::Unknown
                                      : Attribute_Failed(row)         ? Attribute_State::Failed
                                      : Attribute_Failed_In_Past(row) ? Attribute_State::Failed_In_Past
                                                                      : Attribute_State::Ok;
        shown.push_back({row, catalogue.Name_Of(row.ID), state, Attribute_Concern(row)});
    }
    return shown;
}

} // namespace dprobe
