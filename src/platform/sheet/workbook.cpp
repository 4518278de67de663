/*
 * Keeps a sheet in memory and turns it into an .xlsx file through libxlsxwriter. The setters check
 * and store; save then replays the stored state into a library workbook: widths, page setup,
 * merged ranges, then the remaining cells. A cell on its way out passes through
 * effectiveNumberFormat, Formats::get and writeValue, which settle its number format, its shared
 * library format and the call that fits its type. Bad places throw at once, while write errors
 * come back in SaveResult.
 */
#include "platform/sheet/workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <xlsxwriter.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace deruriro::sheet {

namespace {

uint8_t lxwBorder(Border b)
{
    switch (b) {
    case Border::None: return LXW_BORDER_NONE;
    case Border::Thin: return LXW_BORDER_THIN;
    case Border::Medium: return LXW_BORDER_MEDIUM;
    }
    return LXW_BORDER_NONE;
}

uint8_t lxwHorizontal(HAlign a)
{
    switch (a) {
    case HAlign::General: return LXW_ALIGN_NONE;
    case HAlign::Left: return LXW_ALIGN_LEFT;
    case HAlign::Center: return LXW_ALIGN_CENTER;
    case HAlign::Right: return LXW_ALIGN_RIGHT;
    }
    return LXW_ALIGN_NONE;
}

uint8_t lxwVertical(VAlign a)
{
    switch (a) {
    case VAlign::Bottom: return LXW_ALIGN_NONE; // the sheet's own default
    case VAlign::Center: return LXW_ALIGN_VERTICAL_CENTER;
    case VAlign::Top: return LXW_ALIGN_VERTICAL_TOP;
    }
    return LXW_ALIGN_NONE;
}

// Dates and times need a picture, or the sheet would show their serial number.
QString effectiveNumberFormat(const Cell& cell)
{
    if (!cell.format.numberFormat.isEmpty())
        return cell.format.numberFormat;
    if (std::holds_alternative<QDate>(cell.value))
        return u"yyyy/mm/dd"_qs;
    if (std::holds_alternative<QDateTime>(cell.value))
        return u"yyyy/mm/dd hh:mm:ss"_qs;
    return {};
}

// One libxlsxwriter format per distinct look: the library keeps every format it is given, so
// making one per cell would bloat the file's style table.
class Formats {
public:
    explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}

    // Joins the look into one key and returns the format already made for it, or makes and stores
    // one. The pointers belong to the workbook and die in workbook_close.
    lxw_format* get(const CellFormat& f, const QString& numberFormat)
    {
        if (f == CellFormat{} && numberFormat.isEmpty())
            return nullptr;
        // The effective number format goes into the key because a date and a text with the same
        // CellFormat need different formats. The separator stops neighbouring fields running
        // together, as size 1 and bold 1 would into 11.
        const QString key = QStringList{f.fontName, QString::number(f.fontSize), QString::number(f.bold),
                                        QString::number(f.italic), QString::number(int(f.horizontal)),
                                        QString::number(int(f.vertical)), QString::number(f.wrap), numberFormat,
                                        QString::number(int(f.left)), QString::number(int(f.top)),
                                        QString::number(int(f.right)), QString::number(int(f.bottom))}
                                .join(QChar(0x1f));
        if (auto it = cache_.constFind(key); it != cache_.constEnd())
            return *it;
        lxw_format* x = workbook_add_format(workbook_);
        if (!f.fontName.isEmpty())
            format_set_font_name(x, f.fontName.toUtf8().constData());
        if (f.fontSize > 0)
            format_set_font_size(x, f.fontSize);
        if (f.bold)
            format_set_bold(x);
        if (f.italic)
            format_set_italic(x);
        // The library tells horizontal from vertical by the value, so the second call leaves the
        // first one's choice alone.
        if (f.horizontal != HAlign::General)
            format_set_align(x, lxwHorizontal(f.horizontal));
        if (f.vertical != VAlign::Bottom)
            format_set_align(x, lxwVertical(f.vertical));
        if (f.wrap)
            format_set_text_wrap(x);
        if (!numberFormat.isEmpty())
            format_set_num_format(x, numberFormat.toUtf8().constData());
        format_set_left(x, lxwBorder(f.left));
        format_set_top(x, lxwBorder(f.top));
        format_set_right(x, lxwBorder(f.right));
        format_set_bottom(x, lxwBorder(f.bottom));
        cache_.insert(key, x);
        return x;
    }

private:
    lxw_workbook* workbook_;
    QHash<QString, lxw_format*> cache_;
};

