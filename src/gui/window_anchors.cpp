/*
 * Places each added control at its designed geometry plus its shares of the extra room. Apply
 * always starts again from the geometry Add recorded, so repeated calls never add up.
 */
#include "window_anchors.h"

#include <QWidget>

// The geometry taken here becomes the designed one, so Add must run before the window is resized.
void Window_Anchors::Add(QWidget* control, Share share) { anchors_.push_back({control, control->geometry(), share}); }

void Window_Anchors::Apply(QSize extra) const {
    // Shares are truncated toward zero: 101 px of extra room at a 0.5 share gives 50.
    const auto part = [](int room, double share) { return static_cast<int>(room * share); };
    for (const Anchor& anchor : anchors_) {
        const Share& share = anchor.share;
        anchor.control->setGeometry(anchor.designed.x() + part(extra.width(), share.move_x),
                                    anchor.designed.y() + part(extra.height(), share.move_y),
                                    anchor.designed.width() + part(extra.width(), share.grow_width),
                                    anchor.designed.height() + part(extra.height(), share.grow_height));
    }
}
