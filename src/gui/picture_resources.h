// The window's pictures: our own SVG drawings, rendered at the size each control shows them.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QVector>

// Registers the window's compiled-in pictures and style sheet (they live in a static library).
void Load_Gui_Resources();

QPixmap Render_Picture(const QString& resource_path, QSize size);

// A numbered set of same-size pictures (the drive kinds, the tab pictures).
class Image_List {
public:
    Image_List(const QStringList& resource_paths, QSize size);

    int Count() const { return pictures_.size(); }
    QSize Size() const { return size_; }
    // No picture for -1 (or any index outside the list).
    QIcon Icon(int index) const;

private:
    QSize size_;
    QVector<QPixmap> pictures_;
};
