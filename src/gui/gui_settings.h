// Built-in settings of the window: there is no configuration file.
#pragma once

namespace gui_settings {

inline constexpr char WINDOW_CAPTION[] = "Vantor D-PROBE";
inline constexpr char STYLE_NAME[] = "Cobalt XEMedia";
inline constexpr char STYLE_RESOURCE[] = ":/styles/COBALTXEMEDIA";
// The maker's addresses (placeholders under a domain reserved for examples).
inline constexpr char HOMEPAGE_ADDRESS[] = "https://www.example.com/d-probe";
inline constexpr char SUPPORT_ADDRESS[] = "support@example.com";

} // namespace gui_settings
