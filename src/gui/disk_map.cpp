/*
 * Stores one colour per cell in a row-major vector of columns × rows. Changing either count resets
 * every cell to white. Set_Cell repaints only that cell's rectangle. A paint fills the dirty area
 * with the grid-line colour, then draws each cell it touches, through OnDrawCell when one is set.
 */
#include "disk_map.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int BORDER = 2;                       // sunken frame around the cells
const QColor GRID_LINE_COLOUR(0xC8, 0xCC, 0xD2); // the 1-pixel lines between cells
} // namespace

Disk_Map::Disk_Map(QWidget* parent) : QWidget(parent) {
    // paintEvent covers the whole dirty area itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Resize_Cells();
}

void Disk_Map::setColumnCount(int columns) {
    // Keeping the count at least 1 keeps the clamp bounds in paintEvent valid.
    columns_ = std::max(1, columns);
    Resize_Cells();
}

void Disk_Map::setRowCount(int rows) {
    rows_ = std::max(1, rows);
    Resize_Cells();
}

void Disk_Map::setCellSize(int pixels) {
    cell_size_ = std::max(1, pixels);
    update();
}

void Disk_Map::Resize_Cells() {
    // Resizing throws away every colour.
    cells_.assign(static_cast<std::size_t>(columns_) * rows_, WHITE);
    update();
}

Disk_Map::Cell_Colour Disk_Map::Cell(int column, int row) const {
    // Row-major index: with 10 columns, cell (3, 2) is element 23.
    return cells_.at(static_cast<std::size_t>(row) * columns_ + column);
}

void Disk_Map::Set_Cell(int column, int row, Cell_Colour colour) {
    Cell_Colour& cell = cells_.at(static_cast<std::size_t>(row) * columns_ + column);
    // An unchanged colour causes no repaint.
    if (cell == colour)
        return;
    cell = colour;
    update(Cell_Rect(column, row));
}

void Disk_Map::Fill(Cell_Colour colour) {
    if (std::all_of(cells_.begin(), cells_.end(), [&](Cell_Colour c) { return c == colour; }))
        return;
    std::fill(cells_.begin(), cells_.end(), colour);
    update();
}

QRect Disk_Map::Cell_Rect(int column, int row) const {
    // Each cell is followed by a 1-pixel grid line. With 7-pixel cells, column 3 starts at x = 2 +
    // 3 × 8 = 26.
    const int pitch = cell_size_ + 1;
    return QRect(BORDER + column * pitch, BORDER + row * pitch, cell_size_, cell_size_);
}

QColor Disk_Map::To_QColor(Cell_Colour colour) {
    // Red is the low byte of 0x00BBGGRR and blue the third.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void Disk_Map::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, GRID_LINE_COLOUR);

    const int pitch = cell_size_ + 1;
    // Converts the dirty rectangle's pixel edges into a range of cells, clamped to the grid. With
    // 8-pixel pitch, a left edge at x = 26 gives column 3.
    const int first_column = std::clamp((dirty.left() - BORDER) / pitch, 0, columns_ - 1);
    const int last_column = std::clamp((dirty.right() - BORDER) / pitch, 0, columns_ - 1);
    const int first_row = std::clamp((dirty.top() - BORDER) / pitch, 0, rows_ - 1);
    const int last_row = std::clamp((dirty.bottom() - BORDER) / pitch, 0, rows_ - 1);
    for (int row = first_row; row <= last_row; ++row)
        for (int column = first_column; column <= last_column; ++column)
            if (OnDrawCell)
                OnDrawCell(painter, column, row, Cell_Rect(column, row));
            else
                painter.fillRect(Cell_Rect(column, row), To_QColor(Cell(column, row)));

    // The frame is drawn last, over any cell that reaches the edge.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
