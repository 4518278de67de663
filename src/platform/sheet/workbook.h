// A one-sheet .xlsx workbook built cell by cell and saved whole. Cells are kept here until save, so
// a cell's value, font, alignment, number format and each of its four edges can be set in any
// order, as a spreadsheet application takes them; libxlsxwriter sees them only when the file is
// written. Rows and columns count from 1, as the spreadsheet shows them.
#pragma once
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <map>
#include <utility>
#include <variant>

namespace deruriro::sheet {

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

enum class Border { None, Thin, Medium };
enum class HAlign { General, Left, Center, Right };
enum class VAlign { Bottom, Center, Top };

// A cell's look. Empty names and a size of 0 leave the workbook's default font.
struct CellFormat {
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    HAlign horizontal = HAlign::General;
    VAlign vertical = VAlign::Bottom;
    bool wrap = false;
    QString numberFormat; // "@" keeps a value as text (leading zeros stay); empty: General
    Border left = Border::None;
    Border top = Border::None;
    Border right = Border::None;
    Border bottom = Border::None;

    friend bool operator==(const CellFormat&, const CellFormat&) = default;
};

// Empty, text, number, logical, date, date and time.
using CellValue = std::variant<std::monostate, QString, double, bool, QDate, QDateTime>;

struct Cell {
    CellValue value;
    CellFormat format;
};

struct MergedRange {
    int firstRow, firstColumn, lastRow, lastColumn;
};

// How the sheet prints. A paper of 0 leaves the printer's own. Fitting to the page width scales the
// print so every column fits across one page, as many pages down as the rows need; a page break
// stands before each row listed.
struct PageSetup {
    int paper = 0; // the spreadsheet's paper number: 9 A4, 8 A3, 11 A5, 1 Letter, 5 Legal
    bool landscape = false;
    bool fitToWidth = false;
    QList<int> breaksBefore; // rows in order, counted from 1; the sheet takes the first 1023
};

struct SaveResult {
    bool ok = true;
    QString detail; // what went wrong, for the caller's message
};

class Workbook {
public:
    // The cell at a place, made when it did not exist. A place outside the sheet is a programming
    // error (std::out_of_range).
    Cell& cell(int row, int column);
    // The cell at a place, or nullptr when nothing was ever set there.
    const Cell* find(int row, int column) const;

    void setColumnWidth(int column, double width); // in the spreadsheet's character units
    // The width set for a column; 0 when none was set (the sheet's default).
    double columnWidth(int column) const;

    // One cell over the range, showing the value and format of its first cell; the range's other
    // cells take that format too, so a border drawn on the first cell goes round the whole range.
    void merge(int firstRow, int firstColumn, int lastRow, int lastColumn);
    const QList<MergedRange>& merges() const { return merges_; }

    void setGridlinesShown(bool shown) { gridlines_ = shown; }
    bool gridlinesShown() const { return gridlines_; }

    void setPageSetup(const PageSetup& setup) { pageSetup_ = setup; }

    // Writes the file: first beside it under a temporary name, then renamed over the path, so a
    // failed save leaves an earlier file of that name as it was.
    SaveResult save(const QString& path) const;

private:
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, double> widths_;
    PageSetup pageSetup_;
    QList<MergedRange> merges_;
    bool gridlines_ = true;
};

} // namespace deruriro::sheet