// Milliseconds become a fraction of the seconds: 30 s and 250 ms give 30.25. A bare date gets
// midnight.
lxw_datetime toLxw(const QDate& d, const QTime& t = QTime(0, 0))
{
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

// The sheet's calendar starts in 1900; an earlier date is written as its text.
bool sheetDate(const QDate& d) { return d.isValid() && d.year() >= 1900; }

// The type held picks the library call, so the text "00123" is written as a string and keeps its
// zeros. An invalid date becomes a blank, not an error. The returned code goes to save, where one
// error fails the whole file.
lxw_error writeValue(lxw_worksheet* ws, lxw_row_t r, lxw_col_t c, const CellValue& value, lxw_format* format)
{
    if (const auto* s = std::get_if<QString>(&value))
        return worksheet_write_string(ws, r, c, s->toUtf8().constData(), format);
    if (const auto* n = std::get_if<double>(&value))
        return worksheet_write_number(ws, r, c, *n, format);
    if (const auto* b = std::get_if<bool>(&value))
        return worksheet_write_boolean(ws, r, c, *b ? 1 : 0, format);
    if (const auto* d = std::get_if<QDate>(&value)) {
        if (!d->isValid())
            return worksheet_write_blank(ws, r, c, format);
        if (!sheetDate(*d))
            return worksheet_write_string(ws, r, c, d->toString(u"yyyy-MM-dd").toUtf8().constData(), format);
        lxw_datetime dt = toLxw(*d);
        return worksheet_write_datetime(ws, r, c, &dt, format);
    }
    if (const auto* t = std::get_if<QDateTime>(&value)) {
        if (!t->isValid())
            return worksheet_write_blank(ws, r, c, format);
        if (!sheetDate(t->date()))
            return worksheet_write_string(ws, r, c, t->toString(u"yyyy-MM-dd hh:mm:ss").toUtf8().constData(),
                                          format);
        lxw_datetime dt = toLxw(t->date(), t->time());
        return worksheet_write_datetime(ws, r, c, &dt, format);
    }
    return worksheet_write_blank(ws, r, c, format); // ignored by the library without a format
}

bool inside(const MergedRange& m, int row, int column)
{
    return row >= m.firstRow && row <= m.lastRow && column >= m.firstColumn && column <= m.lastColumn;
}

// The casts in save rely on this check: with 1 taken off, a place that passed lies in 0 to 1048575
// by 0 to 16383.
void checkPlace(int row, int column)
{
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        throw std::out_of_range("sheet cell outside the sheet");
}

} // namespace

// The check runs before operator[], which would otherwise add an entry for a bad place. The
// reference points into a std::map, so it stays valid while other cells are added.
Cell& Workbook::cell(int row, int column)
{
    checkPlace(row, column);
    return cells_[{row, column}];
}

const Cell* Workbook::find(int row, int column) const
{
    auto it = cells_.find({row, column});
    return it == cells_.end() ? nullptr : &it->second;
}

void Workbook::setColumnWidth(int column, double width)
{
    // Row 1 passes, so only the column is tested.
    checkPlace(1, column);
    widths_[column] = width;
}

double Workbook::columnWidth(int column) const
{
    auto it = widths_.find(column);
    return it == widths_.end() ? 0 : it->second;
}

// Throws before storing, so a refused range leaves merges_ as it was.
void Workbook::merge(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    checkPlace(firstRow, firstColumn);
    checkPlace(lastRow, lastColumn);
    if (lastRow < firstRow || lastColumn < firstColumn || (lastRow == firstRow && lastColumn == firstColumn))
        throw std::invalid_argument("a merged range needs at least two cells, first before last");
    merges_.append({firstRow, firstColumn, lastRow, lastColumn});
}

