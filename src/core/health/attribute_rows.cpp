#include "health/attribute_rows.h"

namespace dprobe {

std::vector<Attribute_Row> Attribute_Rows(const std::vector<SMART_Info_D>& rows, const SMART_Catalogue& catalogue) {
    std::vector<Attribute_Row> shown;
    shown.reserve(rows.size());
    for (const SMART_Info_D& row : rows) {
        const Attribute_State state = Attribute_Failed(row)           ? Attribute_State::Failed
                                      : Attribute_Failed_In_Past(row) ? Attribute_State::Failed_In_Past
                                                                      : Attribute_State::Ok;
        shown.push_back({row, catalogue.Name_Of(row.ID), state, Attribute_Concern(row)});
    }
    return shown;
}

} // namespace dprobe
