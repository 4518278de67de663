/*
 * Derives a leave header's totals from its lines and copies header fields back onto the lines.
 * leaveHeaderFromLines only computes; the two writers put results into the row the caller has
 * positioned, through setIfDifferent, and return at the first failed field, with earlier fields
 * already set.
 */
#include "core/leave_document.h"

#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

namespace deruriro::core {
namespace {

constexpr int kDayFieldDecimals = 5; // srday, srtday N(10,5)

// Text is compared without trailing blanks, so a padded "A01  " equals "A01" and causes no write.
// Other types must be equal as db::Value compares them.
db::Status setIfDifferent(db::RowSet& rows, const char* field, const db::Value& value)
{
    const db::Value& now = rows.value(field);
    if (now.type() == db::FieldType::Character && text::trimRight(now.toText()) == text::trimRight(value.toText()))
        return {};
    if (now.type() != db::FieldType::Character && now == value)
        return {};
    return rows.setValue(field, value);
}

} // namespace

LeaveHeaderTotals leaveHeaderFromLines(std::span<const LeaveLineDays> lines)
{
    LeaveHeaderTotals totals;
    for (const LeaveLineDays& line : lines) {
        // Each day count holds at most the field's decimals, so the sum rounded to them is exact.
        totals.srtday = text::roundHalfAway(totals.srtday + line.srday, kDayFieldDecimals);
        // A line without a date still adds its days to the total above; it is only left out of the
        // first and last date.
        if (!line.tradedate.isValid())
            continue;
        // An invalid date means none found yet, so the first dated line sets both ends.
        if (!totals.srbdate.isValid() || line.tradedate < totals.srbdate)
            totals.srbdate = line.tradedate;
        if (!totals.sredate.isValid() || line.tradedate > totals.sredate)
            totals.sredate = line.tradedate;
    }
    return totals;
}

db::Status writeLeaveHeaderTotals(db::RowSet& header, const LeaveHeaderTotals& totals)
{
    if (db::Status s = setIfDifferent(header, "srbdate", db::Value::date(totals.srbdate)); !s)
        return s;
    if (db::Status s = setIfDifferent(header, "sredate", db::Value::date(totals.sredate)); !s)
        return s;
    return setIfDifferent(header, "srtday", db::Value::numeric(totals.srtday));
}

db::Status stampLeaveLine(db::RowSet& lines, const LeaveLineStamp& stamp)
{
    if (db::Status s = setIfDifferent(lines, "srno", db::Value::character(stamp.srno)); !s)
        return s;
    if (db::Status s = setIfDifferent(lines, "salesno", db::Value::character(stamp.salesno)); !s)
        return s;
    return setIfDifferent(lines, "srtype", db::Value::character(stamp.srtype));
}

} // namespace deruriro::core
