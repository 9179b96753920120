/*
 * Registers the compiled-in resources once and draws SVG resources into transparent pixmaps of a
 * requested size. Image_List keeps these pixmaps in order for icon lookup.
 */
#include "picture_resources.h"

#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE names a global symbol, so it cannot sit inside a namespace or a member.
static void Init_Resource_Library() { Q_INIT_RESOURCE(dprobe_gui); }

void Load_Gui_Resources() {
    // The static initialiser runs the registration only on the first call, however often this is
    // called.
    static const bool loaded = (Init_Resource_Library(), true);
    (void)loaded;
}

QPixmap Render_Picture(const QString& resource_path, QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(resource_path);
    // An unreadable or missing SVG yields a blank transparent picture of the requested size.
    if (renderer.isValid()) {
        QPainter painter(&picture);
        renderer.render(&painter);
    }
    return picture;
}

Image_List::Image_List(const QStringList& resource_paths, QSize size) : size_(size) {
    for (const QString& path : resource_paths)
        pictures_.push_back(Render_Picture(path, size));
}

QIcon Image_List::Icon(int index) const {
    if (index < 0 || index >= pictures_.size())
        return QIcon();
    return QIcon(pictures_[index]);
}
