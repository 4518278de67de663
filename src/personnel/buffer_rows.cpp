/*
 * Hands out full copies of the values in shownRows, so a list stays usable after replaceRows has
 * deleted the rows it came from.
 */
#include "personnel/buffer_rows.h"

namespace deruriro::personnel {

std::vector<BufferRow> shownRows(const db::RowSet& rows)
{
    std::vector<BufferRow> out;
    out.reserve(size_t(rows.rowCount()));
    const int fields = int(rows.fields().size());
    for (int r = 0; r < rows.rowCount(); ++r) {
        BufferRow row;
        row.reserve(size_t(fields));
        for (int f = 0; f < fields; ++f)
            row.push_back(rows.valueAt(r, f));
        out.push_back(std::move(row));
    }
    return out;
}

db::Status replaceRows(db::RowSet& rows, const std::vector<BufferRow>& with)
{
    rows.deleteAllRows();
    for (const BufferRow& row : with) {
        rows.appendRow();
        // Values go in by position, so a row must keep the field order of shownRows; a refused
        // value returns at once, with the old rows already deleted.
        for (size_t f = 0; f < row.size(); ++f)
            if (db::Status s = rows.setValue(int(f), row[f]); !s)
                return s;
    }
    rows.top();
    return {};
}

} // namespace deruriro::personnel
