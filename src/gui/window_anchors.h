// How the window's controls follow its size: each keeps its designed place and size and takes
// a share of the room the window has grown by, in its place (moving right or down) or in its
// size (growing wider or taller), as its row in the table says.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

class Window_Anchors {
public:
    // Shares of the extra width and height, from 0 (none) to 1 (all of it).
    struct Share {
        double move_x = 0, move_y = 0, grow_width = 0, grow_height = 0;
    };

    // Takes the control's present geometry as its designed one.
    void Add(QWidget* control, Share share);
    // Places every control for a window EXTRA larger than designed.
    void Apply(QSize extra) const;

private:
    struct Anchor {
        QWidget* control;
        QRect designed;
        Share share;
    };
    std::vector<Anchor> anchors_;
};
