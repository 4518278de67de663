// The order's lines as the tiles read and write them: a field of a row (texts without their
// trailing blanks, as they are stored), a value set on a row, the row of a line key and the next
// line number; and the header's counters, raised and stored back at once so two lines of one touch
// never share a key.
#pragma once
#include "platform/db/row_set.h"

#include <QString>

namespace deruriro::touch::tiles {

class LineView {
public:
    explicit LineView(db::RowSet& lines) : lines_(lines) {}

    QString text(int row, const char* field) const;
    double number(int row, const char* field) const;
    // The row of the line whose `pkno` is `pkno`, -1 when none.
    int rowOf(double pkno) const;
    void set(int row, const char* field, const db::Value& value);
    void setPrice(int row, double price); // saleprice and saleprice2
    // The highest `line_no` + 1 (1 on an empty order).
    double nextLineNumber() const;
    // A new empty line at the end; its row.
    int append();
    int rowCount() const { return lines_.rowCount(); }

private:
    db::RowSet& lines_;
};

// The header's counter (`imaxno`, `bmaxno`) raised by one and stored back; the new value.
double raiseCounter(db::RowSet& header, const char* field);

} // namespace deruriro::touch::tiles