SaveResult Workbook::save(const QString& path) const
{
    const QFileInfo target(path);
    // The temporary file lies in the target's own directory, so the rename stays on one file
    // system. For report.xlsx the name looks like .report.xlsx.1a2b3c4d.part, the hex digits
    // keeping simultaneous saves apart.
    const QString part = target.absoluteDir().filePath(
        u".%1.%2.part"_qs.arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(8)));
    const QByteArray partName = QFile::encodeName(part);

    lxw_workbook* wb = workbook_new(partName.constData());
    if (!wb)
        return {false, u"cannot create %1"_qs.arg(part)};
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    worksheet_gridlines(ws, gridlines_ ? LXW_SHOW_SCREEN_GRIDLINES : LXW_HIDE_ALL_GRIDLINES);
    Formats formats(wb);

    lxw_error failed = LXW_NO_ERROR;
    // Keeps the first error and lets the writing go on, so that workbook_close is still reached
    // and frees the library's memory.
    auto keep = [&failed](lxw_error e) {
        if (failed == LXW_NO_ERROR)
            failed = e;
    };

    for (const auto& [column, width] : widths_)
        keep(worksheet_set_column(ws, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr));

    const PageSetup& page = pageSetup_;
    if (page.paper > 0)
        worksheet_set_paper(ws, uint8_t(page.paper));
    if (page.landscape)
        worksheet_set_landscape(ws);
    if (page.fitToWidth)
        worksheet_fit_to_pages(ws, 1, 0);
    // The library takes the rows (from 0) in order, ended by 0, and at most 1023 of them.
    std::vector<lxw_row_t> breaks;
    // Rows that do not rise are skipped, and row 1 is dropped because its index 0 would end the
    // list: {1, 5, 5, 3, 9} gives 4 and 8.
    for (int row : page.breaksBefore)
        if (row > 1 && row <= kMaxRows && (breaks.empty() || lxw_row_t(row - 1) > breaks.back()))
            breaks.push_back(lxw_row_t(row - 1));
    // Cut before the closing 0 is added, or the end mark itself could be lost.
    if (breaks.size() > 1023)
        breaks.resize(1023);
    breaks.push_back(0);
    if (breaks.size() > 1)
        keep(worksheet_set_h_pagebreaks(ws, breaks.data()));

    for (const MergedRange& m : merges_) {
        const Cell* first = find(m.firstRow, m.firstColumn);
        const Cell blank;
        const Cell& c = first ? *first : blank;
        lxw_format* f = formats.get(c.format, effectiveNumberFormat(c));
        const auto* text = std::get_if<QString>(&c.value);
        // The merge call takes only text, so any other value goes in as "" and is written over the
        // first cell afterwards. In the reverse order the empty text would replace the value.
        keep(worksheet_merge_range(ws, lxw_row_t(m.firstRow - 1), lxw_col_t(m.firstColumn - 1),
                                   lxw_row_t(m.lastRow - 1), lxw_col_t(m.lastColumn - 1),
                                   text ? text->toUtf8().constData() : "", f));
        if (!text && !std::holds_alternative<std::monostate>(c.value))
            keep(writeValue(ws, lxw_row_t(m.firstRow - 1), lxw_col_t(m.firstColumn - 1), c.value, f));
    }

    for (const auto& [place, c] : cells_) {
        const auto [row, column] = place;
        bool merged = false;
        // The range's first cell is already written, and writing another would undo the merge's
        // formatted blank. A value set on such a cell does not reach the file.
        for (const MergedRange& m : merges_)
            merged = merged || inside(m, row, column);
        if (merged)
            continue;
        keep(writeValue(ws, lxw_row_t(row - 1), lxw_col_t(column - 1), c.value,
                        formats.get(c.format, effectiveNumberFormat(c))));
    }

    // The library writes the file here and frees the workbook and its formats even on failure. It
    // must run before the error check, and wb, ws and the cached formats are unusable afterwards.
    const lxw_error closed = workbook_close(wb);
    keep(closed);
    if (failed != LXW_NO_ERROR) {
        QFile::remove(part);
        return {false, QString::fromUtf8(lxw_strerror(failed))};
    }
    std::error_code ec;
    // This rename replaces an existing file, which QFile::rename refuses to do.
    std::filesystem::rename(partName.constData(), QFile::encodeName(target.absoluteFilePath()).constData(), ec);
    if (ec) {
        QFile::remove(part);
        return {false, QString::fromStdString(ec.message())};
    }
    return {};
}

} // namespace deruriro::sheet
