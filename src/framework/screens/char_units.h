// Positions and sizes given in character units (rows and columns of a form's font), the measure the
// screens and their start programs speak, converted to pixels in this one place.
#pragma once
#include <QFont>
#include <QPoint>
#include <QSize>

namespace deruriro::framework {

class CharUnits {
public:
    explicit CharUnits(const QFont& font);
    // A fixed measure, for tests and for widgets not shown yet.
    CharUnits(double pixelsPerColumn, double pixelsPerRow) : column_(pixelsPerColumn), row_(pixelsPerRow) {}

    double pixelsPerColumn() const { return column_; }
    double pixelsPerRow() const { return row_; }

    int columnsToPixels(double columns) const;
    int rowsToPixels(double rows) const;
    double pixelsToColumns(int pixels) const;
    double pixelsToRows(int pixels) const;
    // (top, left) in rows and columns, as the window positions are kept.
    QPoint topLeftToPixels(double top, double left) const;

private:
    double column_;
    double row_;
};

} // namespace deruriro::framework
