// The value of one public setting: text, number, logical, date or a table of cells, or nothing at
// all (a name nobody declared, a table cell not loaded). A value always knows its own type; reading
// it as another type gives that type's empty value, never a guess.
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <variant>

namespace deruriro::core {

enum class SettingType { None, Text, Number, Logical, Date, Table };

// One cell of a table: not loaded (monostate), text, number, logical or date.
using SettingCell = std::variant<std::monostate, QString, double, bool, QDate>;

// A table of rows x columns cells, addressed from 1 like the rights table (pad, item). It always
// holds exactly rows * columns cells, and at least one.
class SettingTable {
public:
    SettingTable() : SettingTable(1, 1) {}
    // Every cell not loaded; rows and columns below 1 count as 1.
    SettingTable(int rows, int columns);

    // The table with these cells in row order, or nullopt when their count is not rows * columns.
    static std::optional<SettingTable> fromCells(int rows, int columns, QList<SettingCell> cells);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // A cell outside the table reads as not loaded.
    const SettingCell& cell(int row, int column) const;
    // False (and nothing changed) for a cell outside the table.
    bool setCell(int row, int column, SettingCell value);
    const QList<SettingCell>& cells() const { return cells_; }

    friend bool operator==(const SettingTable&, const SettingTable&) = default;

private:
    int rows_ = 1;
    int columns_ = 1;
    QList<SettingCell> cells_;
};

class SettingValue {
public:
    SettingValue() = default;
    SettingValue(QString text) : v_(std::move(text)) {}
    SettingValue(double number) : v_(number) {}
    SettingValue(int number) : v_(double(number)) {}
    SettingValue(bool logical) : v_(logical) {}
    SettingValue(QDate date) : v_(date) {} // an invalid date is the blank date
    SettingValue(SettingTable table) : v_(std::move(table)) {}
    // A narrow literal would quietly become a logical; say QString or u""_qs instead.
    SettingValue(const char*) = delete;

    SettingType type() const { return SettingType(v_.index()); }
    bool isNone() const { return type() == SettingType::None; }

    // The value when it has that type, else the type's empty value ("", 0, false, blank date).
    QString toText() const;
    double toNumber() const;
    bool toLogical() const;
    QDate toDate() const;
    // Null unless the value is a table.
    const SettingTable* toTable() const { return std::get_if<SettingTable>(&v_); }
    SettingTable* toTable() { return std::get_if<SettingTable>(&v_); }

    friend bool operator==(const SettingValue&, const SettingValue&) = default;

private:
    // Index order is SettingType's order.
    std::variant<std::monostate, QString, double, bool, QDate, SettingTable> v_;
};

// The type of a table cell, in the same terms as a value's.
SettingType cellType(const SettingCell& cell);

} // namespace deruriro::core
