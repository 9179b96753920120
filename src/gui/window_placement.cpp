/*
 * Centres the outer frame along each axis where it fits: for a work area 1920 wide, x is (1920 −
 * 998) / 2 = 461.
 */
#include "window_placement.h"

QPoint Window_Position(QSize work_area, QPoint current) {
    QPoint position = current;
    if (work_area.height() >= WINDOW_OUTER_HEIGHT)
        position.setY((work_area.height() - WINDOW_OUTER_HEIGHT) / 2);
    if (work_area.width() >= WINDOW_OUTER_WIDTH)
        position.setX((work_area.width() - WINDOW_OUTER_WIDTH) / 2);
    return position;
}
