/*
 * Gives range-checked access to table cells and typed reads of a setting value. Rows and columns
 * count from 1 for the caller and map to one flat list in row order.
 */
#include "core/settings_value.h"

namespace deruriro::core {

// `cells_` is sized from the two members initialised before it, already raised to 1. Widening to
// qsizetype first keeps the product from overflowing int.
SettingTable::SettingTable(int rows, int columns)
    : rows_(rows < 1 ? 1 : rows), columns_(columns < 1 ? 1 : columns),
      cells_(qsizetype(rows_) * columns_)
{
}

std::optional<SettingTable> SettingTable::fromCells(int rows, int columns, QList<SettingCell> cells)
{
    if (rows < 1 || columns < 1 || cells.size() != qsizetype(rows) * columns)
        return std::nullopt;
    SettingTable table(rows, columns);
    table.cells_ = std::move(cells);
    return table;
}

const SettingCell& SettingTable::cell(int row, int column) const
{
    // Shared by every read outside the table, so the returned reference stays valid.
    static const SettingCell notLoaded;
    if (row < 1 || row > rows_ || column < 1 || column > columns_)
        return notLoaded;
    // Row 2, column 3 of a 60 x 200 table is index 1 * 200 + 2 = 202.
    return cells_[qsizetype(row - 1) * columns_ + (column - 1)];
}

bool SettingTable::setCell(int row, int column, SettingCell value)
{
    if (row < 1 || row > rows_ || column < 1 || column > columns_)
        return false;
    cells_[qsizetype(row - 1) * columns_ + (column - 1)] = std::move(value);
    return true;
}

QString SettingValue::toText() const
{
    const QString* text = std::get_if<QString>(&v_);
    return text ? *text : QString();
}

double SettingValue::toNumber() const
{
    const double* number = std::get_if<double>(&v_);
    return number ? *number : 0.0;
}

bool SettingValue::toLogical() const
{
    const bool* logical = std::get_if<bool>(&v_);
    return logical ? *logical : false;
}

QDate SettingValue::toDate() const
{
    const QDate* date = std::get_if<QDate>(&v_);
    return date ? *date : QDate();
}

SettingType cellType(const SettingCell& cell)
{
    return SettingType(cell.index()); // the cell's alternatives are the value's first five
}

} // namespace deruriro::core
