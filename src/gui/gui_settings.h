// Built-in settings of the window: there is no configuration file.
#pragma once

#include "report/dprobe_product.h"

namespace gui_settings {

inline constexpr char WINDOW_CAPTION[] = "Vantor D-PROBE";
inline constexpr char STYLE_NAME[] = "Cobalt XEMedia";
inline constexpr char STYLE_RESOURCE[] = ":/styles/COBALTXEMEDIA";
// The maker's addresses, the same in the reports and the package.
inline constexpr const char* HOMEPAGE_ADDRESS = dprobe::DPROBE_HOMEPAGE;
inline constexpr const char* SUPPORT_ADDRESS = dprobe::DPROBE_SUPPORT_ADDRESS;

} // namespace gui_settings
