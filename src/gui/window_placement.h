// Where the window goes on the desktop: centred in the work area when it fits.
#pragma once

#include <QPoint>
#include <QSize>

// The window as designed, inside its frame: it opens so and never becomes smaller.
inline constexpr QSize WINDOW_DESIGNED_SIZE(992, 591);
inline constexpr int WINDOW_OUTER_WIDTH = 998;
inline constexpr int WINDOW_OUTER_HEIGHT = 625;

// Each coordinate is centred only when the work area is large enough along it; otherwise
// it keeps `current`. The work area's own origin is not added.
QPoint Window_Position(QSize work_area, QPoint current);
