// A grid of colour cells (the scan and erase maps): one colour per cell, lines between cells,
// and a repaint of only the cells whose colour changed.
#pragma once

#include <QWidget>

class QPainter;

#include <cstdint>
#include <functional>
#include <vector>

class Disk_Map : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int cellSize READ cellSize WRITE setCellSize)

public:
    // Colours are stored as the window's colour values: 0x00BBGGRR.
    using Cell_Colour = std::uint32_t;
    static constexpr Cell_Colour WHITE = 0xFFFFFF;

    explicit Disk_Map(QWidget* parent = nullptr);

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }
    int cellSize() const { return cell_size_; }
    void setColumnCount(int columns);
    void setRowCount(int rows);
    void setCellSize(int pixels);

    Cell_Colour Cell(int column, int row) const;
    void Set_Cell(int column, int row, Cell_Colour colour);
    void Fill(Cell_Colour colour);

    // Paints one cell into its rectangle; without it a cell is filled with its colour.
    std::function<void(QPainter& painter, int column, int row, const QRect& rect)> OnDrawCell;

    // The pixels one cell covers inside the widget.
    QRect Cell_Rect(int column, int row) const;
    static QColor To_QColor(Cell_Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Resize_Cells();

    int columns_ = 1;
    int rows_ = 1;
    int cell_size_ = 7;
    std::vector<Cell_Colour> cells_;
};
